// The warehouse's product list: pages with filters and search over the prepared search keys,
// the header's counters and breakdowns, and the marketplace stock matrix with its stock push.
// The marketplace links are made from the card ids; pushed stocks are kept in memory.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/arama_katlama.h"
#include "demo_sunucu/moduller/depo/depo_durumu.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace tarvix::demo::depo {

namespace {

struct Pazaryeri {
    qint64 id;
    const char *kod;
    const char *ad;
    const char *kisa;
};

// The ids are part of the made-up links: they decide which cells exist and form the last digit of
// the mapping id, so they must stay below ten. Changing one changes the links of every card.
constexpr Pazaryeri kPazaryerleri[] = {{1, "trendyol", "Trendyol", "TY"},
                                       {2, "hepsiburada", "Hepsiburada", "HB"},
                                       {3, "n11", "n11", "N11"},
                                       {4, "amazon", "Amazon", "AMZ"}};

// What the list filters on, read once per card and kept until the next write.
struct KartBakisi {
    bool pasif = false;
    double stok = 0;
    double minStok = 0;
    bool barkodlu = false;
    std::string kategori;
    std::string marka;
    quint64 depolar = 0; // bit n: a balance in warehouse n (ids below 64)
};

// What the list and the two writing routes share. The setting and the pushed stocks live here and
// not on the cards, so neither changes a card.
struct UrunlerDurumu {
    bool matrisAcik = false;
    QHash<qint64, qint64> itilenStok; // mapping id → stock pushed
    std::vector<KartBakisi> bakislar; // one per card, in order
    // The state's version at which the views were read; -1 stands for not read yet.
    qint64 bakisSurumu = -1;
};

// Gives a reference to the field, or to one shared null if it is missing, so callers can read
// optional fields without a test and without a copy. The reference is good only as long as the
// card stays in place.
const Json &alan(const Json &kart, const char *ad) {
    static const Json kBos;
    const auto it = kart.find(ad);
    return it == kart.end() ? kBos : *it;
}

std::string metin8(const Json &v) {
    return v.is_string() ? v.get<std::string>() : std::string();
}

// A card without "durum" counts as active; only a value that reads as 0 makes it passive. A
// barcode made of spaces counts as none.
KartBakisi bakis(const Json &kart) {
    const Json &durum = alan(kart, "durum");
    KartBakisi b{.pasif = !durum.is_null() && dTam(durum) == 0,
                 .stok = dSayi(alan(kart, "mevcut_miktar")),
                 .minStok = dSayi(alan(kart, "min_stok")),
                 .barkodlu = !dMetin(alan(kart, "barkod")).trimmed().isEmpty(),
                 .kategori = metin8(alan(kart, "kategori")),
                 .marka = metin8(alan(kart, "marka"))};
    const Json &bakiyeler = alan(kart, "depolar");
    if (bakiyeler.is_array())
        for (const Json &bk : bakiyeler) {
            const qint64 depoId = dTam(alan(bk, "depo_id"));
            // Only ids 1 to 63 fit the mask: warehouse 3 sets the bit of value 8. For higher ids
            // depodaVar() reads the card's balances instead.
            if (depoId > 0 && depoId < 64)
                b.depolar |= quint64(1) << depoId;
        }
    return b;
}

// Read again only after a write changed the cards: 50,000 cards take tens of milliseconds.
const std::vector<KartBakisi> &bakislar(const DepoDurumu &d, UrunlerDurumu &u) {
    // The size is compared as well as the version, because the views are matched to the cards by
    // index and a list of another length would pair them wrongly. The returned reference holds
    // until the next rebuild.
    if (u.bakisSurumu != d.surum || u.bakislar.size() != d.kartlar.size()) {
        u.bakislar.clear();
        u.bakislar.reserve(d.kartlar.size());
        for (const Json &kart : d.kartlar)
            u.bakislar.push_back(bakis(kart));
        u.bakisSurumu = d.surum;
    }
    return u.bakislar;
}

bool metinEsit(const Json &v, const QString &beklenen) {
    return v.is_string() && v.get_ref<const std::string &>() == beklenen.toStdString();
}

// An empty or unknown filter lets every card through. "kritik" needs a minimum stock and includes
// cards at or below it, so empty and negative ones are in it too.
bool stokDurumuUyar(const QString &durum, const KartBakisi &b) {
    if (durum == u"var")
        return b.stok > 0;
    if (durum == u"yok")
        return b.stok == 0;
    if (durum == u"negatif")
        return b.stok < 0;
    if (durum == u"kritik")
        return b.minStok > 0 && b.stok <= b.minStok;
    return true;
}

// Marketplaces get whole, non-negative numbers: 2.5 becomes 3 and -4 becomes 0.
qint64 anaStok(double stok) {
    return std::max<qint64>(0, std::llround(stok));
}

// The card's marketplace cells, made from its id; a pushed stock replaces the made one.
Json hucreler(const UrunlerDurumu &u, qint64 kartId, double stok) {
    Json liste = Json::array();
    for (const Pazaryeri &p : kPazaryerleri) {
        const qint64 k = kartId + p.id;
        // Leaves out about one pair in five, as a product that is not on that marketplace. For
        // card 1002 this drops marketplace 2, since 7014 + 6 = 7020 divides by five.
        if ((kartId * 7 + p.id * 3) % 5 == 0)
            continue;
        // The card id followed by the marketplace's digit, so 10021 is card 1002 on marketplace 1.
        // It is unique per pair and is the only key a stock push sends back.
        const qint64 mapping = kartId * 10 + p.id;
        const bool bagli = k % 6 != 0;
        // Stays null when no stock was pushed and the product of the ids divides by eleven, which
        // shows a cell whose platform stock is unknown.
        Json platform;
        if (const auto it = u.itilenStok.constFind(mapping); it != u.itilenStok.constEnd())
            platform = *it;
        else if ((kartId * p.id) % 11 != 0)
            platform = k % 3 == 0 ? anaStok(stok) : std::max<qint64>(0, anaStok(stok) - k % 7 - 1);
        // A paused link is "passive" whatever else holds; only linked ones can show a failed sync.
        const char *senkron = !bagli ? "passive" : k % 5 == 0 ? "failed" : "active";
        liste.push_back({{"marketplace_id", p.id},
                         {"mapping_id", mapping},
                         {"kod", p.kod},
                         {"ad", p.ad},
                         {"kisa", p.kisa},
                         {"external_product_id", std::to_string(900000 + kartId)},
                         {"external_variant_id", k % 2 ? std::to_string(500000 + kartId) : std::string()},
                         {"senkron", senkron},
                         {"senkron_etiket", !bagli ? "Bağlantı duraklatıldı"
                                            : std::string_view(senkron) == "failed" ? "Son eşitleme başarısız"
                                                                                    : "Eşitleniyor"},
                         {"satis_etiket", bagli ? "Satışta" : "Satışa kapalı"},
                         {"bagli", bagli},
                         {"hizli_stok", k % 4 != 0},
                         {"platform_stok", platform}});
    }
    return liste;
}

// The view must belong to the same card: stock, minimum and passive state come from it, the other
// fields from the card. Warehouse names are looked up for each row, as a balance stores just the
// id.
Json satir(const DepoDurumu &d, const UrunlerDurumu &u, const Json &kart, const KartBakisi &b, bool matris) {
    Json depolar = Json::array();
    const Json &bakiyeler = alan(kart, "depolar");
    if (bakiyeler.is_array())
        for (const Json &bk : bakiyeler) {
            const qint64 depoId = dTam(alan(bk, "depo_id"));
            depolar.push_back(
                {{"depo_id", depoId}, {"depo_ad", std8(d.depoAdi(depoId))}, {"miktar", alan(bk, "miktar")}});
        }
    Json s{{"id", alan(kart, "id")},
           {"ad", alan(kart, "ad")},
           {"kod", alan(kart, "kod")},
           {"barkod", alan(kart, "barkod")},
           {"birim", alan(kart, "birim")},
           {"kategori", alan(kart, "kategori")},
           {"marka", alan(kart, "marka")},
           {"mevcut_miktar", b.stok},
           {"min_stok", b.minStok},
           {"birim_maliyet", alan(kart, "birim_maliyet")},
           {"pasif", b.pasif},
           {"gorsel", alan(kart, "gorsel")},
           {"depolar", depolar}};
    // The cells are made only while the matrix is switched on, so rows are smaller otherwise.
    if (matris)
        s["pazaryerleri"] = hucreler(u, dTam(alan(kart, "id")), b.stok);
    return s;
}

Json matrisBlogu(const UrunlerDurumu &u) {
    Json pazaryerleri = Json::array();
    for (const Pazaryeri &p : kPazaryerleri)
        pazaryerleri.push_back({{"kod", p.kod}, {"logo", nullptr}});
    return {{"kullanilabilir", true}, {"acik", u.matrisAcik}, {"pazaryerleri", pazaryerleri}};
}

// Counters over every card, the breakdown of the active ones, the filter options, the most moved
// products of 30 days and the latest barcode-station movements.
void baslikEkle(Json &data, DepoDurumu &d, UrunlerDurumu &u, const DemoIstek &istek) {
    qint64 toplam = 0, aktif = 0, pasif = 0, barkodlu = 0, kritik = 0;
    qint64 yeterli = 0, dusuk = 0, kritikDurum = 0, yok = 0;
    std::set<std::string> kategoriler, markalar;
    for (const KartBakisi &b : bakislar(d, u)) {
        ++toplam;
        (b.pasif ? pasif : aktif) += 1;
        barkodlu += b.barkodlu ? 1 : 0;
        if (!b.kategori.empty())
            kategoriler.insert(b.kategori);
        if (!b.marka.empty())
            markalar.insert(b.marka);
        if (b.pasif)
            continue;
        // This counter is wider than kritikDurum below. With a minimum of 20, stock 0 is "yok", 10
        // is critical, 15 is low and 21 is enough, while this one counts the first three.
        kritik += b.minStok > 0 && b.stok <= b.minStok ? 1 : 0;
        if (b.stok <= 0)
            ++yok;
        else if (b.minStok > 0 && b.stok <= b.minStok / 2)
            ++kritikDurum;
        else if (b.minStok > 0 && b.stok <= b.minStok)
            ++dusuk;
        else
            ++yeterli;
    }
    // The sets drop duplicates and give the options in byte order.
    const Json kat(kategoriler), mar(markalar);
    Json depolar = Json::array();
    for (const Json &dp : d.depolar)
        depolar.push_back({{"id", alan(dp, "id")}, {"ad", alan(dp, "ad")}});

    // The dates are compared as text. That works because both sides have the same fixed-width
    // layout from year down to second; a row without a date is empty and falls before the limit.
    const std::string sinir = std8(demoSimdi().addDays(-30).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    struct Sayim {
        qint64 toplam = 0, giris = 0, cikis = 0;
    };
    std::map<qint64, Sayim> sayimlar;
    Json istasyon = Json::array();
    for (const Json &h : d.hareketler) {
        const std::string tarih =
            alan(h, "created_at").is_string() ? alan(h, "created_at").get<std::string>() : "";
        const qint64 kartId = dTam(alan(h, "kart_id"));
        const QString tip = dMetin(alan(h, "hareket_tipi"));
        if (tarih >= sinir) {
            Sayim &s = sayimlar[kartId];
            ++s.toplam;
            // Transfers and counts go into the total only, so in and out need not add up to it.
            if (tip == u"giris" || tip == u"iade" || tip == u"uretim_giris")
                ++s.giris;
            else if (tip != u"transfer" && tip != u"sayim")
                ++s.cikis;
        }
        // Movements are kept newest first, so the first eight matches are the latest. They are not
        // bound to the 30 days.
        if (istasyon.size() < 8 && metinEsit(alan(h, "kaynak"), QStringLiteral("istasyon"))) {
            const Json *kart = d.kart(kartId);
            istasyon.push_back({{"hareket_tipi", alan(h, "hareket_tipi")},
                                {"created_at", alan(h, "created_at")},
                                {"kart_ad", kart ? alan(*kart, "ad") : Json("")},
                                {"miktar", alan(h, "miktar")},
                                {"depo_ad", std8(d.depoAdi(dTam(alan(h, "depo_id"))))}});
        }
    }
    std::vector<std::pair<qint64, Sayim>> sirali(sayimlar.begin(), sayimlar.end());
    // The map hands the cards over in id order and the sort is stable, so of two equally moved
    // cards the one with the lower id comes first.
    std::stable_sort(sirali.begin(), sirali.end(),
                     [](const auto &a, const auto &b) { return a.second.toplam > b.second.toplam; });
    Json enCok = Json::array();
    for (const auto &[kartId, s] : sirali) {
        if (enCok.size() >= 5)
            break;
        // A movement may belong to a card that is not found; it is passed over without using up
        // one of the five places.
        const Json *kart = d.kart(kartId);
        if (!kart)
            continue;
        enCok.push_back({{"id", kartId},
                         {"ad", alan(*kart, "ad")},
                         {"kod", alan(*kart, "kod")},
                         {"toplam", s.toplam},
                         {"giris", s.giris},
                         {"cikis", s.cikis}});
    }
    data["ozet"] = {{"toplam_kart", toplam},
                    {"aktif", aktif},
                    {"pasif", pasif},
                    {"barkodlu", barkodlu},
                    {"kritik", kritik}};
    data["stok_durum"] = {{"yeterli", yeterli}, {"dusuk", dusuk}, {"kritik", kritikDurum}, {"yok", yok}};
    data["en_cok_hareket"] = enCok;
    data["secenekler"] = {{"depolar", depolar}, {"kategoriler", kat}, {"markalar", mar}};
    data["yazabilir"] = depoYazabilir(istek);
    data["son_istasyon_islemleri"] = istasyon;
}

// Takes the quick way over the mask for ids below 64. The caller passes positive ids only, which
// the shift needs.
bool depodaVar(const Json &kart, const KartBakisi &b, qint64 depoId) {
    if (depoId < 64)
        return b.depolar & (quint64(1) << depoId);
    const Json &bakiyeler = alan(kart, "depolar");
    if (bakiyeler.is_array())
        for (const Json &bk : bakiyeler)
            if (dTam(alan(bk, "depo_id")) == depoId)
                return true;
    return false;
}

DemoYanit urunSayfasi(DepoDurumu &d, UrunlerDurumu &u, const DemoIstek &istek) {
    // Each word must occur in the card's prepared keys, in any order. An empty query gives no
    // words and so matches every card.
    const QStringList kelime = katla(istek.sorguDegeri(QStringLiteral("q"))).split(u' ', Qt::SkipEmptyParts);
    const std::string kategori = std8(istek.sorguDegeri(QStringLiteral("kategori")));
    const std::string marka = std8(istek.sorguDegeri(QStringLiteral("marka")));
    const QString durum = istek.sorguDegeri(QStringLiteral("durum"));
    const QString kartDurum = istek.sorguDegeri(QStringLiteral("kart_durum"));
    const QString barkodlu = istek.sorguDegeri(QStringLiteral("barkodlu"));
    const qint64 depoId = istek.sorguDegeri(QStringLiteral("depo_id")).toLongLong();
    // A missing or unreadable number reads as 0 and is raised to 1; a request for 500 rows gets
    // 200.
    const int adet = std::clamp(istek.sorguDegeri(QStringLiteral("adet")).toInt(), 1, 200);
    const int sayfa = std::max(1, istek.sorguDegeri(QStringLiteral("sayfa")).toInt());
    // Without "kart_durum" only active cards are listed, with "pasif" only passive ones, and any
    // other value shows both.
    const bool yalnizAktif = kartDurum.isEmpty(), yalnizPasif = kartDurum == u"pasif";
    const bool barkodluIste = barkodlu == u"1", barkodsuzIste = barkodlu == u"yok";
    // Index of the page's first match: page 3 with 50 rows starts at 100 and ends at 149. It is
    // computed in 64 bits, so a huge page number does not overflow.
    const qint64 ilk = qint64(sayfa - 1) * adet;
    const std::vector<KartBakisi> &hepsi = bakislar(d, u);
    qint64 toplam = 0;
    Json items = Json::array();
    // The index i is shared by the views, the cards and the search keys, so the three lists must
    // have the same order. The text search comes last and runs only on cards that passed the other
    // filters.
    for (size_t i = 0; i < hepsi.size(); ++i) {
        const KartBakisi &b = hepsi[i];
        if ((yalnizAktif && b.pasif) || (yalnizPasif && !b.pasif))
            continue;
        if ((!kategori.empty() && b.kategori != kategori) || (!marka.empty() && b.marka != marka))
            continue;
        if (!stokDurumuUyar(durum, b) || (barkodluIste && !b.barkodlu) || (barkodsuzIste && b.barkodlu))
            continue;
        if (depoId > 0 && !depodaVar(d.kartlar[i], b, depoId))
            continue;
        bool uyar = true;
        for (const QString &k : kelime)
            if (!d.kartAnahtarlari[i].contains(k)) {
                uyar = false;
                break;
            }
        if (!uyar)
            continue;
        // Rows are built for the asked page only, but the loop goes on to the end because toplam
        // has to count every match.
        if (toplam >= ilk && toplam < ilk + adet)
            items.push_back(satir(d, u, d.kartlar[i], b, u.matrisAcik));
        ++toplam;
    }
    Json data{
        {"items", items}, {"toplam", toplam}, {"sayfa", sayfa}, {"adet", adet}, {"matris", matrisBlogu(u)}};
    // A partial request gets rows and counts only; the header is added for the others.
    if (istek.sorguDegeri(QStringLiteral("partial")) != u"1")
        baslikEkle(data, d, u, istek);
    return zarfBasari(data);
}

} // namespace

// The three handlers share one UrunlerDurumu, so a changed setting or a pushed stock shows in the
// next list. The warehouse state is held by pointer and must outlive the routes.
void urunleriKaydet(DemoSunucu &sunucu, DepoDurumu &d) {
    DepoDurumu *dp = &d;
    auto u = std::make_shared<UrunlerDurumu>();
    sunucu.yol("GET", "/depo/urunler",
               [dp, u](const DemoIstek &istek) { return urunSayfasi(*dp, *u, istek); });
    // A setting: sending it again sets the same value.
    sunucu.yol("POST", "/depo/pazaryeri-matrisi",
               depoYazma(d, QStringLiteral("/depo/pazaryeri-matrisi"), [u](const DemoIstek &istek) {
                   // Only "1" switches the matrix on; any other value, or none, switches it off.
                   u->matrisAcik = dMetin(istek.alan("aktif")) == u"1";
                   return zarfBasari(Json::object(), u->matrisAcik
                                                         ? QStringLiteral("Pazaryeri matrisi açıldı.")
                                                         : QStringLiteral("Pazaryeri matrisi kapatıldı."));
               }));
    // The stock of one product on one marketplace, as a form.
    sunucu.yol("POST", "/eticaret/ssy/stok",
               depoYazma(d, QStringLiteral("/eticaret/ssy/stok"), [u](const DemoIstek &istek) {
                   const qint64 mapping = dTam(istek.alan("mapping_id"));
                   const QString stokMetni = dMetin(istek.alan("stock")).trimmed();
                   bool tamam = false;
                   const qint64 stok = stokMetni.toLongLong(&tamam);
                   // Only whole numbers from 0 up are taken: an empty text, "2.5" and "-1" are all
                   // refused before anything is stored.
                   if (mapping <= 0 || !tamam || stok < 0)
                       return zarfHata(422, QStringLiteral("Geçersiz stok bilgisi."));
                   // A later push for the same mapping replaces the earlier one. From then on
                   // hucreler() shows this figure, even if the card's own stock changes.
                   u->itilenStok.insert(mapping, stok);
                   return zarfBasari({{"new_stock", stok}}, QStringLiteral("Stok pazaryerine gönderildi."));
               }));
}

} // namespace tarvix::demo::depo
