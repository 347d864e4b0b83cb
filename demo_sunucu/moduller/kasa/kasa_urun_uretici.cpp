/*
 * Fills a catalogue up to a wanted size with made-up products. katalogUret() keeps the rows it
 * finds, continues after their highest id, and draws each new row from the tables of kinds, brands
 * and sizes. The random generator is seeded with the wanted size, so the same start and size give
 * the same rows; the order of the tables and of the draws is part of that result.
 * ean13KontrolRakami() completes each barcode.
 */
#include "demo_sunucu/moduller/kasa/kasa_urun_uretici.h"

#include <QRandomGenerator>

#include <array>
#include <cmath>
#include <string>

namespace tarvix::demo::kasa_urunler {

namespace {

struct Tur {
    const char *ad;
    int kategoriId; // the demo's categories (veri/kasa/urunler.json)
    const char *kategori;
    const char *birim;
    // Sold by weight: such a product gets no pack size in its name, and its stock may be a
    // fraction.
    bool tartili;
    double kdv;
    double fiyat; // a typical price, before the spread
};

// Rows are picked by index, so adding, removing or moving one changes what a given size generates.
// The same holds for the brands and sizes below.
constexpr std::array kTurler{
    Tur{"Tam Yağlı Süt", 2, "Süt ve Kahvaltılık", "Adet", false, 1, 32},
    Tur{"Beyaz Peynir", 2, "Süt ve Kahvaltılık", "Adet", false, 1, 145},
    Tur{"Kaşar Peyniri", 2, "Süt ve Kahvaltılık", "Adet", false, 1, 180},
    Tur{"Süzme Yoğurt", 2, "Süt ve Kahvaltılık", "Adet", false, 1, 65},
    Tur{"Tereyağı", 2, "Süt ve Kahvaltılık", "Adet", false, 1, 210},
    Tur{"Ayran", 5, "İçecek", "Adet", false, 1, 15},
    Tur{"Maden Suyu", 5, "İçecek", "Adet", false, 10, 12},
    Tur{"Meyve Suyu", 5, "İçecek", "Adet", false, 10, 45},
    Tur{"Gazoz", 5, "İçecek", "Adet", false, 10, 25},
    Tur{"Siyah Çay", 5, "İçecek", "Paket", false, 10, 190},
    Tur{"Türk Kahvesi", 5, "İçecek", "Paket", false, 10, 95},
    Tur{"Makarna", 4, "Temel Gıda", "Paket", false, 1, 22},
    Tur{"Baldo Pirinç", 4, "Temel Gıda", "Paket", false, 1, 85},
    Tur{"Kırmızı Mercimek", 4, "Temel Gıda", "Paket", false, 1, 60},
    Tur{"Toz Şeker", 4, "Temel Gıda", "Paket", false, 1, 48},
    Tur{"Ayçiçek Yağı", 4, "Temel Gıda", "Adet", false, 1, 160},
    Tur{"Zeytinyağı", 4, "Temel Gıda", "Adet", false, 1, 420},
    Tur{"Domates Salçası", 4, "Temel Gıda", "Adet", false, 1, 70},
    Tur{"Bisküvi", 6, "Atıştırmalık", "Adet", false, 10, 18},
    Tur{"Sütlü Çikolata", 6, "Atıştırmalık", "Adet", false, 10, 35},
    Tur{"Fındıklı Gofret", 6, "Atıştırmalık", "Adet", false, 10, 12},
    Tur{"Patates Cipsi", 6, "Atıştırmalık", "Adet", false, 10, 40},
    Tur{"Kavrulmuş Fıstık", 6, "Atıştırmalık", "kg", true, 1, 380},
    Tur{"Dana Kıyma", 7, "Et ve Tavuk", "kg", true, 1, 520},
    Tur{"Tavuk Göğsü", 7, "Et ve Tavuk", "kg", true, 1, 210},
    Tur{"Kangal Sucuk", 7, "Et ve Tavuk", "Adet", false, 1, 240},
    Tur{"Köy Ekmeği", 3, "Fırın", "Adet", false, 1, 20},
    Tur{"Simit", 3, "Fırın", "Adet", false, 1, 12},
    Tur{"Domates", 1, "Meyve ve Sebze", "kg", true, 1, 35},
    Tur{"Salatalık", 1, "Meyve ve Sebze", "kg", true, 1, 30},
    Tur{"Çarliston Biber", 1, "Meyve ve Sebze", "kg", true, 1, 55},
    Tur{"Çamaşır Deterjanı", 8, "Temizlik", "Adet", false, 20, 260},
    Tur{"Bulaşık Deterjanı", 8, "Temizlik", "Adet", false, 20, 75},
    Tur{"Yüzey Temizleyici", 8, "Temizlik", "Adet", false, 20, 55},
    Tur{"Şampuan", 9, "Kişisel Bakım", "Adet", false, 20, 110},
    Tur{"Diş Macunu", 9, "Kişisel Bakım", "Adet", false, 20, 65},
    Tur{"Sıvı Sabun", 9, "Kişisel Bakım", "Adet", false, 20, 50},
};

constexpr std::array kMarkalar{"Pınar",  "Sütaş",   "Ülker",   "Eti",     "Torku", "Şölen",
                               "Yörsan", "Tukaş",   "Tat",     "Çaykur",  "Doğuş", "Öncü",
                               "Tariş",  "Kızılay", "Uludağ",  "Güneşli", "Yayla", "Bağdat",
                               "Koska",  "Efe",     "Akdeniz", "Anadolu", "Ege",   "Karadeniz"};
constexpr std::array kOlculer{"200 g", "500 g", "1 kg",  "5 kg",  "330 ml",
                              "1 L",   "2,5 L", "750 g", "12'li", "6'lı"};

} // namespace

// Digits at even indexes weigh 1 and those at odd indexes 3; the result lifts the sum to a
// multiple of ten. For 869100000001 the sum is 17 + 24 = 41, so the digit is 9. The outer
// remainder turns 10 into 0. The characters must be decimal digits, as they are not checked.
int ean13KontrolRakami(const std::string &onIkiRakam) {
    int toplam = 0;
    for (size_t i = 0; i < 12 && i < onIkiRakam.size(); ++i)
        toplam += (onIkiRakam[i] - '0') * (i % 2 ? 3 : 1);
    return (10 - toplam % 10) % 10;
}

void katalogUret(Json &katalog, int adet) {
    if (!katalog.is_object())
        katalog = Json::object();
    Json &urunler = katalog["urunler"];
    if (!urunler.is_array())
        urunler = Json::array();
    const qint64 surum =
        katalog.value("surum", Json(0)).is_number_integer() ? katalog["surum"].get<qint64>() : 0;
    qint64 id = 0;
    for (const Json &u : urunler)
        if (u.value("id", Json(0)).is_number_integer())
            id = std::max(id, u["id"].get<qint64>());
    QRandomGenerator r{quint32(adet)};
    // The size is a total, not a number to add: 30 existing products and a size of 100 give 70 new
    // ones, and a catalogue already that large gets none.
    for (int i = int(urunler.size()); i < adet; ++i) {
        ++id;
        const Tur &t = kTurler[r.bounded(int(kTurler.size()))];
        const char *marka = kMarkalar[r.bounded(int(kMarkalar.size()))];
        std::string ad = std::string(marka) + ' ' + t.ad;
        // The size is drawn only for products sold by the piece, so a weighed one uses one draw
        // fewer and shifts the draws after it.
        if (!t.tartili)
            ad += std::string(" ") + kOlculer[r.bounded(int(kOlculer.size()))];
        // 869 is Turkey's prefix; the id keeps the barcodes apart.
        std::string barkod = "869" + std::to_string(100000000 + id).substr(0, 9);
        // Product 12 has the twelve digits 869100000012 at this point; the check digit makes the
        // thirteenth.
        barkod += char('0' + ean13KontrolRakami(barkod));
        // The typical price times a factor from 0.6 to just under 1.4, rounded to a tenth, less
        // 0.1. A typical 32 at factor 1.0 becomes 31.9.
        const double fiyat = std::round(t.fiyat * (0.6 + r.bounded(0.8)) * 10.0) / 10.0 - 0.1;
        // Weighed stock lies between 0 and 80 with three decimals, piece stock is a whole number
        // from 0 to 239. The row takes the catalogue's version, at least 1, and the catalogue's
        // own version is not raised.
        Json u{
            {"id", id},
            {"title", ad},
            {"barcode", barkod},
            {"price", fiyat},
            {"fiyat_tanimli", true},
            {"kdv", t.kdv},
            {"stock", t.tartili ? std::round(r.bounded(80.0) * 1000.0) / 1000.0 : double(r.bounded(0, 240))},
            {"unit", t.birim},
            {"weighted", t.tartili},
            {"fav", false},
            {"satisa_acik", true},
            {"kategori", t.kategori},
            {"kategori_id", t.kategoriId},
            {"_surum", std::max<qint64>(1, surum)}};
        urunler.push_back(std::move(u));
    }
}

} // namespace tarvix::demo::kasa_urunler
