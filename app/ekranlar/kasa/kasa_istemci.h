#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_aktarim.h"
#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"
#include "app/ekranlar/kasa/cekirdek/kasa_kayitlari.h"
#include "app/ekranlar/kasa/cekirdek/kasa_oturum.h"
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/kasa/kasa_satis_istegi.h"
#include "app/ekranlar/kasa/kasa_tarama.h"
#include "app/tarvix_shared/core/api/http_yanit.h"
#include "app/tarvix_shared/core/json.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tarvix {

struct KasaSatisaAcSonucu;
struct KasaYonetimSayfasi;
struct KasaYonetimSorgusu;
class HttpClient;
class Kapsayici;

// The till's client: its calls over the till's transport (KasaAktarim), which holds the time
// limits, the idempotency header and the error rules.
class KasaIstemci {
public:
    using Sorgu = KasaAktarim::Sorgu;
    using TokenOkuyucu = KasaAktarim::TokenOkuyucu;
    using OturumBittiIsleyici = KasaAktarim::OturumBittiIsleyici;

    static constexpr std::chrono::milliseconds kUrunSuresi{60000};
    static constexpr int kUrunAdedi = 1000;

    // Over the container's transport.
    explicit KasaIstemci(Kapsayici &kapsayici);
    explicit KasaIstemci(KasaAktarim &aktarim);
    // Over a transport of its own on that client.
    explicit KasaIstemci(HttpClient &client, TokenOkuyucu tokenOku = {},
                         OturumBittiIsleyici oturumBitti = {});
    ~KasaIstemci();

    KasaAktarim &aktarim() const { return aktarim_; }
    HttpClient &client() const { return aktarim_.client(); }
    void idempotentSureAyarla(std::chrono::milliseconds sure) { aktarim_.idempotentSureAyarla(sure); }
    const TokenOkuyucu &tokenOku() const { return aktarim_.tokenOku(); }
    const OturumBittiIsleyici &oturumBitti() const { return aktarim_.oturumBitti(); }

    QCoro::Task<KasaBaslangic> baslangic();
    // One page of products: changed since a version when one is given; "sayfa" only above 1.
    QCoro::Task<KasaUrunSayfasi> urunler(QString degisenSonra = {}, int sayfa = 1, QString arama = {});
    // The settings of a kind ("fis" or "barkod").
    QCoro::Task<Json> ayarOku(QString tur);
    // The favourite products in the wanted order; the server's count of favourites.
    QCoro::Task<qint64> favorilerKaydet(QList<qint64> idler);
    // What the server knows of an idempotent write. The id is checked before any request.
    QCoro::Task<KasaIslemDurumu> islemDurumu(QString islemId);
    // Asks the server about a code the product cache cannot resolve; a not-found answer is a
    // result without product, not a failure.
    QCoro::Task<KasaTaramaSonucu> tara(QString barkod, bool stoktaAra = false);
    // The sale, POST "/kasa/complete", an idempotent write (KasaAktarim::idempotentYaz). A success that names
    // no sale (neither number nor id) is no proof of a recording: it fails as unclear.
    QCoro::Task<KasaSatisSonucu> tamamlaHam(Json govde);

    // Company settings and quick products (area firma_ayar / urun_duzenle).
    // Saves the settings of a kind ("fis", "barkod", "hizli") whole; the server's stored map back.
    QCoro::Task<Json> ayarKaydet(QString tur, Json degerler);
    // The label logo: uploaded as the multipart file part "logo"; the stored path back.
    QCoro::Task<QString> barkodLogoYukle(QString dosyaAdi, QByteArray icerik);
    QCoro::Task<> barkodLogoSil();
    // A quick product, multipart: the text parts in order, then "islem_id", then the image as
    // "gorsel" when there is one. The same islemId (also in "X-Istek-Kimligi") brings back the
    // product it made first, so a retry after a lost reply makes no second product; an unclear
    // outcome fails with kHizliUrunBelirsiz.
    static inline const QString kHizliUrunBelirsiz =
        QStringLiteral("Ürün oluşturulmuş olabilir; listeyi yenileyip kontrol edin.");
    QCoro::Task<> urunHizliOlustur(QList<std::pair<QString, QString>> alanlar, QString islemId,
                                   std::optional<QString> gorselAdi = {},
                                   std::optional<QByteArray> gorsel = {});
    // Product management (urun_yonetimi/): one page of the list, opening or closing products for
    // sale, the till fields of a product in the caller's order, and its barcode (the one saved).
    QCoro::Task<KasaYonetimSayfasi> urunYonetimi(KasaYonetimSorgusu sorgu);
    QCoro::Task<KasaSatisaAcSonucu> urunSatisaAc(QList<qint64> idler, bool acik);
    QCoro::Task<> urunAlanKaydet(qint64 stokKartId, Json alanlar);
    QCoro::Task<QString> urunBarkodKaydet(qint64 stokKartId, QString barkod = {}, bool otomatik = false);
    // The transport's plumbing, for the calls defined beside their areas.
    QCoro::Task<HttpYanit> _get(QString yol, Sorgu sorgu = {},
                                std::optional<std::chrono::milliseconds> sure = {}) {
        return aktarim_._get(std::move(yol), std::move(sorgu), sure);
    }
    QCoro::Task<HttpYanit> _post(QString yol, Json govde, QString anahtar = {},
                                 std::optional<std::chrono::milliseconds> sure = {},
                                 KsYazma yazma = KsYazma::yok) {
        return aktarim_._post(std::move(yol), std::move(govde), std::move(anahtar), sure, yazma);
    }
    static Json _zarf(const HttpYanit &yanit, KsYazma yazma = KsYazma::yok) {
        return KasaAktarim::_zarf(yanit, yazma);
    }

private:
    std::unique_ptr<KasaAktarim> kendi_;
    KasaAktarim &aktarim_;
};

KasaIstemci &kasaIstemciProvider(Kapsayici &kapsayici);

// The status question of a sale: its result from the first answer, marked as a repeat.
QCoro::Task<std::optional<KasaSatisSonucu>> ksSatisSorgula(KasaIstemci &istemci, QString islemId);

} // namespace tarvix
