// The quote catalogue and the line pictures of the stand-in: about 300 products and services made
// from brands and bases with a fixed seed (prices in TRY, USD and EUR), searched with the
// warehouse's cards (through DemoStok) by GET "/teklif/katalog/ara"; the pictures uploaded to a
// line are kept in memory and, like the cards' automatic pictures, served from the stand-in's own
// address under "/demo/teklif-gorsel/", so a line carries only a relative path.
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_stok.h"
#include "demo_sunucu/moduller/arama_katlama.h"
#include "demo_sunucu/moduller/teklif/teklif_ic.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <array>
#include <cmath>
#include <random>

namespace tarvix::demo::teklif {

namespace {

// The limit holds for each source on its own, so one answer carries at most 50 catalogue entries
// and 50 stock cards.
constexpr int kEnFazla = 50;

// One base the generated products are made from. hizmet decides more than a label: it puts the
// brand behind the name, gives the code the "HZ-" prefix, leaves barcode and description empty and
// fixes the VAT at 20.
struct Taban {
    const char *ad;
    const char *kategori;
    const char *birim;
    double fiyat; // TRY
    bool hizmet;
};

// A brand's id is its position plus one, so a change of order here gives existing ids another
// name.
const std::array<const char *, 12> kMarkalar{"Anadolu",   "Ege Teknik", "Kuzey",     "Marmara Pro",
                                             "Toros",     "Yıldız",     "Karadeniz", "Boğaziçi",
                                             "Kapadokya", "Fırat",      "Mavi Ay",   "Çınar"};

// The order fixes the product ids, since every base is paired with the twelve brands in turn:
// position 1 ("Barkod Yazıcı") with brand position 1 ("Ege Teknik") becomes 1 * 12 + 1 + 1 = 14.
// An entry put in between moves the ids and the random draws of all that follow.
const std::array<Taban, 25> kTabanlar{{
    {"Raf Sistemi 5 Katlı", "Mağaza donanımı", "Set", 4850, false},
    {"Barkod Yazıcı", "Donanım", "Adet", 7420, false},
    {"El Terminali", "Donanım", "Adet", 12900, false},
    {"Termal Etiket 100x50", "Sarf malzemesi", "Rulo", 145, false},
    {"POS Terazisi", "Donanım", "Adet", 9850, false},
    {"Çelik Dolap", "Mağaza donanımı", "Adet", 6350, false},
    {"Soğutucu Teşhir Dolabı", "Mağaza donanımı", "Adet", 38500, false},
    {"Para Çekmecesi", "Donanım", "Adet", 2150, false},
    {"Fiş Yazıcı", "Donanım", "Adet", 4990, false},
    {"Dokunmatik Ekran 15\"", "Donanım", "Adet", 11200, false},
    {"Alarm Anteni", "Güvenlik", "Çift", 8700, false},
    {"Güvenlik Kamerası", "Güvenlik", "Adet", 3450, false},
    {"Ağ Anahtarı 24 Port", "Ağ", "Adet", 5600, false},
    {"Kablosuz Erişim Noktası", "Ağ", "Adet", 3150, false},
    {"Ambalaj Filmi", "Sarf malzemesi", "Rulo", 420, false},
    {"Koli 40x30x30", "Sarf malzemesi", "Paket", 310, false},
    {"Kurulum hizmeti", "Hizmet", "Saat", 950, true},
    {"Yerinde eğitim", "Hizmet", "Gün", 6500, true},
    {"Yazılım bakım desteği", "Hizmet", "Ay", 2750, true},
    {"Sunucu barındırma", "Hizmet", "Ay", 1890, true},
    {"Nakliye", "Hizmet", "Adet", 1250, true},
    {"Danışmanlık", "Hizmet", "Saat", 1800, true},
    {"Uzaktan destek", "Hizmet", "Saat", 700, true},
    {"Ağ kablolama", "Hizmet", "Metre", 85, true},
    {"Yıllık bakım sözleşmesi", "Hizmet", "Yıl", 24000, true},
}};

// Rounds to two decimals, halves away from zero.
double yuvarla(double x) {
    return std::round(x * 100.0) / 100.0;
}

// Further brands of the catalogue screen, after the twelve the generated entries carry.
const std::array<const char *, 18> kEkMarkalar{"Akdeniz", "Bilge",  "Doruk", "Efes",   "Gökçe",  "Hisar",
                                               "İnci",    "Kale",   "Lale",  "Meltem", "Nur",    "Orkide",
                                               "Poyraz",  "Rüzgar", "Sedir", "Tuna",   "Uludağ", "Zirve"};
// The top categories by the bases' own names, each with two subcategories.
const std::array<std::array<const char *, 3>, 6> kKategoriler{{{"Donanım", "Yazıcılar", "Ekranlar"},
                                                               {"Mağaza donanımı", "Raflar", "Dolaplar"},
                                                               {"Sarf malzemesi", "Etiketler", "Ambalaj"},
                                                               {"Güvenlik", "Kameralar", "Antenler"},
                                                               {"Ağ", "Anahtarlar", "Kablosuz"},
                                                               {"Hizmet", "Kurulum", "Destek"}}};

// Each top category takes three ids in a row, itself and its two subcategories, so its own is
// position * 3 + 1: "Ağ" at position 4 is 13, with 14 and 15 below it. This must match the
// numbering in katalogHazirla.
qint64 kategoriId(const char *ad) {
    for (size_t k = 0; k < kKategoriler.size(); ++k)
        if (std::string(ad) == kKategoriler[k][0])
            return qint64(k * 3 + 1);
    // 0 stands for no category; the ids given out start at 1.
    return 0;
}

// A linear search; the pointer leads into the vector and holds only until that vector changes. An
// id of 0, as left on a product whose brand was deleted, gives null.
const Json *bul(const std::vector<Json> &l, qint64 id) {
    for (const Json &e : l)
        if (e.value("id", 0) == id)
            return &e;
    return nullptr;
}

// A product as the editor's picker reads it.
Json secimOgesi(const Durum &d, const Json &u) {
    // Brand and category are looked up at each call, so a renamed one shows without touching the
    // products; one that is not found becomes an empty text.
    const Json *m = bul(d.katalog.markalar, u.value("marka_id", 0));
    const Json *k = bul(d.katalog.kategoriler, u.value("kategori_id", 0));
    const std::string marka = m ? m->value("baslik", "") : "";
    const std::string kategori = k ? k->value("baslik", "") : "";
    // The separator stands only between two texts: "Kuzey · Donanım" with both, "Kuzey" or
    // "Donanım" with one, empty with neither.
    std::string etiket = marka;
    if (!kategori.empty())
        etiket += (etiket.empty() ? "" : " · ") + kategori;
    // Discount and VAT are passed on as the stored Json, so a whole number stays whole and a
    // fraction saved by the catalogue screen is kept. Fields a product lacks get defaults: TRY, no
    // discount, 20 VAT.
    return {{"id", u.value("id", 0)},
            {"kaynak", "katalog"},
            {"ad", u.value("baslik", "")},
            {"kod", u.value("kod", "")},
            {"barkod", u.value("barkod", "")},
            {"birim", u.value("birim", "")},
            {"para", u.value("para_birimi", "TRY")},
            {"fiyat", u.value("fiyat", 0.0)},
            {"iskonto", u.contains("iskonto_orani") ? u["iskonto_orani"] : Json(0)},
            {"kdv", u.contains("kdv_orani") ? u["kdv_orani"] : Json(20)},
            {"aciklama", u.value("aciklama", "")},
            {"etiket", etiket},
            {"gorsel_url", u.value("gorsel_url", "")}};
}

// Built from the picker's own entry, so whatever brand and category label the user sees can also
// be searched for. The spaces keep the end of one field from running into the start of the next.
QString arananMetin(const Durum &d, const Json &u) {
    const Json o = secimOgesi(d, u);
    return katla(QString::fromStdString(o.value("ad", "") + ' ' + o.value("kod", "") + ' ' +
                                        o.value("barkod", "") + ' ' + o.value("etiket", "")));
}

// Every word must occur, in any order and also inside a longer word. With no words the loop does
// not run and the answer is true, which is why an empty query lists the catalogue from its start.
bool hepsiVar(const QString &aranan, const QStringList &kelimeler) {
    for (const QString &k : kelimeler)
        if (!aranan.contains(k))
            return false;
    return true;
}

// A stock card in the picker's shape. It carries the unit cost as "alis" and no "fiyat", unlike a
// catalogue entry.
Json stokOgesi(const Json &kart) {
    const std::string birim = kart.value("birim", "Adet");
    Json o{{"id", kart.value("id", 0)},
           {"kaynak", "stok"},
           {"ad", kart.value("ad", "")},
           {"kod", kart.value("kod", "")},
           {"barkod", kart.value("barkod", "")},
           {"birim", birim},
           {"stok_birim", birim},
           {"para", "TRY"},
           {"kdv", 20},
           {"alis", kart.value("birim_maliyet", 0.0)}};
    const auto mevcut = kart.find("mevcut");
    // null means the quantity is not known, which the reader can tell from a real 0.
    o["stok"] = mevcut != kart.end() && mevcut->is_number() ? *mevcut : Json(nullptr);
    return o;
}

} // namespace

// Fills brands, categories and products on the first call; later calls return at once, so edits
// and deletions made since are kept. d.katalog.adet is read only during that first call and has to
// be set before it.
void katalogHazirla(Durum &d) {
    Durum::Katalog &c = d.katalog;
    if (c.hazir)
        return;
    c.hazir = true;
    // The twelve brands of the generated entries get the ids 1 to 12 and the further ones go on
    // from 13 to 30. The product loop relies on this when it writes m + 1 as the brand id.
    for (size_t m = 0; m < kMarkalar.size(); ++m)
        c.markalar.push_back({{"id", qint64(m + 1)}, {"baslik", kMarkalar[m]}, {"sira", qint64(m + 1)}});
    for (size_t m = 0; m < kEkMarkalar.size(); ++m)
        c.markalar.push_back({{"id", qint64(kMarkalar.size() + m + 1)},
                              {"baslik", kEkMarkalar[m]},
                              {"sira", qint64(kMarkalar.size() + m + 1)}});
    c.sonMarka = qint64(c.markalar.size());
    // The first name of each row is the top category with "ust_id" 0; the other two point to its
    // id, k * 3 + 1.
    for (size_t k = 0; k < kKategoriler.size(); ++k)
        for (int a = 0; a < 3; ++a)
            c.kategoriler.push_back({{"id", qint64(k * 3 + a + 1)},
                                     {"baslik", kKategoriler[k][a]},
                                     {"ust_id", a == 0 ? 0 : qint64(k * 3 + 1)},
                                     {"sira", a}});
    c.sonKategori = qint64(c.kategoriler.size());
    // The fixed seed repeats the same catalogue only while the draws keep their number and order.
    // One more draw in the loop below changes every product after it.
    std::mt19937 rng(126);
    const auto arada = [&rng](int a, int b) {
        return std::uniform_int_distribution<int>(a, b)(rng);
    };
    qint64 id = 0;
    for (size_t t = 0; t < kTabanlar.size(); ++t)
        for (size_t m = 0; m < kMarkalar.size(); ++m) {
            const Taban &b = kTabanlar[t];
            const std::string marka = kMarkalar[m];
            const std::string ad = b.hizmet ? std::string(b.ad) + " (" + marka + ")" : marka + ' ' + b.ad;
            // Of the ten values 0 to 5 give TRY, 6 and 7 USD, 8 and 9 EUR.
            const int zar = arada(0, 9);
            const std::string para = zar < 6 ? "TRY" : zar < 8 ? "USD" : "EUR";
            const double oran = para == "TRY" ? 1.0 : para == "USD" ? 1.0 / 35.0 : 1.0 / 38.0;
            // The draw moves the base price in steps of 5 percent between 0.80 and 1.20 before it
            // is converted. A base of 7420 with a draw of 4 stays at factor 1.0, and in USD
            // becomes 7420 / 35 = 212.00.
            const double fiyat = yuvarla(b.fiyat * (0.8 + 0.05 * arada(0, 8)) * oran);
            ++id;
            const std::string kod = (b.hizmet ? "HZ-" : "KT-") + std::to_string(1000 + id);
            // About one product in six carries a 5 percent discount.
            const int iskonto = arada(0, 5) == 0 ? 5 : 0;
            // For a service the || stops before the draw, so services use one random number fewer
            // than goods. About one in seven goods gets 10 instead of 20.
            const int kdv = b.hizmet || arada(0, 6) != 0 ? 20 : 10;
            // The barcode has 13 digits: id 14 gives "8690" and 100000000 + 14 * 7919 = 100110866.
            // The picture's path is made from the code, here "KT-1014".
            c.urunler.push_back(
                {{"id", id},
                 {"baslik", ad},
                 {"kod", kod},
                 {"barkod", b.hizmet ? std::string() : "8690" + std::to_string(100000000 + id * 7919)},
                 {"kategori_id", kategoriId(b.kategori)},
                 {"marka_id", qint64(m + 1)},
                 {"birim", b.birim},
                 {"fiyat", fiyat},
                 {"para_birimi", para},
                 {"iskonto_orani", iskonto},
                 {"kdv_orani", kdv},
                 {"sira", id},
                 {"aciklama", b.hizmet ? "" : std::string(b.kategori) + ", " + marka + " garantili"},
                 {"gorsel_url", "/demo/teklif-gorsel/" + kod + ".png"}});
        }
    // The large catalogue: further products over every brand and base, numbered on.
    for (qint64 n = 0; id < c.adet; ++n) {
        // The base changes with each product and the brand after every 25, over all 30 brands, so
        // a pair comes back after 750 products; the id in the name keeps those apart. No random
        // number is drawn here, so the first 300 products are the same for every adet.
        const Taban &b = kTabanlar[size_t(n) % kTabanlar.size()];
        const Json &marka = c.markalar[size_t(n / qint64(kTabanlar.size())) % c.markalar.size()];
        ++id;
        const std::string kod = (b.hizmet ? "HZ-" : "KT-") + std::to_string(1000 + id);
        // The price factor follows the id, from 0.90 to 1.09, and the currency stays TRY. The
        // barcodes start with "8691", which keeps them apart from the first 300.
        c.urunler.push_back(
            {{"id", id},
             {"baslik", marka.value("baslik", "") + ' ' + b.ad + " " + std::to_string(id)},
             {"kod", kod},
             {"barkod", b.hizmet ? std::string() : "8691" + std::to_string(100000000 + id * 7919)},
             {"kategori_id", kategoriId(b.kategori)},
             {"marka_id", marka.value("id", 0)},
             {"birim", b.birim},
             {"fiyat", yuvarla(b.fiyat * (0.9 + 0.01 * double(id % 20)))},
             {"para_birimi", "TRY"},
             {"iskonto_orani", 0},
             {"kdv_orani", 20},
             {"sira", id},
             {"aciklama", ""},
             {"gorsel_url", ""}});
    }
    // New products are numbered on from here.
    c.sonUrun = id;
}

// Entry k belongs to urunler[k]. The catalogue has to be made first, as katalogAra does: an index
// built over an empty list would count as valid until the next write.
const std::vector<QString> &katalogDizini(Durum &d) {
    Durum::Katalog &c = d.katalog;
    if (!c.dizinGecerli) {
        c.aranan.clear();
        c.aranan.reserve(c.urunler.size());
        for (const Json &u : c.urunler)
            c.aranan.push_back(arananMetin(d, u));
        c.dizinGecerli = true;
    }
    return c.aranan;
}

DemoYanit katalogAra(Durum &d, DemoStok *stok, const DemoIstek &i, bool stokYetkili) {
    katalogHazirla(d);
    const QString q = i.sorguDegeri(QStringLiteral("q")).trimmed();
    QString kaynak = i.sorguDegeri(QStringLiteral("kaynak")).trimmed();
    // A missing or unknown source means both.
    if (kaynak != u"katalog" && kaynak != u"stok")
        kaynak = QStringLiteral("hepsi");
    // The query is folded like the index; otherwise differences of case would hide matches.
    const QStringList kelimeler = katla(q).split(u' ', Qt::SkipEmptyParts);
    Json ogeler = Json::array();
    bool katalogKesildi = false, stokKesildi = false, stokAtlandi = false;
    if (kaynak != u"stok") {
        int n = 0;
        const std::vector<QString> &dizin = katalogDizini(d);
        for (size_t k = 0; k < d.katalog.urunler.size(); ++k)
            if (const Json &u = d.katalog.urunler[k]; hepsiVar(dizin[k], kelimeler)) {
                // The hit after the fiftieth is not sent. It only proves that more exist, so
                // exactly 50 hits are not reported as cut.
                if (++n > kEnFazla) {
                    katalogKesildi = true;
                    break;
                }
                ogeler.push_back(secimOgesi(d, u));
            }
    }
    if (kaynak != u"katalog") {
        // Without the right or the stock module the request still succeeds with the catalogue's
        // hits, and "stok_atlandi" tells that the cards were left out.
        if (!stokYetkili || !stok) {
            stokAtlandi = true;
        } else {
            // One card more than is sent is asked for, to learn whether the list was cut. An empty
            // query takes the first cards; otherwise the stock module gets the trimmed query, not
            // the folded words.
            QList<Json> kartlar =
                q.isEmpty() ? stok->kartlar().mid(0, kEnFazla + 1) : stok->kartAra(q, kEnFazla + 1);
            stokKesildi = kartlar.size() > kEnFazla;
            for (int k = 0; k < std::min<int>(int(kartlar.size()), kEnFazla); ++k)
                ogeler.push_back(stokOgesi(kartlar[k]));
        }
    }
    return zarfBasari(Json{{"items", std::move(ogeler)},
                           {"meta",
                            {{"kesildi", {{"katalog", katalogKesildi}, {"stok", stokKesildi}}},
                             {"stok_atlandi", stokAtlandi},
                             {"hata", false}}}});
}

// The hue comes from a hash of the name with a fixed seed, so the same name is drawn in the same
// colours again.
QByteArray otomatikGorsel(const QString &ad) {
    QImage resim(96, 96, QImage::Format_ARGB32);
    resim.fill(Qt::transparent);
    const int ton = int(qHash(ad, 126) % 360);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsl(ton, 150, 150));
    p.drawRoundedRect(QRectF(0, 0, 96, 96), 18, 18);
    // The opposite hue on the colour circle, wrapped at 360: 300 becomes 120.
    p.setBrush(QColor::fromHsl((ton + 180) % 360, 110, 235));
    p.drawRect(QRectF(22, 30, 52, 40));
    p.setBrush(QColor::fromHsl(ton, 150, 110));
    p.drawEllipse(QPointF(48, 50), 12, 12);
    // Painting has to be finished before the image is encoded.
    p.end();
    QByteArray veri;
    QBuffer tampon(&veri);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return veri;
}

} // namespace tarvix::demo::teklif
