// The till's product management over the catalogue (document "kasa/urunler"): GET
// "/kasa/urun-yonetimi" lists the products as stock cards with their till fields, filtered,
// counted and paged here; POST ".../satisa-ac", ".../alan", ".../barkod" and ".../favoriler"
// change them. Every change stamps the product with a new catalogue version, so the till's cache
// picks it up with its next "degisen_sonra". All of it needs the till's manage right. The rows'
// writes (".../satisa-ac", ".../alan") are carried out once per "X-Istek-Kimligi": the same id
// with the same body answers its first result, another body under it 409 "ISTEK_KIMLIGI_CAKISMA";
// without an id they simply run.
//
// Catalogue keys written here besides the till's own ("price", "kdv", "stock", "unit",
// "sale_unit", "weighted", "fav", "fav_sira", "satisa_acik", "fiyat_tanimli", "barcode"):
// "kart_kdv" (the card's VAT rate, kept once a till rate overrides "kdv"), "kasa_kdv_orani",
// "satis_stok_miktar" and "dusuk_stok_limiti".
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/moduller/arama_katlama.h"
#include "demo_sunucu/moduller/kasa/kasa_ortak.h"
#include "demo_sunucu/moduller/kasa/kasa_yetkisi.h"
#include "demo_sunucu/moduller/moduller.h"

#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarvix::demo::kasa_urun_yonetimi {

using kasa::KasaHakki;
using kasa::kasaYetkili;
using kasa::metin;

namespace {

// Upper bound for the page size a caller may ask for.
constexpr int kSayfaEnFazla = 500;

// These requests are recorded in a document apart from the till's "kasa/islemler", so an id used
// there has no bearing here. The body is compared as well, unlike under the till's own rule.
const TekrarKurali kIstekler{.belge = QStringLiteral("kasa/yonetim_istekleri"),
                             .alan = "",
                             .cakismaKodu = QStringLiteral("ISTEK_KIMLIGI_CAKISMA"),
                             .cakismaMesaji =
                                 QStringLiteral("Bu istek kimliği başka bir içerikle kullanılmış."),
                             .govdeyleKarsilastir = true,
                             .tekrarIsaretle = false};

// The write of kind tur carried out once per "X-Istek-Kimligi".
DemoIsleyici tekrarsiz(DemoSunucu *s, QString tur, DemoIsleyici is) {
    // The handler is copied into the closure because it is called long after kaydet() has
    // returned. A header of blanks only counts as no id.
    return [s, tur, is](const DemoIstek &istek) {
        const QString istekKimligi = QString::fromLatin1(istek.baslik("X-Istek-Kimligi")).trimmed();
        if (istekKimligi.isEmpty())
            return is(istek);
        return tekrarsizYaz(s->veri(), kIstekler, tur, istekKimligi, istek, QString(),
                            [&] { return is(istek); });
    };
}

Json &katalog(DemoSunucu &s) {
    return s.veri().belge(QStringLiteral("kasa/urunler"));
}

// Repairs the document first, so callers can loop without checking its shape. The array is the
// live one: pointers and references to its products hold as long as it does not grow or get
// replaced, and the functions here only edit products in place.
Json &urunler(DemoSunucu &s) {
    Json &k = katalog(s);
    if (!k.is_object())
        k = Json::object();
    if (!k.contains("urunler") || !k["urunler"].is_array())
        k["urunler"] = Json::array();
    return k["urunler"];
}

// The next catalogue version, stamped on the product that changed.
void surumVer(DemoSunucu &s, Json &urun) {
    // Each call raises the catalogue's version by one and gives the product that number: from 41,
    // both become 42. The product must be the one in the catalogue, since a stamp on a copy would
    // be lost.
    Json &k = katalog(s);
    const qint64 yeni = k.value("surum", Json(0)).get<qint64>() + 1;
    k["surum"] = yeni;
    urun["_surum"] = yeni;
}

// Ids are compared as JSON values, so a product whose id is stored as text is not found by its
// number. The first match wins.
Json *bul(DemoSunucu &s, qint64 id) {
    for (Json &u : urunler(s))
        if (u.value("id", Json(0)) == Json(id))
            return &u;
    return nullptr;
}

// Takes a number or text with a decimal comma or point: "12,5" gives 12.5. Thousands separators
// fail, as "1.234,50" becomes "1.234.50". Infinity and NaN are refused, even when spelled out as
// text.
std::optional<double> sayiOku(const Json &v) {
    if (v.is_number()) {
        const double d = v.get<double>();
        return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
    }
    if (!v.is_string())
        return std::nullopt;
    QString t = QString::fromStdString(v.get<std::string>()).trimmed();
    t.replace(u',', u'.');
    bool tamam = false;
    const double d = t.toDouble(&tamam);
    return tamam && std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

// Zero is not empty: a price of 0 is a price, while null or blank text clears the field.
bool bosMu(const Json &v) {
    return v.is_null() || (v.is_string() && QString::fromStdString(v.get<std::string>()).trimmed().isEmpty());
}

// Among numbers only 1 is true, and among texts only "1" and "true", spelled exactly so. The
// default applies to the remaining types, such as null.
bool bayrak(const Json &v, bool varsayilan) {
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_number())
        return v.get<double>() == 1.0;
    if (v.is_string())
        return v.get<std::string>() == "1" || v.get<std::string>() == "true";
    return varsayilan;
}

// Reads 12 and " 12 " as the same id; a fractional type such as 12.0 gives none.
std::optional<qint64> kimlik(const Json &v) {
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_string()) {
        bool tamam = false;
        const qint64 n = QString::fromStdString(v.get<std::string>()).trimmed().toLongLong(&tamam);
        if (tamam)
            return n;
    }
    return std::nullopt;
}

// The key is checked first because indexing a const object with a missing key is undefined.
std::optional<double> alanSayisi(const Json &u, const char *anahtar) {
    return u.contains(anahtar) ? sayiOku(u[anahtar]) : std::nullopt;
}

// A catalogue product as a stock card row of the management list.
Json satir(const Json &u) {
    // A product without this key counts as priced, and one without "satisa_acik" as open, so a
    // plain catalogue row is on sale until something changes it.
    const bool fiyatli = u.value("fiyat_tanimli", true);
    const double anaStok = kasa::sayi(u.value("stock", Json(0)));
    Json r{{"stok_kart_id", u.value("id", Json(0))},
           {"ad", u.value("title", Json(""))},
           {"kod", u.value("kod", Json(""))},
           {"barkod", u.value("barcode", Json(""))},
           {"birim", u.value("unit", Json("Adet"))},
           {"satis_birim", u.value("sale_unit", Json(""))},
           {"ana_stok", anaStok},
           {"kart_kdv", u.contains("kart_kdv") ? u["kart_kdv"] : u.value("kdv", Json(20))}};
    // The product may still hold an old "price" after its price was cleared, so the flag decides
    // and the row shows null.
    r["kasa_fiyati"] = fiyatli ? u.value("price", Json(nullptr)) : Json(nullptr);
    for (const char *anahtar : {"kasa_kdv_orani", "satis_stok_miktar", "dusuk_stok_limiti"})
        r[anahtar] = u.value(anahtar, Json(nullptr));
    r["satisa_acik"] = u.value("satisa_acik", true);
    r["fiyat_tanimli"] = fiyatli;
    r["tartilarak_satilir"] = u.value("weighted", false);
    r["is_favori"] = u.value("fav", false);
    return r;
}

// The stock the till can sell: its own share, but no more than the main stock. With a main stock
// of 10, a share of 4 gives 4, a share of 25 gives 10, and no share gives 10.
double etkinStok(const Json &r) {
    const double ana = r["ana_stok"].get<double>();
    const std::optional<double> kasa = alanSayisi(r, "satis_stok_miktar");
    return kasa ? std::min(*kasa, ana) : ana;
}

// The limit itself counts as low: a stock of 5 with a limit of 5 is low. Closed products and those
// without a limit are not.
bool dusuk(const Json &r) {
    const std::optional<double> limit = alanSayisi(r, "dusuk_stok_limiti");
    return r["satisa_acik"].get<bool>() && limit && etkinStok(r) <= *limit;
}

// An empty or unknown status lets every row through. "stokta" goes by the till's stock, so a share
// of 0 fails it even when the main stock is 10.
bool durumaUyar(const Json &r, const QString &durum) {
    const bool acik = r["satisa_acik"].get<bool>();
    if (durum == u"acik")
        return acik;
    if (durum == u"kapali")
        return !acik;
    if (durum == u"fiyatsiz")
        return !r["fiyat_tanimli"].get<bool>();
    if (durum == u"dusuk")
        return dusuk(r);
    if (durum == u"stokta")
        return etkinStok(r) > 0;
    return true;
}

// Text that is no integer, or one too large for int, gives the default; liste() then brings the
// value into range.
int sorguSayisi(const DemoIstek &istek, const QString &ad, int varsayilan) {
    bool tamam = false;
    const int n = istek.sorguDegeri(ad).trimmed().toInt(&tamam);
    return tamam ? n : varsayilan;
}

DemoYanit liste(DemoSunucu &s, const DemoIstek &istek) {
    const QString q = istek.sorguDegeri(QStringLiteral("q")).trimmed();
    const QString durum = istek.sorguDegeri(QStringLiteral("durum")).trimmed();
    // These counters cover the whole catalogue, whatever the search and status. The answer's outer
    // "toplam" counts the rows left after both filters.
    Json kpi{{"toplam", 0}, {"acik", 0}, {"acilacak", 0}, {"fiyatsiz_acik", 0}, {"dusuk", 0}};
    Json secilen = Json::array();
    for (const Json &u : urunler(s)) {
        Json r = satir(u);
        const bool acik = r["satisa_acik"].get<bool>();
        kpi["toplam"] = kpi["toplam"].get<int>() + 1;
        // Each product falls into one of the two, so "acik" and "acilacak" add up to "toplam".
        kpi[acik ? "acik" : "acilacak"] = kpi[acik ? "acik" : "acilacak"].get<int>() + 1;
        if (acik && !r["fiyat_tanimli"].get<bool>())
            kpi["fiyatsiz_acik"] = kpi["fiyatsiz_acik"].get<int>() + 1;
        if (dusuk(r))
            kpi["dusuk"] = kpi["dusuk"].get<int>() + 1;
        // The filters come after the counters; moving them up would make the figures change with
        // the search.
        if (!durumaUyar(r, durum))
            continue;
        if (!q.isEmpty()) {
            // The search sees the name, the code, the main barcode and the extra barcodes as one
            // text, parted by spaces.
            QString aranan = metin(r["ad"]) + u' ' + metin(r["kod"]) + u' ' + metin(r["barkod"]);
            for (const Json &b : u.value("barcodes", Json::array()))
                aranan += u' ' + metin(b);
            if (!eslesir(aranan, q))
                continue;
        }
        secilen.push_back(std::move(r));
    }
    const int adet = std::clamp(sorguSayisi(istek, QStringLiteral("adet"), 100), 1, kSayfaEnFazla);
    const int toplam = int(secilen.size());
    // Rounds up: 101 rows at 50 a page give (101 + 49) / 50 = 3 pages. An empty result still has
    // one page, which keeps the range of the clamp below valid.
    const int sayfaSayisi = std::max(1, (toplam + adet - 1) / adet);
    // A page past the end shows the last one, and 0 or a negative number the first.
    const int sayfa = std::clamp(sorguSayisi(istek, QStringLiteral("sayfa"), 1), 1, sayfaSayisi);
    Json items = Json::array();
    for (int i = (sayfa - 1) * adet; i < std::min(toplam, sayfa * adet); ++i)
        items.push_back(secilen[size_t(i)]);
    return zarfBasari(Json{{"items", std::move(items)},
                           {"sayfa", sayfa},
                           {"sayfa_boyutu", adet},
                           {"toplam", toplam},
                           {"kpi", std::move(kpi)}});
}

DemoYanit satisaAc(DemoSunucu &s, const DemoIstek &istek) {
    const Json ids = istek.alan("ids");
    const Json acikAlani = istek.alan("acik");
    if (!ids.is_array() || ids.empty())
        return zarfHata(422, QStringLiteral("Ürün seçilmedi."));
    // Text such as "1" is refused here, although bayrak() could read it.
    if (!acikAlani.is_boolean() && !acikAlani.is_number())
        return zarfHata(422, QStringLiteral("Satış durumu belirtilmedi."));
    const bool acik = bayrak(acikAlani, false);
    Json atlanan = Json::array();
    Json bulunamayan = Json::array();
    int acilan = 0;
    int kapatilan = 0;
    QSet<qint64> gorulen;
    // Each id is settled by itself: one that is unknown or lacks a price is reported in its own
    // list and does not stop the others, so a success answer may cover only part of the request.
    for (const Json &v : ids) {
        const std::optional<qint64> id = kimlik(v);
        if (!id) {
            bulunamayan.push_back(v);
            continue;
        }
        // An id sent twice is handled and counted once, also when it comes as 12 and as "12".
        if (gorulen.contains(*id))
            continue;
        gorulen.insert(*id);
        Json *u = bul(s, *id);
        if (!u) {
            bulunamayan.push_back(*id);
            continue;
        }
        // Only opening needs a price; a product without one can still be closed.
        if (acik && !u->value("fiyat_tanimli", true)) {
            atlanan.push_back(*id);
            continue;
        }
        // A product already in the wanted state keeps its version, so the till need not fetch it
        // again, but it is still counted below.
        if (u->value("satisa_acik", true) != acik) {
            (*u)["satisa_acik"] = acik;
            surumVer(s, *u);
        }
        ++(acik ? acilan : kapatilan);
    }
    return zarfBasari(Json{{"acilan", acilan},
                           {"kapatilan", kapatilan},
                           {"atlanan_fiyatsiz", std::move(atlanan)},
                           {"bulunamayan", std::move(bulunamayan)}});
}

// Finds the product that "stok_kart_id" names and leaves it in u. With no refusal returned, u is
// not null and points into the catalogue.
std::optional<DemoYanit> urunYok(const DemoIstek &istek, Json *&u, DemoSunucu &s) {
    const std::optional<qint64> id = kimlik(istek.alan("stok_kart_id"));
    u = id ? bul(s, *id) : nullptr;
    if (!u)
        return zarfHata(404, QStringLiteral("Ürün bulunamadı."), Json{{"code", "URUN_YOK"}});
    return std::nullopt;
}

// The favourite mark and its place: a new favourite goes last among the favourites.
void favoriYap(DemoSunucu &s, Json &u, bool fav) {
    // Marking a favourite again keeps its place. The version is left to the caller.
    if (fav == u.value("fav", false))
        return;
    u["fav"] = fav;
    if (fav) {
        // One above the highest place in use, so gaps stay: after places 1, 2 and 5 comes 6. The
        // first favourite gets 1.
        qint64 son = 0;
        for (const Json &d : urunler(s))
            if (d.value("fav", false))
                son = std::max<qint64>(son, d.value("fav_sira", Json(0)).get<qint64>());
        u["fav_sira"] = son + 1;
    } else {
        u.erase("fav_sira");
    }
}

// The till fields of one product; every value is checked before anything changes.
DemoYanit alan(DemoSunucu &s, const DemoIstek &istek) {
    Json *u = nullptr;
    if (std::optional<DemoYanit> red = urunYok(istek, u, s))
        return *red;
    // Edits go to a copy that replaces the product only after the last check, so a refusal halfway
    // through the fields leaves the catalogue as it was.
    Json yeni = *u;
    // Only fields present in the body are touched; keys with no branch below, "stok_kart_id" among
    // them, are passed over.
    for (auto it = istek.govdeJson.begin(); it != istek.govdeJson.end(); ++it) {
        const std::string &k = it.key();
        const Json &v = it.value();
        if (k == "kasa_fiyati") {
            if (bosMu(v)) {
                // The old "price" stays in the product; only the flag goes. The product may remain
                // open, and liste() then counts it under "fiyatsiz_acik".
                yeni["fiyat_tanimli"] = false;
                continue;
            }
            const std::optional<double> p = sayiOku(v);
            if (!p || *p < 0)
                return zarfHata(422, QStringLiteral("Fiyat geçerli bir sayı olmalı."));
            yeni["price"] = kasa::yuvarla(*p);
            yeni["fiyat_tanimli"] = true;
        } else if (k == "kasa_kdv_orani" || k == "satis_stok_miktar" || k == "dusuk_stok_limiti") {
            if (bosMu(v)) {
                // Removing the key, rather than storing 0, matters: a share or limit of 0 is a
                // real value, and so is a VAT rate of 0.
                yeni.erase(k);
                continue;
            }
            const std::optional<double> d = sayiOku(v);
            if (!d || *d < 0 || (k == "kasa_kdv_orani" && *d > 100))
                return zarfHata(422, QStringLiteral("Geçersiz değer: ") + QString::fromStdString(k));
            // Stored as a number even when it came as text, so "12,5" is kept as 12.5.
            yeni[k] = *d;
        } else if (k == "satis_birim") {
            // Blank text, or a value that is not text, removes the till's own unit.
            const QString birim = metin(v).trimmed();
            if (birim.isEmpty())
                yeni.erase("sale_unit");
            else
                yeni["sale_unit"] = birim.toStdString();
        } else if (k == "tartilarak_satilir") {
            yeni["weighted"] = bayrak(v, false);
        }
    }
    // The till sells with its own VAT rate when one is set, else with the card's.
    if (!yeni.contains("kart_kdv"))
        yeni["kart_kdv"] = u->value("kdv", Json(20));
    // Worked out after the loop, which may have set or removed the till rate. With a card rate of
    // 10 and a till rate of 20, "kdv" is 20 and "kart_kdv" keeps 10; once the till rate is
    // cleared, "kdv" is 10 again.
    const Json kdv = yeni.contains("kasa_kdv_orani") ? yeni["kasa_kdv_orani"] : yeni["kart_kdv"];
    yeni["kdv"] = kdv;
    const Json durum = istek.alan("durum");
    // Only a true value acts, and it opens the product. A false one leaves the sale state alone;
    // closing goes through satisaAc().
    if (!durum.is_null() && bayrak(durum, false)) {
        // Looks at the edited copy, so a price sent in the same request is enough to open the
        // product.
        if (!yeni.value("fiyat_tanimli", true))
            return zarfHata(422, QStringLiteral("Satışa açmak için kasa fiyatı girin."));
        yeni["satisa_acik"] = true;
    }
    const Json favori = istek.alan("is_favori");
    *u = std::move(yeni);
    // Has to follow the replacement above: the mark is written to the product in the catalogue,
    // and the copy would overwrite it.
    if (!favori.is_null())
        favoriYap(s, *u, bayrak(favori, false));
    // One save takes one new version, however many fields it changed, the favourite mark included.
    surumVer(s, *u);
    return zarfBasari(Json{{"stok_kart_id", u->value("id", Json(0))}}, QStringLiteral("Kaydedildi."));
}

// The product to leave out is recognised by its address, so haric must refer to the element in the
// catalogue; with a copy, the product's own barcode would count as taken.
bool barkodKullaniliyor(DemoSunucu &s, const QString &barkod, const Json &haric) {
    for (const Json &d : urunler(s)) {
        if (&d == &haric)
            continue;
        if (metin(d.value("barcode", Json(""))) == barkod)
            return true;
        for (const Json &b : d.value("barcodes", Json::array()))
            if (metin(b) == barkod)
                return true;
    }
    return false;
}

// A free in-store barcode: "20", ten digits and the EAN-13 check digit.
QString otomatikBarkod(DemoSunucu &s, const Json &urun) {
    // Draws again until no other product has the code. The check digit uses the same weights as
    // ean13KontrolRakami(): 200000000001 sums to 2 + 3 = 5, so 5 is added.
    for (;;) {
        QString b = QStringLiteral("20");
        for (int i = 0; i < 10; ++i)
            b += QChar(u'0' + QRandomGenerator::global()->bounded(10));
        int toplam = 0;
        for (int i = 0; i < 12; ++i)
            toplam += (b[i].unicode() - u'0') * (i % 2 ? 3 : 1);
        b += QChar(u'0' + (10 - toplam % 10) % 10);
        if (!barkodKullaniliyor(s, b, urun))
            return b;
    }
}

DemoYanit barkod(DemoSunucu &s, const DemoIstek &istek) {
    Json *u = nullptr;
    if (std::optional<DemoYanit> red = urunYok(istek, u, s))
        return *red;
    QString yeni;
    // A request for an automatic barcode wins over a "barkod" sent with it.
    if (bayrak(istek.alan("otomatik"), false)) {
        yeni = otomatikBarkod(s, *u);
    } else {
        const Json b = istek.alan("barkod");
        if (!b.is_null() && !b.is_string())
            return zarfHata(422, QStringLiteral("Barkod metin olmalı."));
        yeni = metin(b).trimmed();
        if (yeni.size() > 64)
            return zarfHata(422, QStringLiteral("Barkod çok uzun."));
        // An empty barcode clears the field and skips this check, since any number of products may
        // go without one.
        if (!yeni.isEmpty() && barkodKullaniliyor(s, yeni, *u))
            return zarfHata(409, QStringLiteral("Bu barkod başka bir üründe kayıtlı."),
                            Json{{"code", "BARKOD_VAR"}});
    }
    (*u)["barcode"] = yeni.toStdString();
    surumVer(s, *u);
    return zarfBasari(Json{{"barkod", yeni.toStdString()}}, QStringLiteral("Barkod kaydedildi."));
}

// The whole list of favourites in the wanted order: those named, in that order, and no others.
DemoYanit favoriler(DemoSunucu &s, const DemoIstek &istek) {
    const Json ids = istek.alan("ids");
    if (!ids.is_array())
        return zarfHata(422, QStringLiteral("Favori ürünler bir liste olmalı."));
    QList<qint64> sira;
    // The whole list is read before any product changes, so an unreadable id refuses it with
    // nothing altered. Unknown ids are dropped and a repeated one keeps its first place: 7, 3, 7
    // and an unknown 99 leave 7 and 3.
    for (const Json &v : ids) {
        const std::optional<qint64> id = kimlik(v);
        if (!id)
            return zarfHata(422, QStringLiteral("Favori ürünler bir liste olmalı."));
        if (!sira.contains(*id) && bul(s, *id))
            sira.append(*id);
    }
    // Goes through all products, not just the named ones, because a favourite missing from the
    // list must lose its mark. In the example 7 gets place 1 and 3 gets place 2.
    for (Json &u : urunler(s)) {
        const qsizetype yer = sira.indexOf(u.value("id", Json(0)).get<qint64>());
        const bool fav = yer >= 0;
        const Json eskiSira = u.value("fav_sira", Json(nullptr));
        // A product whose mark and place are already right gets no new version; for one that is
        // not a favourite the place does not matter.
        if (fav == u.value("fav", false) && (!fav || eskiSira == Json(yer + 1)))
            continue;
        u["fav"] = fav;
        if (fav)
            u["fav_sira"] = yer + 1;
        else
            u.erase("fav_sira");
        surumVer(s, u);
    }
    // Starts as an array so that an empty list is stored as [] and not as null. It holds the ids
    // that were kept, not the list as sent.
    Json kayit = Json::array();
    for (const qint64 id : sira)
        kayit.push_back(id);
    s.veri().belge(QStringLiteral("kasa/favoriler")) = kayit;
    return zarfBasari(Json{{"favori_sayisi", sira.size()}}, QStringLiteral("Favoriler kaydedildi."));
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    // Captured by value in the handlers, so the server has to outlive them.
    DemoSunucu *s = &sunucu;
    sunucu.yol("GET", "/kasa/urun-yonetimi",
               kasaYetkili(KasaHakki::yonetim, [s](const DemoIstek &istek) { return liste(*s, istek); }));
    // The right is wrapped around the once-only rule, so a repeated request must hold the right
    // too before it gets the recorded answer.
    sunucu.yol("POST", "/kasa/urun-yonetimi/satisa-ac",
               kasaYetkili(KasaHakki::yonetim,
                           tekrarsiz(s, QStringLiteral("satisa_ac"),
                                     [s](const DemoIstek &istek) { return satisaAc(*s, istek); })));
    sunucu.yol(
        "POST", "/kasa/urun-yonetimi/alan",
        kasaYetkili(KasaHakki::yonetim, tekrarsiz(s, QStringLiteral("alan"),
                                                  [s](const DemoIstek &istek) { return alan(*s, istek); })));
    // Runs on each arrival, as the request id is not read here; asking twice for an automatic
    // barcode draws twice.
    sunucu.yol("POST", "/kasa/urun-yonetimi/barkod",
               kasaYetkili(KasaHakki::yonetim, [s](const DemoIstek &istek) { return barkod(*s, istek); }));
    // Needs no request id: sending the same list again finds the marks and places as wanted and
    // stamps nothing.
    sunucu.yol("POST", "/kasa/urun-yonetimi/favoriler",
               kasaYetkili(KasaHakki::yonetim, [s](const DemoIstek &istek) { return favoriler(*s, istek); }));
}

} // namespace tarvix::demo::kasa_urun_yonetimi
