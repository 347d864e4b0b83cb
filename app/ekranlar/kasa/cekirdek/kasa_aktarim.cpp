#include "app/ekranlar/kasa/cekirdek/kasa_aktarim.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/core/api/unauthorized_signal.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <stdexcept>

namespace tarvix {

namespace {

const QByteArray kIstekKimligi = QByteArrayLiteral("X-Istek-Kimligi");

// The session-expired handler: the token goes first, so the sign-out the signal starts finds
// none to send again.
QCoro::Task<> oturumuBitir(TokenStorage *tokenlar, UnauthorizedSignal *sinyal) {
    co_await tokenlar->clearToken();
    sinyal->bump();
}

} // namespace

QString KasaAktarim::islemIdDenetle(const QString &islemId) {
    if (!ksIslemIdGecerli(islemId))
        throw std::invalid_argument((QStringLiteral("Geçersiz islem_id: ") + islemId).toStdString());
    return islemId;
}

KasaAktarim::KasaAktarim(Kapsayici &kapsayici)
    : KasaAktarim(
          kapsayici.al<HttpClient>(),
          [tokenlar = &kapsayici.al<TokenStorage>()]() { return tokenlar->readToken(); },
          [tokenlar = &kapsayici.al<TokenStorage>(), sinyal = &kapsayici.al<UnauthorizedSignal>()]() {
              return oturumuBitir(tokenlar, sinyal);
          }) {}

KasaAktarim::KasaAktarim(HttpClient &client, TokenOkuyucu tokenOku, OturumBittiIsleyici oturumBitti)
    : client_(client), tokenOku_(std::move(tokenOku)), oturumBitti_(std::move(oturumBitti)) {}

QCoro::Task<HttpYanit> KasaAktarim::_get(QString yol, Sorgu sorgu,
                                         std::optional<std::chrono::milliseconds> sure) {
    HttpIstek istek{.yol = std::move(yol), .sorgu = std::move(sorgu)};
    istek.sureler.alim = sure.value_or(kOkumaSuresi);
    try {
        HttpYanit yanit = co_await client_.gonder(std::move(istek));
        co_return yanit;
    } catch (const HttpHatasi &hata) {
        throw KsHata::aktarimdan(hata, KsYazma::yok);
    }
}

QCoro::Task<HttpYanit> KasaAktarim::_getBayt(QString yol, Sorgu sorgu,
                                             std::optional<std::chrono::milliseconds> sure) {
    HttpIstek istek{.yol = std::move(yol), .sorgu = std::move(sorgu), .yanitTuru = HttpYanitTuru::bayt};
    istek.sureler.alim = sure.value_or(kOkumaSuresi);
    try {
        HttpYanit yanit = co_await client_.gonder(std::move(istek));
        co_return yanit;
    } catch (const HttpHatasi &hata) {
        if (!hata.yanit())
            throw KsHata::aktarimdan(hata, KsYazma::yok);
        const HttpYanit &y = *hata.yanit();
        throw KsHata::yanittan(y.durum, httpGovdesiniCoz(y.baslik("Content-Type"), y.bayt), KsYazma::yok);
    }
}

QCoro::Task<HttpYanit> KasaAktarim::_post(QString yol, Json govde, QString anahtar,
                                          std::optional<std::chrono::milliseconds> sure, KsYazma yazma) {
    HttpIstek istek{.yontem = QByteArrayLiteral("POST"), .yol = std::move(yol), .govde = std::move(govde)};
    if (!anahtar.isEmpty())
        istek.baslikKoy(kIstekKimligi, anahtar.toUtf8());
    istek.sureler.gonderim = kYazmaGonderimSuresi;
    istek.sureler.alim = sure.value_or(kYazmaAlimSuresi);
    try {
        HttpYanit yanit = co_await client_.gonder(std::move(istek));
        co_return yanit;
    } catch (const HttpHatasi &hata) {
        throw KsHata::aktarimdan(hata, yazma);
    }
}

Json KasaAktarim::_zarf(const HttpYanit &yanit, KsYazma yazma) {
    const Json &govde = yanit.govde;
    const bool basari = yanit.durum < 400 && govde.is_object() && govde.contains("success") &&
                        govde["success"].is_boolean() && govde["success"].get<bool>();
    if (!basari)
        throw KsHata::yanittan(yanit.durum == 0 ? std::nullopt : std::optional<int>(yanit.durum), govde,
                               yazma);
    return azM(govde);
}

Json KasaAktarim::_veri(const HttpYanit &yanit, KsYazma yazma) {
    return azM(azAlan(_zarf(yanit, yazma), "data"));
}

QCoro::Task<KasaHamYanit> KasaAktarim::idempotentYaz(QString yol, Json govde, KsYazma yazma) {
    const QString islemId = islemIdDenetle(ksS(azAlan(govde, "islem_id")));
    const HttpYanit yanit = co_await _post(std::move(yol), std::move(govde), islemId, idempotentSure_, yazma);
    const Json zarf = _zarf(yanit, yazma);
    KasaHamYanit sonuc{.veri = azM(azAlan(zarf, "data")), .mesaj = ksS(azAlan(zarf, "message"))};
    co_return sonuc;
}

QCoro::Task<KasaIslemDurumu> KasaAktarim::islemDurumu(QString islemId) {
    islemIdDenetle(islemId);
    Sorgu sorgu{{QStringLiteral("islem_id"), islemId}};
    const HttpYanit yanit =
        co_await _get(QStringLiteral("/kasa/islem"), std::move(sorgu), kIslemDurumuSuresi);
    co_return KasaIslemDurumu::json(_veri(yanit));
}

KasaAktarim &kasaAktarimProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KasaAktarim>();
}

} // namespace tarvix
