// The company's till settings and quick products:
// - GET "/kasa/ayarlar/barkod" and "/kasa/ayarlar/hizli" (documents "kasa/ayar_barkod",
//   "kasa/ayar_hizli"); "fis" is read by kasa.cpp from the start-up data, where its writes go too,
//   so the till prints by what was saved;
// - POST "/kasa/ayarlar/{fis,barkod,hizli}": the keys sent replace the stored ones;
// - POST "/kasa-barkod-logo/yukle" (multipart "logo", PNG/JPEG/WEBP, at most 2 MB), POST
//   "/kasa-barkod-logo/sil", GET "/kasa-barkod-logo/:ad" (the stored logo);
// - POST "/kasa/urun-yonetimi/hizli" (multipart): a new catalogue product, open for sale, with an
//   optional picture "gorsel" (at most 8 MB) served at "/kasa-hizli-gorsel/:ad". Idempotent by its
//   "islem_id" part, which "X-Istek-Kimligi" repeats: the same id gives the first product back.
// Every write needs the manage right.
#include "demo_sunucu/demo_cok_parca.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/kasa/kasa_ortak.h"
#include "demo_sunucu/moduller/kasa/kasa_yetkisi.h"
#include "demo_sunucu/moduller/moduller.h"

#include <QRegularExpression>

#include <cmath>
#include <memory>

namespace tarvix::demo::kasa_firma {

namespace {

using kasa::KasaHakki;
using kasa::kasaYetkili;

// Both limits are compared with the bytes as uploaded, before base64 makes the stored text about a
// third longer. A file of exactly the limit passes.
constexpr qsizetype kLogoEnFazla = 2 * 1024 * 1024;
constexpr qsizetype kGorselEnFazla = 8 * 1024 * 1024;

using Parca = DemoParca;

// A form field's number: multipart parts are texts ("7.50").
double formSayisi(const Json &v) {
    if (v.is_number())
        return v.get<double>();
    bool tamam = false;
    const double d = kasa::metin(v).toDouble(&tamam);
    // Text such as "nan" or "inf" parses as a number, so the finite test is needed besides tamam.
    // A decimal comma does not parse: "7,50" gives 0, which the price check then refuses.
    return tamam && std::isfinite(d) ? d : 0.0;
}

// Cuts off the six characters of "image/", so image/png gives png and image/webp gives webp. It
// must be given a type that begins that way.
QString uzanti(const QByteArray &tur) {
    return tur == "image/jpeg" ? QStringLiteral("jpg") : QString::fromLatin1(tur.mid(6));
}

// A file name reduced to a safe base name.
QString guvenliAd(const QString &ad, const QByteArray &tur) {
    // Keeps what follows the last slash of either kind, up to the first dot: "C:\Resim\Logo
    // Yeni.v2.png" gives "Logo Yeni", and later "logo_yeni.png".
    QString kok =
        ad.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1).section(QLatin1Char('.'), 0, 0);
    static const QRegularExpression disari(QStringLiteral("[^a-z0-9_-]"));
    // Lower case comes first, because the pattern would turn capitals into underscores. Letters
    // outside a-z, Turkish ones included, become underscores too.
    kok = kok.toLower().replace(disari, QStringLiteral("_")).left(40);
    // A name such as ".png" has nothing before its dot. The extension is added from the detected
    // type, not from the uploaded name.
    if (kok.isEmpty())
        kok = QStringLiteral("logo");
    return kok + QLatin1Char('.') + uzanti(tur);
}

// Gives the stored document itself, so changes through the reference are kept. Anything that is
// not an object is replaced by an empty one, which means that even a read can create the document.
Json &nesne(DemoSunucu &s, const QString &belge) {
    Json &j = s.veri().belge(belge);
    if (!j.is_object())
        j = Json::object();
    return j;
}

// The document a kind is stored in; null for an unknown kind.
Json *ayarlar(DemoSunucu &s, const QString &tur) {
    if (tur == u"fis") {
        Json &b = nesne(s, QStringLiteral("kasa/baslangic"));
        // Callers set keys through the returned pointer, so it has to lead to an object.
        if (!b.contains("fis_ayarlari") || !b["fis_ayarlari"].is_object())
            b["fis_ayarlari"] = Json::object();
        return &b["fis_ayarlari"];
    }
    if (tur == u"barkod")
        return &nesne(s, QStringLiteral("kasa/ayar_barkod"));
    if (tur == u"hizli")
        return &nesne(s, QStringLiteral("kasa/ayar_hizli"));
    return nullptr;
}

// The label settings are texts, whatever was sent; the logo path changes only by its routes.
Json ayarDuzelt(const QString &tur, const Json &deger) {
    // For the label settings true becomes "true", 5 becomes "5" and null an empty text. The other
    // kinds keep the type that was sent.
    if (tur != u"barkod" || deger.is_string())
        return deger;
    return deger.is_null() ? Json("") : Json(deger.dump());
}

DemoYanit ayarKaydet(DemoSunucu &s, const DemoIstek &istek) {
    const QString tur = istek.parametre(QStringLiteral("tur"));
    Json *depo = ayarlar(s, tur);
    if (!depo)
        return zarfHata(404, QStringLiteral("Böyle bir kasa ayarı yok."));
    if (!istek.govdeJson.is_object())
        return zarfHata(422, QStringLiteral("Ayarlar bir nesne olmalı."));
    // Merges key by key: settings that are not in the body keep their stored value, and the answer
    // returns the whole set.
    for (const auto &[anahtar, deger] : istek.govdeJson.items()) {
        // The path has to name the logo that is stored, so a settings form sent back with an old
        // path must not overwrite it.
        if (tur == u"barkod" && anahtar == "kasa_barkod_logo_path")
            continue;
        (*depo)[anahtar] = ayarDuzelt(tur, deger);
    }
    return zarfBasari(Json{{"ayarlar", *depo}}, QStringLiteral("Ayarlar kaydedildi."));
}

DemoYanit logoYukle(DemoSunucu &s, const DemoIstek &istek) {
    const std::optional<QList<Parca>> parcalar = cokParca(istek);
    if (!parcalar)
        return zarfHata(422, QStringLiteral("Logo dosyası gönderilmedi."));
    for (const Parca &p : *parcalar) {
        // A text field named "logo" has no file name and is passed over. The first real file of
        // that name decides the outcome, by its refusal or by its upload.
        if (p.ad != u"logo" || !p.dosyaAdi)
            continue;
        if (p.veri.size() > kLogoEnFazla)
            return zarfHata(413, QStringLiteral("Logo en fazla 2 MB olabilir."));
        // The type is worked out from the file's bytes, so a wrong extension does not matter. GIF
        // is recognised but refused for logos, while the quick products' pictures accept it.
        const QByteArray tur = resimTuru(p.veri);
        if (tur.isEmpty() || tur == "image/gif")
            return zarfHata(422, QStringLiteral("Logo PNG, JPG ya da WEBP olmalı."));
        const QString ad = guvenliAd(*p.dosyaAdi, tur);
        const QString yol = QStringLiteral("/kasa-barkod-logo/") + ad;
        // There is one logo document, so an upload replaces the previous logo. The path in the
        // label settings is written right after it and has to change together with it.
        s.veri().belge(QStringLiteral("kasa/barkod_logo")) = Json{
            {"ad", ad.toStdString()}, {"tur", tur.toStdString()}, {"veri", p.veri.toBase64().toStdString()}};
        (*ayarlar(s, QStringLiteral("barkod")))["kasa_barkod_logo_path"] = yol.toStdString();
        return zarfBasari(Json{{"path", yol.toStdString()}}, QStringLiteral("Logo yüklendi."));
    }
    return zarfHata(422, QStringLiteral("Logo dosyası gönderilmedi."));
}

DemoYanit logoGetir(DemoSunucu &s, const DemoIstek &istek) {
    const Json &logo = s.veri().belge(QStringLiteral("kasa/barkod_logo"));
    // The name must be the one of the current logo. After an upload under another name, or after a
    // removal, the old address gives 404.
    if (!logo.is_object() || kasa::metin(logo.value("ad", Json())) != istek.parametre(QStringLiteral("ad")))
        return zarfHata(404, QStringLiteral("Logo bulunamadı."));
    return DemoYanit::ham(QByteArray::fromBase64(QByteArray::fromStdString(logo.value("veri", ""))),
                          QByteArray::fromStdString(logo.value("tur", "")));
}

// The fields of a quick product and its picture, as parsed by the route before the idempotent
// rule runs (one request at a time, on the server's thread).
struct HizliIstek {
    std::optional<Parca> gorsel;
};

DemoYanit hizliUrunUret(DemoSunucu &s, const DemoIstek &istek, const HizliIstek &ek) {
    const QString ad = kasa::metin(istek.alan("ad"));
    const double fiyat = formSayisi(istek.alan("kasa_fiyati"));
    if (ad.isEmpty())
        return zarfHata(422, QStringLiteral("Ürün adı zorunlu."));
    // Written as a negation so that anything not above zero is refused, including a missing or
    // unreadable price, which formSayisi turns into 0.
    if (!(fiyat > 0))
        return zarfHata(422, QStringLiteral("Kasa fiyatı 0'dan büyük olmalı."));
    QString gorselYolu;
    if (ek.gorsel) {
        // The picture is checked before the counter, the picture store or the catalogue is
        // touched, so a refused request leaves no trace in them.
        const QByteArray tur = resimTuru(ek.gorsel->veri);
        if (tur.isEmpty())
            return zarfHata(422, QStringLiteral("Görsel bir resim dosyası olmalı."));
        if (ek.gorsel->veri.size() > kGorselEnFazla)
            return zarfHata(413, QStringLiteral("Görsel en fazla 8 MB olabilir."));
        gorselYolu = QStringLiteral("/kasa-hizli-gorsel/") + QStringLiteral("hizli_") +
                     QString::number(kasa::sayacArtir(s, "hizli_gorsel")) + QLatin1Char('.') + uzanti(tur);
        Json &gorseller = nesne(s, QStringLiteral("kasa/hizli_gorseller"));
        // Stored under the last part of the path, such as "hizli_7.png", which is the name the
        // picture route looks up.
        gorseller[gorselYolu.section(QLatin1Char('/'), -1).toStdString()] =
            Json{{"tur", tur.toStdString()}, {"veri", ek.gorsel->veri.toBase64().toStdString()}};
    }

    Json &katalog = nesne(s, QStringLiteral("kasa/urunler"));
    if (!katalog.contains("urunler") || !katalog["urunler"].is_array())
        katalog["urunler"] = Json::array();
    Json &urunler = katalog["urunler"];
    // The new id is one above the highest in use: 3, 8 and 5 give 9, and an empty catalogue gives
    // 1. Ids that are not integers count as 0.
    qint64 id = 0;
    for (const Json &u : urunler) {
        const Json uid = u.value("id", Json(0));
        id = std::max<qint64>(id, uid.is_number_integer() ? uid.get<qint64>() : 0);
    }
    ++id;
    // The catalogue's version rises by one and the new product carries the same number: with 41
    // stored, both become 42.
    const qint64 surum =
        (katalog.value("surum", Json(0)).is_number_integer() ? katalog["surum"].get<qint64>() : 0) + 1;
    katalog["surum"] = surum;

    QString barkod = kasa::metin(istek.alan("barkod"));
    // The generated barcode is "20" and the id padded to ten digits, so id 57 gives
    // "200000000057". A request for an automatic barcode wins over one that was typed in.
    if (kasa::metin(istek.alan("otomatik_barkod")) == u"1" || barkod.isEmpty())
        barkod = QStringLiteral("20%1").arg(id, 10, 10, QLatin1Char('0'));
    const QString birim = kasa::metin(istek.alan("birim"));
    // Read as text first to tell a blank rate from a zero one: blank gives 20, while "0" stays 0.
    const QString kdv = kasa::metin(istek.alan("kdv_orani"));
    Json urun{{"id", id},
              {"title", ad.toStdString()},
              {"barcode", barkod.toStdString()},
              {"price", kasa::yuvarla(fiyat)},
              {"fiyat_tanimli", true},
              {"kdv", kdv.isEmpty() ? 20.0 : formSayisi(istek.alan("kdv_orani"))},
              {"stock", formSayisi(istek.alan("baslangic_miktar"))},
              {"unit", (birim.isEmpty() ? QStringLiteral("Adet") : birim).toStdString()},
              {"weighted", kasa::metin(istek.alan("tartilarak_satilir")) == u"1"},
              {"fav", kasa::metin(istek.alan("is_favori")) == u"1"},
              {"satisa_acik", true},
              {"_surum", surum}};
    // Without a code the id supplies one, such as "HZ-57". A blank category or a missing picture
    // adds no key at all.
    if (const QString kod = kasa::metin(istek.alan("kod")); !kod.isEmpty())
        urun["kod"] = kod.toStdString();
    else
        urun["kod"] = QStringLiteral("HZ-%1").arg(id).toStdString();
    if (const QString kategori = kasa::metin(istek.alan("kategori")); !kategori.isEmpty())
        urun["kategori"] = kategori.toStdString();
    if (!gorselYolu.isEmpty())
        urun["gorsel"] = gorselYolu.toStdString();
    urunler.push_back(urun);
    return zarfBasari(
        Json{{"stok_kart_id", id},
             {"urun", {{"stok_kart_id", id}, {"ad", ad.toStdString()}, {"barkod", barkod.toStdString()}}}},
        QStringLiteral("Ürün oluşturuldu ve satışa açıldı."));
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    DemoSunucu *s = &sunucu;
    for (const char *tur : {"barkod", "hizli"}) {
        const QString t = QString::fromLatin1(tur);
        sunucu.yol("GET", QStringLiteral("/kasa/ayarlar/") + t,
                   kasaYetkili(KasaHakki::erisim, [s, t](const DemoIstek &) {
                       // The pointer is used without a check because the loop registers only kinds
                       // that ayarlar knows.
                       return zarfBasari(Json{{"ayarlar", *ayarlar(*s, t)}});
                   }));
    }
    sunucu.yol("POST", "/kasa/ayarlar/:tur", kasaYetkili(KasaHakki::yonetim, [s](const DemoIstek &istek) {
                   return ayarKaydet(*s, istek);
               }));
    sunucu.yol("POST", "/kasa-barkod-logo/yukle",
               kasaYetkili(KasaHakki::yonetim, [s](const DemoIstek &istek) { return logoYukle(*s, istek); }));
    sunucu.yol("POST", "/kasa-barkod-logo/sil", kasaYetkili(KasaHakki::yonetim, [s](const DemoIstek &) {
                   // The picture and its path are cleared together, so the label settings do not
                   // go on naming a logo that cannot be fetched.
                   s->veri().belge(QStringLiteral("kasa/barkod_logo")) = nullptr;
                   (*ayarlar(*s, QStringLiteral("barkod")))["kasa_barkod_logo_path"] = "";
                   return zarfBasari(Json::object(), QStringLiteral("Logo kaldırıldı."));
               }));
    sunucu.yol("GET", "/kasa-barkod-logo/:ad",
               kasaYetkili(KasaHakki::yonetim, [s](const DemoIstek &istek) { return logoGetir(*s, istek); }));

    // Pictures of quick products, open as the catalogue's other pictures are.
    sunucu.kokYol("GET", "/kasa-hizli-gorsel/:ad", [s](const DemoIstek &istek) {
        const Json &gorseller = s->veri().belge(QStringLiteral("kasa/hizli_gorseller"));
        const std::string ad = istek.parametre(QStringLiteral("ad")).toStdString();
        // The existence test is needed before the lookup below: on a const JSON object, []
        // requires the key to be there.
        if (!gorseller.is_object() || !gorseller.contains(ad))
            return DemoYanit::ham(QByteArrayLiteral("Bulunamadı."), "text/plain", 404);
        const Json &g = gorseller[ad];
        return DemoYanit::ham(QByteArray::fromBase64(QByteArray::fromStdString(g.value("veri", ""))),
                              QByteArray::fromStdString(g.value("tur", "")));
    });

    // Carries the picture from the route to hizliUrunUret, since the function given to the
    // idempotent rule receives only the request. One object serves all requests, which works only
    // while they are handled one after another.
    auto ek = std::make_shared<HizliIstek>();
    const DemoIsleyici hizli = kasa::idempotent(
        sunucu, QStringLiteral("hizli_urun"), QStringLiteral("Ürün oluşturuldu ve satışa açıldı."),
        [s, ek](const DemoIstek &istek) { return hizliUrunUret(*s, istek, *ek); });
    sunucu.yol("POST", "/kasa/urun-yonetimi/hizli",
               kasaYetkili(KasaHakki::yonetim, [ek, hizli](const DemoIstek &istek) {
                   const std::optional<QList<Parca>> parcalar = cokParca(istek);
                   if (!parcalar)
                       return zarfHata(422,
                                       QStringLiteral("Hızlı ürün çok parçalı form olarak gönderilmeli."));
                   // The text parts become the body the idempotent rule reads ("islem_id" among them).
                   DemoIstek metinli = istek;
                   // Starts from an empty body so that it holds the form's text fields and nothing
                   // else.
                   metinli.govdeJson = Json::object();
                   // Without this, a product sent with no picture would get the one left over from
                   // the request before.
                   ek->gorsel.reset();
                   for (const Parca &p : *parcalar) {
                       // File parts do not enter the body. Only "gorsel" is kept, the last one if
                       // several were sent, and other files are ignored.
                       if (p.dosyaAdi) {
                           if (p.ad == u"gorsel")
                               ek->gorsel = p;
                           continue;
                       }
                       // Every field arrives as text, which is why numbers go through formSayisi
                       // and switches are compared with "1". A repeated field keeps its last
                       // value.
                       metinli.govdeJson[p.ad.toStdString()] = QString::fromUtf8(p.veri).toStdString();
                   }
                   return hizli(metinli);
               }));
}

} // namespace tarvix::demo::kasa_firma
