/*
 * Reads the cafe menu from JSON into plain structs and answers lookups on it. KafeMenu::json is
 * the entry point: it reads the category and product lists, each item through its type's own json,
 * and then sorts both. A product reads its variants and options the same way but keeps them in the
 * order received. The readers accept Turkish and English key names, while the toJson methods of
 * variants and options write the Turkish ones. The lookups return copies and rely on the sorting
 * done at load.
 */
#include "app/ekranlar/kafe/kafe_menu.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

#include <algorithm>

namespace tarvix {

namespace {

// The first present list among the keys, its map items read by oku.
template <class T> QList<T> menuListesi(const Json &m, KfAnahtarlar anahtarlar) {
    // A key that is null counts as absent and the next one is tried, but an empty list counts as
    // present: with "urunler": [] the result is empty even if "products" has items.
    QList<T> sonuc;
    for (const std::string_view a : anahtarlar) {
        const Json &v = azAlan(m, a);
        if (v.is_null())
            continue;
        for (const Json &e : ksL(v))
            sonuc.append(T::json(e));
        return sonuc;
    }
    return sonuc;
}

// The id breaks ties, so items sharing a sira keep a fixed order whatever order they arrived in.
// Given sira/id pairs 2/5, 1/9 and 1/4, the ids come out as 4, 9, 5.
template <class T> void menuSirasi(QList<T> &liste) {
    std::stable_sort(liste.begin(), liste.end(),
                     [](const T &a, const T &b) { return a.sira != b.sira ? a.sira < b.sira : a.id < b.id; });
}

} // namespace

// The text is compared after ksAramaAnahtari, so a new word must be added in the form that
// function returns. Unknown or empty text falls back to stoksuz.
KafeStokTipi kafeStokTipiOku(const Json &v) {
    const QString k = ksAramaAnahtari(ksS(v));
    if (k == u"direct_stock" || k == u"direkt" || k == u"stok")
        return KafeStokTipi::direkt;
    if (k == u"recipe" || k == u"recete")
        return KafeStokTipi::recete;
    return KafeStokTipi::stoksuz;
}

// The words for direkt and recete are ones kafeStokTipiOku matches, and "stoksuz" reaches its
// fallback, so changing a word here means changing the reader too.
QString kafeStokTipiKelimesi(KafeStokTipi tip) {
    switch (tip) {
    case KafeStokTipi::direkt:
        return QStringLiteral("direkt");
    case KafeStokTipi::recete:
        return QStringLiteral("recete");
    case KafeStokTipi::stoksuz:
        break;
    }
    return QStringLiteral("stoksuz");
}

// Text for the screen only; kafeStokTipiOku has no match for these labels, so they must not be
// stored in place of the words above.
QString kafeStokTipiEtiketi(KafeStokTipi tip) {
    switch (tip) {
    case KafeStokTipi::direkt:
        return QStringLiteral("Stoklu ürün");
    case KafeStokTipi::recete:
        return QStringLiteral("Reçeteli");
    case KafeStokTipi::stoksuz:
        break;
    }
    return QStringLiteral("Stoksuz");
}

KafeVaryant KafeVaryant::json(const Json &m) {
    KafeVaryant v;
    v.id = kfTam(m, {"id"});
    v.grup = kfMetin(m, {"grup", "variant_group"});
    v.ad = kfMetin(m, {"ad", "variant_name", "name"});
    v.fiyatFarki = kfSayi(m, {"fiyat_farki", "price_delta", "price_difference"});
    v.varsayilan = kfBayrak(m, {"varsayilan", "is_default"});
    // A missing flag means active, so data that doesn't send it keeps its variants on offer.
    v.aktif = kfBayrak(m, {"aktif", "is_active"}, true);
    v.sira = kfTam(m, {"sira", "sort_order"});
    return v;
}

Json KafeVaryant::toJson() const {
    Json j = Json::object();
    // An unsaved variant is written without an id, rather than with 0 as if that were a real one.
    // sira is likewise left out unless it is above 0.
    if (id > 0)
        j["id"] = id;
    j["grup"] = grup.toStdString();
    j["ad"] = ad.toStdString();
    j["fiyat_farki"] = fiyatFarki;
    j["varsayilan"] = varsayilan;
    j["aktif"] = aktif;
    if (sira > 0)
        j["sira"] = sira;
    return j;
}

KafeOpsiyon KafeOpsiyon::json(const Json &m) {
    KafeOpsiyon o;
    o.id = kfTam(m, {"id"});
    o.grup = kfMetin(m, {"grup", "option_group"});
    o.ad = kfMetin(m, {"ad", "option_name", "name"});
    o.fiyatFarki = kfSayi(m, {"fiyat_farki", "price_delta", "price_difference"});
    // Clamped as 64-bit before narrowing to int, so a huge number can't wrap around: 0 becomes 1,
    // 50 becomes 20, and a missing value is 1.
    o.azamiSecim = int(std::clamp<qint64>(kfTam(m, {"azami_secim", "en_fazla", "max_select"}, 1), 1, 20));
    o.aktif = kfBayrak(m, {"aktif", "is_active"}, true);
    o.sira = kfTam(m, {"sira", "sort_order"});
    o.stokKartId = kfTam(m, {"stok_kart_id", "linked_stock_product_id"});
    // A missing quantity leaves stokMiktar unset, which keeps it distinct from a stored 0.
    const Json miktar = ksIlk(m, {"stok_miktar", "linked_stock_quantity"});
    if (!miktar.is_null())
        o.stokMiktar = ksDn(miktar);
    o.stokBirim = kfMetin(m, {"stok_birim", "linked_stock_unit"});
    return o;
}

Json KafeOpsiyon::toJson() const {
    Json j = Json::object();
    if (id > 0)
        j["id"] = id;
    j["grup"] = grup.toStdString();
    j["ad"] = ad.toStdString();
    j["fiyat_farki"] = fiyatFarki;
    // Clamped again because the field is public and may have been changed since reading.
    j["azami_secim"] = std::clamp(azamiSecim, 1, 20);
    j["aktif"] = aktif;
    if (sira > 0)
        j["sira"] = sira;
    // Quantity and unit describe the linked stock card, so without a card neither is written, even
    // if they are filled in.
    if (stokKartId > 0) {
        j["stok_kart_id"] = stokKartId;
        if (stokMiktar)
            j["stok_miktar"] = *stokMiktar;
        j["stok_birim"] = stokBirim.toStdString();
    }
    return j;
}

KafeKategori KafeKategori::json(const Json &m) {
    KafeKategori k;
    k.id = kfTam(m, {"id"});
    k.ad = kfMetin(m, {"ad", "name"});
    k.sira = kfTam(m, {"sira", "sort_order"});
    k.istasyon = kafeIstasyonOku(ksIlk(m, {"istasyon", "prep_target", "preparation_station"}));
    k.aktif = kfBayrak(m, {"aktif", "is_active", "active"}, true);
    k.qrGoster = kfBayrak(m, {"qr_goster", "show_on_qr_menu"}, true);
    return k;
}

// Variants and options that are switched off don't count, so a product with only inactive ones
// reports false.
bool KafeUrun::secenekli() const {
    return std::any_of(varyantlar.begin(), varyantlar.end(), [](const KafeVaryant &v) { return v.aktif; }) ||
           std::any_of(opsiyonlar.begin(), opsiyonlar.end(), [](const KafeOpsiyon &o) { return o.aktif; });
}

KafeUrun KafeUrun::json(const Json &m) {
    KafeUrun u;
    u.id = kfTam(m, {"id"});
    u.kategoriId = kfTam(m, {"kategori_id", "category_id"});
    u.ad = kfMetin(m, {"ad", "name"});
    u.aciklama = kfMetin(m, {"aciklama", "description"});
    u.fiyat = kfSayi(m, {"fiyat", "price"});
    const Json indirimli = ksIlk(m, {"indirimli_fiyat", "discount_price", "discounted_price"});
    // A discount of 0 or less is treated as none; otherwise it would become the sale price below.
    if (const std::optional<double> d = ksDn(indirimli); d && *d > 0)
        u.indirimliFiyat = d;
    const std::optional<double> satis = ksDn(azAlan(m, "satis_fiyati"));
    // A given satis_fiyati wins, even when 0; then the discount, then the list price. With fiyat
    // 100 and a discount of 80 the product sells at 80, and with satis_fiyati 90 as well it sells
    // at 90. This needs both prices read first.
    u.satisFiyati = satis ? *satis : u.indirimliFiyat.value_or(u.fiyat);
    u.kdv = kfSayi(m, {"kdv", "kdv_orani", "vat_rate", "tax_rate"}, 10);
    u.istasyon = kafeIstasyonOku(ksIlk(m, {"istasyon", "preparation_station", "prep_target"}));
    u.varyantlar = menuListesi<KafeVaryant>(m, {"varyantlar", "variants"});
    u.opsiyonlar = menuListesi<KafeOpsiyon>(m, {"opsiyonlar", "options"});
    const Json &alerjen = azAlan(m, "alerjenler");
    // The English key is used only when alerjenler is null; an empty list there stands as "no
    // allergens".
    u.alerjenler = kfMetinler(alerjen.is_null() ? azAlan(m, "allergens") : alerjen);
    u.gorsel = kfGorsel(ksIlk(m, {"gorsel", "image_url", "image"}));
    u.aktif = kfBayrak(m, {"aktif", "is_active", "active"}, true);
    u.qrGoster = kfBayrak(m, {"qr_goster", "show_on_qr_menu"}, true);
    u.sira = kfTam(m, {"sira", "sort_order"});
    u.stokTipi = kafeStokTipiOku(ksIlk(m, {"tip", "stok_tipi", "product_type"}));
    u.stokKartId = kfTam(m, {"stok_kart_id", "stock_card_id", "stock_product_id"});
    u.receteBilesenSayisi = kfTam(m, {"recete_bilesen_sayisi"});
    return u;
}

std::optional<KafeKategori> KafeMenu::kategori(qint64 id) const {
    for (const KafeKategori &k : kategoriler)
        if (k.id == id)
            return k;
    return std::nullopt;
}

// Inactive products are included here, unlike in satistakiler.
QList<KafeUrun> KafeMenu::kategorideki(qint64 kategoriId) const {
    if (kategoriId == 0)
        return urunler;
    QList<KafeUrun> sonuc;
    for (const KafeUrun &u : urunler)
        if (u.kategoriId == kategoriId)
            sonuc.append(u);
    return sonuc;
}

QList<KafeUrun> KafeMenu::satistakiler(const QString &arama, qint64 kategoriId) const {
    const QString anahtar = ksAramaAnahtari(arama);
    QList<KafeUrun> sonuc;
    for (const KafeUrun &u : urunler) {
        if (!u.aktif)
            continue;
        // The test is on the search key, not the raw text, so a text that reduces to an empty key
        // filters by category like no search at all. With a key, kategoriId is ignored.
        if (!anahtar.isEmpty() ? ksAramaAnahtari(u.ad).contains(anahtar)
                               : (kategoriId == 0 || u.kategoriId == kategoriId))
            sonuc.append(u);
    }
    return sonuc;
}

KafeMenu KafeMenu::json(const Json &veri) {
    KafeMenu m;
    m.kategoriler = menuListesi<KafeKategori>(veri, {"kategoriler", "categories"});
    m.urunler = menuListesi<KafeUrun>(veri, {"urunler", "products", "items"});
    // Sorted once here; kategorideki and satistakiler only filter, so their results keep this
    // order.
    menuSirasi(m.kategoriler);
    menuSirasi(m.urunler);
    return m;
}

} // namespace tarvix
