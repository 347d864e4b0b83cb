// The quote stand-in's documents: the quotes of the account module's "cari/teklifler" and of the
// sales orders' demo data with their ids, numbers and amounts, then generated quotes and contracts
// over the last eighteen months from a fixed seed, in every status, with revision chains, locked
// sent quotes, quotes awaiting approval, trashed ones, several currencies and VAT-inclusive ones.
// Days are counted back from the stand-in's clock, so what is generated holds on any day.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_veri.h"
#include "demo_sunucu/moduller/teklif/teklif_ic.h"

#include <QDate>

#include <array>
#include <cmath>
#include <random>

namespace tarvix::demo::teklif {

namespace {

// Fills a Durum once with quotes, contracts and their lines, and works out the amounts for them
// and for lines added later. uret takes the documents of the demo data first and then generates
// more: Uretici::belge makes a header, and ekle adds the lines and stores both. All draws come
// from one generator, so a draw added, removed or moved changes everything made after it. hesapla
// sums what satirHesabi works out per line; the generator uses the same function to hit a given
// total, so a change to the rounding there changes the seeded lines too.
constexpr qint64 kIlkUretilenId = 20001;

// Rounds to two decimals, halves away from zero. Each step of the line calculation is rounded with
// it, so the shown parts are the very numbers that are added up.
double yuvarla(double x) {
    return std::round(x * 100.0) / 100.0;
}

// Numbers sent as text are not converted; they give the fallback, just as a missing key does.
double sayi(const Json &m, const char *k, double yedek = 0) {
    const auto it = m.find(k);
    return it != m.end() && it->is_number() ? it->get<double>() : yedek;
}

// A flag as clients send it: true/false or 1/0 (a new line's body carries numbers).
bool bayrak(const Json &m, const char *k) {
    const auto it = m.find(k);
    if (it == m.end())
        return false;
    // Any number but 0 is true. Text is false here, even "1".
    return it->is_boolean() ? it->get<bool>() : it->is_number() && it->get<double>() != 0;
}

// uret walks this list by i % 17, so the order decides which quote gets which status:
// "onay_bekliyor" stands at index 7 and falls to i = 7, 24 and so on. A new entry shifts the
// statuses of the generated quotes.
const std::array<const char *, 17> kDurumlar{
    "hazirlik",   "hazir",         "kazanildi",  "potansiyel", "ertelendi",    "kaybedildi",
    "iptal",      "onay_bekliyor", "onaylandi",  "gonderildi", "goruntulendi", "revizyon",
    "reddedildi", "suresi_doldu",  "sozlesmeye", "imzalandi",  "arsiv"};

// "fiyat" is the price in TRY; kalem derives the other currencies from it. "tip" becomes the
// line's "kalem_tipi", and together with "birim" it decides whether a line recurs.
struct Urun {
    const char *ad;
    const char *kod;
    const char *birim;
    double fiyat;
    const char *tip;
};

// Products are drawn by index, so adding or reordering entries changes the generated lines.
const std::array<Urun, 16> kUrunler{{
    {"Ayçiçek Yağı 5 L", "YAG-005", "Adet", 289.90, "urun"},
    {"Toz Şeker 5 kg", "SKR-005", "Çuval", 164.50, "urun"},
    {"İrmik Helvası 500 g", "TAT-500", "Kutu", 89.00, "urun"},
    {"Baldo Pirinç 2 kg", "PRN-002", "Paket", 119.75, "urun"},
    {"Kırmızı Mercimek 1 kg", "MRC-001", "Paket", 54.20, "urun"},
    {"Zeytinyağı 1 L", "ZYT-001", "Adet", 345.00, "urun"},
    {"Çay 1 kg", "CAY-001", "Paket", 212.40, "urun"},
    {"Un 10 kg", "UN-010", "Çuval", 198.00, "urun"},
    {"Raf Sistemi 5 Katlı", "RAF-005", "Set", 4850.00, "urun"},
    {"Barkod Yazıcı", "BRK-100", "Adet", 7420.00, "urun"},
    {"Kurulum hizmeti", "HZM-KUR", "Saat", 950.00, "hizmet"},
    {"Yerinde eğitim", "HZM-EGT", "Gün", 6500.00, "hizmet"},
    {"Yazılım bakım desteği", "HZM-BKM", "Ay", 2750.00, "hizmet"},
    {"Sunucu barındırma", "HZM-SNC", "Ay", 1890.00, "hizmet"},
    {"Nakliye", "HZM-NKL", "Adet", 1250.00, "hizmet"},
    {"Danışmanlık", "HZM-DNS", "Saat", 1800.00, "hizmet"},
}};

const std::array<const char *, 8> kBasliklar{
    "Sezon açılışı",          "Yıllık tedarik teklifi", "Toptan fiyat listesi", "Mağaza raf düzeni",
    "Bakım ve destek paketi", "Kurumsal kurulum",       "Depo otomasyonu",      "Kampanya dönemi teklifi"};

const std::array<const char *, 4> kGirisler{
    "<p>Talebiniz üzerine hazırladığımız teklifimizi <b>bilgilerinize</b> sunarız.</p>",
    "<p>Görüşmemize istinaden teklifimiz aşağıdadır:</p><ul><li>Teslim süresi 7 iş günü</li><li>Kurulum "
    "dahil</li></ul>",
    "<p>Değerli iş ortağımız, <i>yeni sezon</i> fiyatlarımız ektedir.</p>",
    "<p>Teklifimiz <b>KDV hariç</b> fiyatlarla hazırlanmıştır.</p>"};

const std::array<const char *, 4> kHazirlayanlar{"Demo Kullanıcı", "Teklif Hazırlayıcı", "Muhasebe Katibi",
                                                 "Depo Sorumlusu"};

// A negative number of days gives a date ahead, which belge uses for the end of validity.
std::string tarih(int gunOnce, int saat = 10) {
    const QDate g = demoBugun().addDays(-gunOnce);
    return std8(QDateTime(g, QTime(saat, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// A moment that has happened: that day's hour, or now for one of today's still ahead.
QDateTime olmusAn(int gunOnce, int saat) {
    // At 11:00, olmusAn(0, 15) gives 11:00 of today, while olmusAn(1, 15) gives 15:00 of
    // yesterday.
    return std::min(QDateTime(demoBugun().addDays(-gunOnce), QTime(saat, 0)), demoSimdi());
}

std::string uretimAnMetni(const QDateTime &an) {
    return std8(an.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// Compares the exact label of the demo data; an unknown or empty one becomes a draft.
std::string durumKodu(const std::string &etiket) {
    if (etiket == "Onaylandı")
        return "onaylandi";
    if (etiket == "Reddedildi")
        return "reddedildi";
    if (etiket == "Gönderildi")
        return "gonderildi";
    return "hazirlik";
}

// Holds the generator and a reference to the Durum it fills. Calls must keep their order, because
// each draw moves the shared generator on and each line takes the next d.sonKalemId.
struct Uretici {
    Durum &d;
    std::mt19937 rng;

    // Both ends are included, hence the "size() - 1" where an index is drawn.
    int arada(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); }
    bool olasilik(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }

    Json kalem(qint64 belgeId, int sira, const std::string &para) {
        Json k = Json::object();
        k["id"] = ++d.sonKalemId;
        k["teklif_id"] = belgeId;
        k["sira"] = sira;
        // One line in twenty is a heading and one in twenty a free text. These return early
        // without price, currency or VAT, and hesapla passes over them.
        const int tipZar = arada(0, 19);
        const char *tip = tipZar == 0 ? "baslik" : tipZar == 1 ? "metin" : nullptr;
        if (tip) {
            k["kalem_tipi"] = tip;
            k["urun_adi"] = std::string(tip) == "baslik" ? "Ek hizmetler" : "";
            k["serbest_metin"] =
                std::string(tip) == "metin" ? "<p>Fiyatlara <b>montaj</b> dahildir.</p>" : "";
            return k;
        }
        const Urun &u = kUrunler[static_cast<size_t>(arada(0, int(kUrunler.size()) - 1))];
        k["kalem_tipi"] = u.tip;
        k["urun_adi"] = u.ad;
        k["urun_kodu"] = u.kod;
        k["birim"] = u.birim;
        k["aciklama"] = olasilik(0.3) ? "Stoktan teslim" : "";
        k["miktar"] = arada(1, 40);
        // Prices outside TRY are the list price divided by 35, in USD and EUR alike: 289.90
        // becomes 8.28.
        k["fiyat"] = para == "TRY" ? u.fiyat : yuvarla(u.fiyat / 35.0);
        k["alis_fiyati"] = yuvarla(sayi(k, "fiyat") * 0.7);
        // Repeated values act as weights: two draws in five give no discount, and below, two in
        // four give 20 % VAT.
        k["iskonto_orani"] = std::array<double, 5>{0, 0, 5, 10, 15}[static_cast<size_t>(arada(0, 4))];
        k["kdv_orani"] = std::array<double, 4>{20, 20, 10, 1}[static_cast<size_t>(arada(0, 3))];
        k["para_birimi"] = para;
        // Only services sold by the month recur, with twelve periods; everything else is charged
        // once.
        const bool tekrar = std::string(u.tip) == "hizmet" && std::string(u.birim) == "Ay";
        k["periyot"] = tekrar ? "aylik" : "tek_seferlik";
        k["periyot_adet"] = tekrar ? 12 : 1;
        k["opsiyonel"] = olasilik(0.08);
        // A line that is not optional is always chosen and takes no draw; an optional one is
        // chosen half the time.
        k["secildi"] = !k["opsiyonel"].get<bool>() || olasilik(0.5);
        // Of the discounts drawn above only 15 exceeds the limit of 10.
        k["onay_gerekli"] = sayi(k, "iskonto_orani") > 10;
        k["vergi_dahil"] = false;
        k["urun_kaynak"] = std::string(u.tip) == "urun" ? (olasilik(0.5) ? "stok" : "katalog") : "manuel";
        k["gorsel_url"] = olasilik(0.2) ? std::string("/demo/teklif-gorsel/") + u.kod + ".png" : "";
        return k;
    }

    // The lines of a document; with an amount, a last VAT-inclusive line brings the total to it.
    void kalemler(qint64 belgeId, int adet, const std::string &para, std::optional<double> tutar) {
        // Lines are appended to whatever the document already has, so this is to be called once
        // per document.
        std::vector<Json> &l = d.kalemler[belgeId];
        for (int i = 1; i <= adet; ++i)
            l.push_back(kalem(belgeId, i, para));
        if (!tutar)
            return;
        for (Json &k : l) { // a fixed amount counts no optional nor recurring lines
            k["opsiyonel"] = false;
            k["secildi"] = true;
            k["periyot"] = "tek_seferlik";
            k["periyot_adet"] = 1;
        }
        // Sums with hesapla itself, so the gap to the wanted amount is measured by the same
        // rounding the document is later shown with.
        const auto toplami = [&] {
            return sayi(hesapla(l)["para"].value(para, Json::object()), "toplam");
        };
        const double simdiki = toplami();
        double kalan = yuvarla(*tutar - simdiki);
        if (kalan <= 0) { // the generated lines are too dear: keep the first and fill up from it
            // hesapla skips headings and texts, so the kept line is also turned into a product
            // below to make it count.
            l.resize(1);
            l[0]["miktar"] = 1;
            // Aims at half the amount with 20 % VAT: for 1200 the price is 500, the line comes to
            // 600, and 600 remain for the closing line.
            l[0]["fiyat"] = yuvarla(*tutar * 0.5 / 1.2);
            l[0]["iskonto_orani"] = 0;
            l[0]["kdv_orani"] = 20;
            l[0]["kalem_tipi"] = "urun";
            kalan = yuvarla(*tutar - toplami());
        }
        // Built by kalem so that it has an id and a place of its own; then every key that affects
        // the amount is overwritten, since kalem drew them at random.
        Json son = kalem(belgeId, int(l.size()) + 1, para);
        son["kalem_tipi"] = "hizmet";
        son["urun_adi"] = "Proje ve uygulama bedeli";
        son["urun_kodu"] = "HZM-PRJ";
        son["birim"] = "Adet";
        son["miktar"] = 1;
        // The remainder is entered as a VAT-inclusive price with quantity 1 and no discount.
        // satirHesabi takes such a price as the line's total unchanged, so no cent is lost to
        // rounding.
        son["fiyat"] = kalan;
        son["iskonto_orani"] = 0;
        son["kdv_orani"] = 20;
        son["vergi_dahil"] = true;
        son["periyot"] = "tek_seferlik";
        son["periyot_adet"] = 1;
        son["opsiyonel"] = false;
        son["secildi"] = true;
        l.push_back(son);
    }

    // Builds only the header; nothing is stored until ekle is called with it.
    Json belge(qint64 id, const std::string &no, const Json &cari, int gunOnce, const std::string &durum,
               const std::string &para, const std::string &baslik) {
        Json b = Json::object();
        b["id"] = id;
        b["teklif_no"] = no;
        b["revizyon_no"] = 0;
        // A document is its own root at first; uret points older revisions to the newest one.
        b["kok_id"] = id;
        b["belge_turu"] = std::array<const char *, 4>{"urun_teklifi", "hizmet_teklifi", "karma_teklif",
                                                      "proje_teklifi"}[static_cast<size_t>(arada(0, 3))];
        b["cari_id"] = cari.value("id", 0);
        b["unvan"] = cari.value("unvan", "");
        b["baslik"] = baslik;
        b["giris"] = kGirisler[static_cast<size_t>(arada(0, int(kGirisler.size()) - 1))];
        b["ic_not"] = olasilik(0.3) ? "Müşteri <b>vade farkı</b> istemiyor." : "";
        b["durum_kod"] = durum;
        b["para_birimi"] = para;
        b["kdv_modu"] = olasilik(0.15) ? "dahil" : "haric";
        b["sablon_id"] = arada(61, 63);
        b["motor"] = 1;
        b["banner_id"] = 51;
        b["odeme_plani"] = "Peşin";
        b["teslim_sekli"] = "Depo teslim";
        b["gecerlilik"] = "15 gün";
        b["hazirlayan"] = kHazirlayanlar[static_cast<size_t>(arada(0, int(kHazirlayanlar.size()) - 1))];
        // Made first, changed after (or at once), neither later than now.
        const QDateTime olusturma = olmusAn(gunOnce, arada(9, 17));
        b["olusturma_tarihi"] = uretimAnMetni(olusturma);
        // The change is drawn up to five days after the creation, but never past today. The outer
        // max covers the case where both fall on one day and the drawn hour is the earlier one.
        b["guncelleme_tarihi"] =
            uretimAnMetni(std::max(olusturma, olmusAn(std::max(0, gunOnce - arada(0, 5)), arada(9, 17))));
        // Valid for 15 days from the creation day: a quote made 3 days ago gets tarih(-12), a day
        // 12 days ahead.
        b["gecerlilik_tarihi"] = tarih(gunOnce - 15);
        b["kilit"] = durum == "gonderildi" || durum == "goruntulendi";
        b["silindi"] = false;
        // The editor's own keys of the same header (no draw from the seed: the documents stay
        // as they were).
        b["teklif_baslik"] = baslik;
        b["giris_yazisi"] = "<p>" + b["giris"].get<std::string>() + "</p>";
        // The stored moment starts with "yyyy-MM-dd", so its first ten characters are the day.
        b["tarih"] = b["olusturma_tarihi"].get<std::string>().substr(0, 10);
        b["gecerlilik_bitis"] = b["gecerlilik_tarihi"].get<std::string>().substr(0, 10);
        return b;
    }

    // Stores a finished header together with its lines. The header is moved into d.belgeler last,
    // because its id, status and currency are still read until then.
    void ekle(Json b, int kalemSayisi, std::optional<double> tutar) {
        const qint64 id = b["id"].get<qint64>();
        // Kept at the highest id seen, since documents do not arrive in the order of their ids.
        d.sonBelgeId = std::max(d.sonBelgeId, id);
        if (b["durum_kod"] == "onay_bekliyor")
            b["onay"] = {{"gerekli", true}, {"onayli", false}, {"esik", 10}, {"en_yuksek_iskonto", 15}};
        kalemler(id, kalemSayisi, b["para_birimi"].get<std::string>(), tutar);
        // Has to follow kalemler, which creates the lines. The 15 agrees with "en_yuksek_iskonto"
        // above and lies over the limit of 10, so the document has a reason to wait for approval.
        if (b["durum_kod"] == "onay_bekliyor")
            d.kalemler[id].front()["iskonto_orani"] = 15;
        d.belgeler[id] = std::move(b);
    }
};

// Finds a customer by id or, where the id is 0, by exact name; the first match wins. With neither
// given the answer is null. The pointer leads into the passed list.
const Json *cariBul(const Json &cariler, qint64 id, const std::string &unvan = {}) {
    for (const Json &c : cariler)
        if ((id > 0 && c.value("id", 0) == id) || (!unvan.empty() && c.value("unvan", "") == unvan))
            return &c;
    return nullptr;
}

} // namespace

// Fills the Durum on the first call and does nothing afterwards, so later edits are not
// overwritten. It replaces d.secenekler as a whole, so anything added to the settings has to come
// after it.
void uret(Durum &d, const DemoVeri &veri) {
    if (d.hazir)
        return;
    d.hazir = true;
    d.secenekler = veri.belge(QStringLiteral("teklif/secenekler"));
    if (!d.secenekler.is_object())
        d.secenekler = Json::object();
    d.varsayilanGorunum = d.secenekler.value("gorunum", Json::object());
    // Every document needs a customer. Without any, the settings are loaded but no documents are
    // made, and a later call does not try again.
    const Json &cariler = veri.belge(QStringLiteral("cariler"));
    if (!cariler.is_array() || cariler.empty())
        return;
    // The fixed seed makes the same draws follow on each start; only the dates move with the
    // clock.
    Uretici u{d, std::mt19937(121)};

    // The account module's quotes: ids, numbers, titles, statuses and amounts as it lists them.
    for (const Json &t : veri.belge(QStringLiteral("cari/teklifler"))) {
        // A quote whose customer is not in the list is left out, while an order below falls back
        // to the first customer.
        const Json *c = cariBul(cariler, t.value("cari_id", 0));
        if (!c)
            continue;
        Json b =
            u.belge(t.value("id", 0), t.value("teklif_no", ""), *c, t.value("gun_once", 0),
                    durumKodu(t.value("durum", "")), t.value("para_birimi", "TRY"), t.value("baslik", ""));
        d.cariListesinde.insert(b.value("id", 0));
        u.ekle(std::move(b), u.arada(1, 6), sayi(t, "tutar"));
    }
    // The sales orders' quotes, with their ids and numbers.
    for (const Json &e : veri.belge(QStringLiteral("satis_emri/emirler"))) {
        const qint64 id = e.value("teklif_id", 0);
        // A quote already made from the account module's list wins over the order's version; this
        // also stops a second order with the same quote from appending its lines again.
        if (id <= 0 || d.belgeler.count(id))
            continue;
        const Json *c = cariBul(cariler, 0, e.value("musteri", ""));
        Json b = u.belge(id, e.value("teklif_no", ""), c ? *c : cariler[0], u.arada(20, 60), "kazanildi",
                         "TRY", "Sipariş teklifi");
        u.ekle(std::move(b), u.arada(2, 8), std::nullopt);
    }

    // Generated quotes and contracts.
    const std::array<const char *, 4> paralar{"TRY", "TRY", "USD", "EUR"};
    qint64 id = kIlkUretilenId;
    // Quotes come first and contracts after them in one run. A revision chain moves both counters
    // on inside the loop, so id is not simply the start plus i.
    for (int i = 0; i < d.uretilecek + d.sozlesmeSayisi; ++i, ++id) {
        const bool sozlesme = i >= d.uretilecek;
        const Json &c = cariler[static_cast<size_t>(u.arada(0, int(cariler.size()) - 1))];
        const int gunOnce = u.arada(0, 540);
        const std::string durum = sozlesme ? (u.olasilik(0.5) ? "imzalandi" : "hazirlik")
                                           : kDurumlar[static_cast<size_t>(i % int(kDurumlar.size()))];
        const std::string para = paralar[static_cast<size_t>(u.arada(0, 3))];
        const std::string no = (sozlesme ? "SZL-" : "TKL-") +
                               std::to_string(demoBugun().addDays(-gunOnce).year()) + "-" +
                               std::to_string(id);
        Json b = u.belge(id, no, c, gunOnce, durum, para,
                         kBasliklar[static_cast<size_t>(i % int(kBasliklar.size()))]);
        if (sozlesme)
            b["belge_turu"] = "sozlesme";
        b["silindi"] = i % 53 == 7;
        int adet = u.arada(1, 40);
        // The first document can be given a wanted number of lines through d.ekKalem. Of the
        // others, i = 5, 216 and so on get 500 lines, which provides large documents too.
        if (i == 0 && d.ekKalem > 0)
            adet = d.ekKalem;
        else if (i % 211 == 5)
            adet = 500;
        // Passed as a copy, because the older revisions below are made from this header.
        u.ekle(b, adet, std::nullopt);
        // A chain of two to four revisions: the older ones locked, the newest this one.
        if (!sozlesme && i % 9 == 3) {
            const int zincir = u.arada(1, 3);
            // Held while ekle inserts the older revisions, so d.belgeler must keep references
            // valid when it grows, as std::map does.
            Json &son = d.belgeler[id];
            son["revizyon_no"] = zincir;
            son["teklif_no"] = no + "-R" + std::to_string(zincir);
            for (int r = 0; r < zincir; ++r) {
                // Older revisions take the ids after the newest. With id 20004 and a chain of 2,
                // the document 20004 becomes "-R2", 20005 is revision 0 with the plain number, and
                // 20006 is "-R1".
                ++id;
                Json eski = b;
                eski["id"] = id;
                // The whole chain is tied together by the newest document's id, which that
                // document already has as its own root.
                eski["kok_id"] = b["id"];
                eski["revizyon_no"] = r;
                eski["teklif_no"] = r == 0 ? no : no + "-R" + std::to_string(r);
                eski["durum_kod"] = "revizyon";
                eski["kilit"] = true;
                // Leads from each older revision straight to the newest, not to the next in line;
                // it needs the number with its "-R" ending, which was set before this loop.
                eski["yeni_surum"] = {{"id", b["id"]}, {"teklif_no", son["teklif_no"]}};
                u.ekle(std::move(eski), u.arada(1, 10), std::nullopt);
            }
            ++i; // the chain counts as one quote
        }
    }
    // Every fifth contract has been sent: it is locked.
    int sira = 0;
    for (auto &[bid, b] : d.belgeler) {
        if (b.value("belge_turu", "") != "sozlesme")
            continue;
        // Keeps the id of the first contract met, whether or not it is marked as sent.
        if (d.ilkSozlesmeId == 0)
            d.ilkSozlesmeId = bid;
        // The counter moves on for contracts only, so the third, the eighth and so on are marked.
        if (sira++ % 5 == 2) {
            b["durum_kod"] = "gonderildi";
            b["kilit"] = true;
        }
    }
}

// Builds a line with defaults and the body's values and returns it; putting it into d.kalemler is
// left to the caller. The line id is used up in any case.
Json yeniKalem(Durum &d, qint64 belgeId, const Json &govde) {
    const std::vector<Json> &l = d.kalemler[belgeId];
    qint64 sira = 0;
    // Takes the highest place, not the number of lines, so the new line comes last even when
    // deletions have left gaps: places 1 and 5 lead to 6.
    for (const Json &k : l)
        sira = std::max<qint64>(sira, k.value("sira", 0));
    const Json &belge = d.belgeler[belgeId];
    Json k{{"id", ++d.sonKalemId},
           {"teklif_id", belgeId},
           {"sira", sira + 1},
           {"kalem_tipi", "urun"},
           {"urun_adi", ""},
           {"urun_kodu", ""},
           {"birim", "Adet"},
           {"aciklama", ""},
           {"miktar", 1},
           {"fiyat", 0},
           {"alis_fiyati", 0},
           {"iskonto_orani", 0},
           {"kdv_orani", 20},
           {"para_birimi", belge.value("para_birimi", "TRY")},
           {"periyot", "tek_seferlik"},
           {"periyot_adet", 1},
           {"opsiyonel", false},
           {"secildi", true},
           {"vergi_dahil", d.varsayilanGorunum.value("yeni_kalem_kdv_dahil", false)},
           {"urun_kaynak", "manuel"},
           {"gorsel_url", ""}};
    // The body may override any default, "sira" included, but not the line's id or its document.
    // "istemci_anahtari" is left out, so it is not kept in the line.
    if (govde.is_object())
        for (auto it = govde.begin(); it != govde.end(); ++it)
            if (it.key() != "id" && it.key() != "teklif_id" && it.key() != "istemci_anahtari")
                k[it.key()] = it.value();
    // A line from a catalogue entry or a stock card shows that card's picture, as the server's own
    // automatic picture does.
    const std::string kaynak = k.value("urun_kaynak", ""), kod = k.value("urun_kodu", "");
    // A picture named in the body wins; lines entered by hand get none.
    if ((kaynak == "katalog" || kaynak == "stok") && !kod.empty() && k.value("gorsel_url", "").empty())
        k["gorsel_url"] = "/demo/teklif-gorsel/" + kod + ".png";
    return k;
}

namespace {

// Headings and free texts carry no amount. A line without a type counts as a product.
bool tutarsiz(const Json &k) {
    const std::string t = k.value("kalem_tipi", "urun");
    return t == "metin" || t == "baslik";
}

// Works out one line step by step, rounding each. Quantity 3 at 100 with 10 % discount and 20 %
// VAT: gross 300, discount 30, net 270, VAT 54, total 324.
Json satirHesabi(const Json &k) {
    const double miktar = sayi(k, "miktar", 1), fiyat = sayi(k, "fiyat"), oran = sayi(k, "kdv_orani");
    // At least 1, because hesapla divides by it.
    const double periyotAdet = std::max(1.0, sayi(k, "periyot_adet", 1));
    const bool dahilFiyat = bayrak(k, "vergi_dahil");
    // Takes the VAT out of an inclusive price, so 120 at 20 % gives 100. It is not rounded yet;
    // that happens after multiplying by the quantity.
    const double birimNet = dahilFiyat ? fiyat / (1 + oran / 100) : fiyat;
    const double brut = yuvarla(miktar * birimNet);
    const double iskonto = yuvarla(brut * sayi(k, "iskonto_orani") / 100);
    double net = yuvarla(brut - iskonto);
    double kdv = yuvarla(net * oran / 100);
    double toplam = yuvarla(net + kdv);
    // Adding rounded parts could miss the price: 10.05 at 20 % gives net 8.38 and VAT 1.68,
    // together 10.06. Here the total stays 10.05 and the VAT becomes the difference, 1.67.
    if (dahilFiyat && sayi(k, "iskonto_orani") == 0) { // a VAT-inclusive price is the line's total
        toplam = yuvarla(miktar * fiyat);
        kdv = yuvarla(toplam - net);
    }
    const std::string periyot = k.value("periyot", "tek_seferlik");
    // An optional line counts only once it is chosen; any other line always counts.
    return {{"dahil", !bayrak(k, "opsiyonel") || bayrak(k, "secildi")},
            {"para", k.value("para_birimi", "TRY")},
            {"periyot", periyot},
            {"periyot_adet", periyotAdet},
            {"miktar", miktar},
            {"brut", brut},
            {"iskonto", iskonto},
            {"net", net},
            {"kdv_orani", oran},
            {"kdv", kdv},
            {"toplam", toplam},
            {"tekrar_net", periyot == "tek_seferlik" ? 0.0 : net}};
}

// Adds one line to a sum that may still be null: missing parts read as 0 and the first write turns
// it into an object. The sum is rounded after each line, so floating-point remainders do not build
// up.
void topla(Json &hedef, const Json &s) {
    for (const char *k : {"brut", "iskonto", "net", "kdv", "toplam"})
        hedef[k] = yuvarla(sayi(hedef, k) + sayi(s, k));
    Json &kirilim = hedef["kdv_kirilim"];
    if (!kirilim.is_object())
        kirilim = Json::object();
    // The VAT rate as text is the key of the breakdown, so 20.0 is filed under "20" and lines with
    // the same rate share one entry.
    const std::string oran = QString::number(sayi(s, "kdv_orani")).toStdString();
    Json &o = kirilim[oran];
    o["matrah"] = yuvarla(sayi(o, "matrah") + sayi(s, "net"));
    o["kdv"] = yuvarla(sayi(o, "kdv") + sayi(s, "kdv"));
}

} // namespace

// Sums a document per currency and never converts between them, so a document with lines in two
// currencies has two totals.
Json hesapla(const std::vector<Json> &kalemler) {
    Json para = Json::object(), opsiyonel = Json::object(), tekrar = Json::object(),
         satirlar = Json::object();
    int sayilan = 0, fiyatsiz = 0;
    for (const Json &k : kalemler) {
        if (tutarsiz(k))
            continue;
        const Json s = satirHesabi(k);
        // Filed under the line's id, so lines without one would share the key "0" and only the
        // last would remain.
        satirlar[std::to_string(k.value("id", 0))] = s;
        ++sayilan;
        if (sayi(k, "fiyat") <= 0)
            ++fiyatsiz;
        const std::string p = s["para"];
        // Optional lines not chosen go into a sum of their own, so they can be shown without
        // raising the document's total.
        topla(s["dahil"].get<bool>() ? para[p] : opsiyonel[p], s);
        if (s["periyot"] != "tek_seferlik" && s["dahil"].get<bool>()) {
            Json &t = tekrar[p][s["periyot"].get<std::string>()];
            // The net amount covers all periods of the line, so it is divided to get one: a net of
            // 12000 over 12 months adds 1000 to "tutar" and 12000 to "yillik".
            t["tutar"] = yuvarla(sayi(t, "tutar") + sayi(s, "net") / sayi(s, "periyot_adet", 1));
            t["adet"] = sayi(s, "periyot_adet", 1);
            t["yillik"] = yuvarla(sayi(t, "yillik") + sayi(s, "net"));
        }
    }
    return {{"para", para},
            {"opsiyonel", opsiyonel},
            {"tekrarlayan", tekrar},
            {"satirlar", satirlar},
            {"sayac", {{"kalem", sayilan}, {"fiyatsiz", fiyatsiz}}}};
}

// Works on a copy, so the calculated keys are sent to the client and not stored with the line,
// where they would go stale on the next edit.
Json kalemSunumu(const Json &kalem) {
    Json k = kalem;
    if (!tutarsiz(kalem)) {
        k["hesap"] = satirHesabi(kalem);
        const double alis = sayi(kalem, "alis_fiyati"), net = sayi(k["hesap"], "net");
        // Without a buying price the profit is unknown, and with a net of 0 the percentage would
        // divide by zero; "kar" is then left out entirely.
        if (alis > 0 && net > 0) {
            // The buying price is per unit and compared with the net, so VAT plays no part: 2
            // pieces sold at 100 and bought at 70 give net 200, cost 140, profit 60 and 30 %.
            const double maliyet = alis * sayi(kalem, "miktar", 1);
            k["kar"] = {{"tutar", yuvarla(net - maliyet)},
                        {"kar_yuzde", yuvarla((net - maliyet) / net * 100)}};
        }
    }
    return k;
}

} // namespace tarvix::demo::teklif
