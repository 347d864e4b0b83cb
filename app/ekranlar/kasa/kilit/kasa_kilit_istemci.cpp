#include "app/ekranlar/kasa/kilit/kasa_kilit_istemci.h"

#include "app/ekranlar/kasa/cekirdek/kasa_aktarim.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/tarvix_shared/core/api/http_client.h"

#include <memory>

namespace tarvix {

namespace {

const QString kPinHatali = QStringLiteral("PIN hatalı.");

// The unlock client's own first link: the stored bearer token, read afresh, only to the API. A
// token that cannot be read leaves the request without one (the server then refuses it).
class KilitTokenLinki final : public HttpInterceptor {
public:
    KilitTokenLinki(KasaAktarim::TokenOkuyucu oku, QUrl taban)
        : oku_(std::move(oku)), taban_(std::move(taban)) {}

    QCoro::Task<HttpIstek> onRequest(HttpIstek istek) override {
        if (!oku_ || !ayniKaynak(istek.adres(taban_), taban_))
            co_return istek;
        std::optional<QString> token;
        try {
            token = co_await oku_();
        } catch (...) {
            token.reset();
        }
        if (token && !token->isEmpty())
            istek.baslikKoy(QByteArrayLiteral("Authorization"), "Bearer " + token->toUtf8());
        co_return istek;
    }

private:
    KasaAktarim::TokenOkuyucu oku_;
    QUrl taban_;
};

} // namespace

QCoro::Task<> KasaKilitIstemci::kilitAc(QString pin) {
    // A client per request: it dies with the request and shares nothing but the base address and
    // the copyable links of the shared one.
    std::unique_ptr<HttpClient> istemci = HttpClient::oturumsuz(
        aktarim_.client(),
        std::make_unique<KilitTokenLinki>(aktarim_.tokenOku(), aktarim_.client().tabanUrl()));
    // Read before the first wait: the client object may be gone by the answer.
    const KasaAktarim::OturumBittiIsleyici bitir = aktarim_.oturumBitti();
    // An unlock stores nothing: its failures are read as a read's.
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = QStringLiteral("/kasa/kilit/ac"),
                      .govde = Json{{"pin", pin.toStdString()}},
                      .yazmaMi = false};
    istek.sureler.gonderim = KasaAktarim::kYazmaGonderimSuresi;
    istek.sureler.alim = KasaAktarim::kYazmaAlimSuresi;
    const ModulAktarim aktarim = KasaAktarim::istemciIcin(*istemci);
    const HttpYanit yanit = co_await aktarim.ham(std::move(istek));
    if (yanit.durum == 401) {
        const Json &g = yanit.govde;
        if (g.is_object() && ksS(azAlan(g, "code")) == u"PIN_HATALI") {
            const QString mesaj = ksS(azAlan(g, "message"));
            // 403 and forbidden: nothing downstream may take a wrong PIN for a lost session.
            throw KsHata(KsHata::guvenli(mesaj, 200) ? mesaj : kPinHatali, 403, ApiErrorKind::forbidden,
                         azM(azAlan(g, "data")), QStringLiteral("PIN_HATALI"));
        }
        if (bitir) {
            try {
                co_await bitir();
            } catch (...) {
                // The refusal below still reaches the overlay.
            }
        }
    }
    KasaAktarim::_zarf(yanit);
}

QCoro::Task<> KasaKilitIstemci::pinTanimla(QString pin) {
    Json govde{{"pin", pin.toStdString()}};
    const HttpYanit yanit = co_await aktarim_._post(QStringLiteral("/kasa/pin"), std::move(govde));
    KasaAktarim::_zarf(yanit);
}

} // namespace tarvix
