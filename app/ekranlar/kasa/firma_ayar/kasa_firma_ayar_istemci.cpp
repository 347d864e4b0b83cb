/*
 * Sends settings saves, the label logo and quick products to the server as coroutines over the
 * till's transport. Plain JSON goes through _post(), the multipart bodies through
 * modulAktarimi().ham() with their own time limits, and each reply then passes
 * KasaAktarim::_zarf(). Arguments are taken by value, so they live in the coroutine frame across
 * the wait and the caller's own may go meanwhile.
 */
#include "app/ekranlar/kasa/firma_ayar/kasa_firma_ayar_istemci.h"

#include "app/ekranlar/kasa/cekirdek/kasa_aktarim.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/tarvix_shared/core/api/http_client.h"

namespace tarvix {

namespace {

// Sending gets the longer limit, as the image travels in the request.
constexpr std::chrono::milliseconds kLogoGonderim{120000};
constexpr std::chrono::milliseconds kLogoAlim{30000};
constexpr std::chrono::milliseconds kHizliGonderim{180000};
constexpr std::chrono::milliseconds kHizliAlim{30000};

// Goes by the name alone, not the bytes, and ignores case: "Logo.JPG" gives image/jpeg, "a.webp"
// gives image/webp, and "logo", with no dot, is compared whole and falls to
// application/octet-stream.
QByteArray resimTuru(const QString &dosyaAdi) {
    const QString uzanti = dosyaAdi.section(QLatin1Char('.'), -1).toLower();
    if (uzanti == u"jpg" || uzanti == u"jpeg")
        return QByteArrayLiteral("image/jpeg");
    if (uzanti == u"png" || uzanti == u"webp" || uzanti == u"gif")
        return "image/" + uzanti.toLatin1();
    return QByteArrayLiteral("application/octet-stream");
}

} // namespace

QCoro::Task<Json> KasaFirmaAyarIstemci::ayarKaydet(QString tur, Json degerler) {
    const HttpYanit yanit =
        co_await aktarim_._post(QStringLiteral("/kasa/ayarlar/") + tur, std::move(degerler));
    // The stored map sits at data.ayarlar inside the reply's envelope.
    co_return azM(azAlan(azM(azAlan(KasaAktarim::_zarf(yanit), "data")), "ayarlar"));
}

QCoro::Task<QString> KasaFirmaAyarIstemci::barkodLogoYukle(QString dosyaAdi, QByteArray icerik) {
    const QByteArray tur = resimTuru(dosyaAdi);
    HttpCokParca govde;
    govde.parcalar.append(HttpParca::dosya(QStringLiteral("logo"), dosyaAdi, std::move(icerik), tur));
    // A logo replaces the last one: its failures are read as a read's.
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = QStringLiteral("/kasa-barkod-logo/yukle"),
                      .govde = std::move(govde),
                      .yazmaMi = false};
    istek.sureler.gonderim = kLogoGonderim;
    istek.sureler.alim = kLogoAlim;
    const HttpYanit yanit = co_await aktarim_.modulAktarimi().ham(std::move(istek));
    co_return ksS(azAlan(azM(azAlan(KasaAktarim::_zarf(yanit), "data")), "path"));
}

QCoro::Task<> KasaFirmaAyarIstemci::barkodLogoSil() {
    const HttpYanit yanit = co_await aktarim_._post(QStringLiteral("/kasa-barkod-logo/sil"), Json::object());
    KasaAktarim::_zarf(yanit);
}

// Checks the key before building the body, makes one ham() call and rewords an unclear outcome.
// The throw for a bad key reaches the caller at its co_await, as the failures of the call itself
// do.
QCoro::Task<> KasaFirmaAyarIstemci::urunHizliOlustur(QList<std::pair<QString, QString>> alanlar,
                                                     QString islemId, std::optional<QString> gorselAdi,
                                                     std::optional<QByteArray> gorsel) {
    // Without a valid key a lost reply could not be retried safely: nothing is sent then.
    if (!ksIslemIdGecerli(islemId))
        throw KsHata(QStringLiteral("Geçersiz islem_id: ") + islemId, std::nullopt, ApiErrorKind::validation);
    HttpCokParca govde;
    for (const auto &[ad, deger] : alanlar)
        govde.parcalar.append(HttpParca::alan(ad, deger));
    govde.parcalar.append(HttpParca::alan(QStringLiteral("islem_id"), islemId));
    if (gorsel) {
        // The name also decides the type: an image without one goes as gorsel.jpg and thus as
        // image/jpeg.
        const QString ad = gorselAdi && !gorselAdi->isEmpty() ? *gorselAdi : QStringLiteral("gorsel.jpg");
        govde.parcalar.append(HttpParca::dosya(QStringLiteral("gorsel"), ad, *gorsel, resimTuru(ad)));
    }
    // kimlik and the "islem_id" part must carry the same key, or a retry would not be matched in
    // both places.
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = QStringLiteral("/kasa/urun-yonetimi/hizli"),
                      .govde = std::move(govde),
                      .kimlik = islemId,
                      .tur = int(KsYazma::satis)};
    istek.sureler.gonderim = kHizliGonderim;
    istek.sureler.alim = kHizliAlim;
    try {
        const HttpYanit yanit = co_await aktarim_.modulAktarimi().ham(std::move(istek));
        KasaAktarim::_zarf(yanit, KsYazma::satis);
    } catch (const KsHata &hata) {
        // Classified as a write; the text names what may have been made.
        if (hata.belirsiz())
            throw hata.belirsizOlarak(kHizliUrunBelirsiz);
        // A failure with a clear outcome goes on unchanged, with its own text.
        throw;
    }
}

} // namespace tarvix
