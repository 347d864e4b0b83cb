/*
 * Turns the till's server calls into typed results: a method builds the path and the query or
 * body, awaits the transport behind aktarim_ and decodes the answer. Product pages have their raw
 * bytes decoded on a worker, and the outcome comes back as a value. A scan's answer is sorted here
 * into found, not found and failed, while ksSatisSorgula recovers the result of a sale whose first
 * answer was unclear.
 */
#include "app/ekranlar/kasa/kasa_istemci.h"

#include "app/ekranlar/kasa/cekirdek/kasa_islem_akisi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/kasa_urun_guncellemesi.h"
#include "app/ekranlar/ortak/sorgu_alanlari.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include <exception>

namespace tarvix {

// kendi_ stays empty here, so the container's transport must outlive this client.
KasaIstemci::KasaIstemci(Kapsayici &kapsayici) : KasaIstemci(kasaAktarimProvider(kapsayici)) {}

KasaIstemci::KasaIstemci(KasaAktarim &aktarim) : aktarim_(aktarim) {}

// Relies on the member order in the header: kendi_ is declared before aktarim_, so the transport
// exists when the reference is bound to it.
KasaIstemci::KasaIstemci(HttpClient &client, TokenOkuyucu tokenOku, OturumBittiIsleyici oturumBitti)
    : kendi_(std::make_unique<KasaAktarim>(client, std::move(tokenOku), std::move(oturumBitti))),
      aktarim_(*kendi_) {}

KasaIstemci::~KasaIstemci() = default;

namespace {

// Carries either the page or the exception back from the worker; the page counts only when hata is
// null.
struct UrunSayfasiCozumu {
    KasaUrunSayfasi sayfa;
    std::exception_ptr hata;
};

UrunSayfasiCozumu urunSayfasiCoz(HttpYanit yanit) {
    UrunSayfasiCozumu c;
    try {
        yanit.govde = httpGovdesiniCoz(yanit.baslik("Content-Type"), yanit.bayt);
        yanit.bayt = {};
        c.sayfa = KasaUrunSayfasi::json(azAlan(KasaAktarim::_zarf(yanit), "data"));
    } catch (...) {
        // If it escaped into QtConcurrent, an exception not derived from QException would reach
        // the awaiter as QUnhandledException and lose its own type.
        c.hata = std::current_exception();
    }
    return c;
}

} // namespace

QCoro::Task<KasaBaslangic> KasaIstemci::baslangic() {
    const HttpYanit yanit = co_await aktarim_._get(QStringLiteral("/kasa/baslangic"));
    co_return KasaBaslangic::json(KasaAktarim::_veri(yanit));
}

QCoro::Task<KasaUrunSayfasi> KasaIstemci::urunler(QString degisenSonra, int sayfa, QString arama) {
    Sorgu sorgu;
    doluAlanlariEkle(sorgu, {{"q", arama.trimmed()}, {"degisen_sonra", degisenSonra}});
    if (sayfa > 1)
        sorgu.append({QStringLiteral("sayfa"), QString::number(sayfa)});
    sorgu.append({QStringLiteral("adet"), QString::number(kUrunAdedi)});
    const HttpYanit yanit =
        co_await aktarim_._getBayt(QStringLiteral("/kasa/urunler"), std::move(sorgu), kUrunSuresi);
    // A page of a thousand products takes longer to decode than a frame lasts, and a refresh runs
    // while the cashier scans: a worker reads it.
    QFuture<UrunSayfasiCozumu> is =
        QtConcurrent::run(ksSayfaHavuzu(), [yanit] { return urunSayfasiCoz(yanit); });
    UrunSayfasiCozumu cozum = co_await is;
    if (cozum.hata)
        std::rethrow_exception(cozum.hata);
    // sayfa is a member of a local, so without std::move it would be copied.
    co_return std::move(cozum.sayfa);
}

QCoro::Task<Json> KasaIstemci::ayarOku(QString tur) {
    const HttpYanit yanit = co_await aktarim_._get(QStringLiteral("/kasa/ayarlar/") + tur);
    co_return azM(azAlan(KasaAktarim::_veri(yanit), "ayarlar"));
}

QCoro::Task<KasaIslemDurumu> KasaIstemci::islemDurumu(QString islemId) {
    return aktarim_.islemDurumu(std::move(islemId));
}

QCoro::Task<KasaTaramaSonucu> KasaIstemci::tara(QString barkod, bool stoktaAra) {
    Json govde{{"barcode", barkod.toStdString()}};
    if (stoktaAra)
        govde["stokta_ara"] = 1;
    const HttpYanit yanit = co_await aktarim_._post(QStringLiteral("/kasa/scan"), std::move(govde));
    const std::optional<int> durum = yanit.durum == 0 ? std::nullopt : std::optional<int>(yanit.durum);
    if (!yanit.govde.is_object())
        throw KsHata::yanittan(durum, yanit.govde);
    const Json &g = yanit.govde;
    const QString mesaj = ksS(azAlan(g, "message"));
    // The type is checked before get<bool>(), which throws on a non-boolean. A body with
    // "success": 1 is therefore no success and, below 400, ends as not found.
    if (yanit.durum < 400 && azAlan(g, "success").is_boolean() && azAlan(g, "success").get<bool>())
        co_return KasaTaramaSonucu::json(azAlan(g, "data"), mesaj);
    // A 404 whose message opens this way is not taken as an unknown product by its status alone:
    // it is thrown unless the code or sebep below says otherwise.
    const bool yonlendirici404 =
        mesaj.startsWith(QStringLiteral("404 -")) || mesaj.startsWith(QStringLiteral("404 \u2013"));
    // For example, 200 with success false is not found, and so is 422 with code URUN_YOK, while a
    // 500 with neither marker is thrown.
    const bool bulunamadi = yanit.durum < 400 || (yanit.durum == 404 && !yonlendirici404) ||
                            ksS(azAlan(g, "code")) == QLatin1String("URUN_YOK") ||
                            ksS(azAlan(azAlan(g, "data"), "sebep")) == QLatin1String("bulunamadi");
    if (!bulunamadi)
        throw KsHata::yanittan(durum, g);
    co_return KasaTaramaSonucu::bulunamadi(mesaj);
}

QCoro::Task<KasaSatisSonucu> KasaIstemci::tamamlaHam(Json govde) {
    const KasaHamYanit ham =
        co_await aktarim_.idempotentYaz(QStringLiteral("/kasa/complete"), std::move(govde), KsYazma::satis);
    KasaSatisSonucu sonuc = KasaSatisSonucu::json(ham.veri);
    // Marked belirsiz because the sale may have been recorded although the reply does not name it.
    if (!sonuc.tanimli())
        throw KsHata(ksBelirsizMetni(KsYazma::satis), std::nullopt, ApiErrorKind::invalidResponse,
                     Json::object(), QString(), /*belirsiz=*/true, /*ucYok=*/false, KsYazma::satis);
    co_return sonuc;
}

// An exception from the question passes through, so a flow using this as its DurumSorgusu reports
// ulasilamadi for it and yok for an empty result.
QCoro::Task<std::optional<KasaSatisSonucu>> ksSatisSorgula(KasaIstemci &istemci, QString islemId) {
    const std::optional<Json> yanit =
        co_await ksIslemSonucuSor(istemci.aktarim(), std::move(islemId), QStringLiteral("satis"));
    if (!yanit)
        co_return std::nullopt;
    KasaSatisSonucu sonuc = KasaSatisSonucu::json(*yanit);
    sonuc.tekrar = true;
    co_return sonuc;
}

KasaIstemci &kasaIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KasaIstemci>();
}

} // namespace tarvix
