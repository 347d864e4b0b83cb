// The web store stand-in's promotions ("/eticaret/kampanya…"): about 30 basket campaigns in every
// time state (one with an empty one), 60 timed product discounts and 250 coupons (or as many as
// "--eticaret-kupon" asks for) with their figures made from the store's orders of the last 60
// days; stopping a campaign or discount for good and switching a coupon ("durdur", a form);
// the quick coupon generator ("kupon-hizli": the company's defaults and the chunk size, codes made
// with the system's secure generator up to the store's coupon limit). Reads need
// "ecommerce.view", writes "ecommerce.edit"; writes are carried out once per "X-Istek-Kimligi"
// (another body under a used id is 409). POST "/_demo/eticaret" {"kampanya_rapor_hata": true} or
// {"kupon_hata": true} answers as a store whose figures or coupons could not be read;
// {"kupon_siniri": N} sets the store's coupon limit (500). Made from a fixed seed on the first
// request.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/moduller/eticaret/eticaret_ic.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

namespace tarvix::demo::eticaret::kampanya {

namespace {

// Both write routes hand this rule to tekrarsizYaz, each with its own tur, when the request
// carries an id.
const TekrarKurali kIstekler{.belge = QStringLiteral("eticaret/kampanya_istekler"),
                             .alan = "",
                             .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                             .cakismaMesaji =
                                 QStringLiteral("Bu istek kimliği başka bir işlemle kullanılmış."),
                             .govdeyleKarsilastir = true,
                             .tekrarIsaretle = true};

// The most codes one quick coupon request may ask for. The GET of "kupon-hizli" sends it as
// "parca", and hizliUret refuses a larger count with 422.
constexpr int kParca = 10;

// A basket campaign. zaman is stored, not worked out from bas and bit, so it changes through
// durdur and not as the clock moves on. rapor is computed once, when the campaign is made.
struct Kampanya {
    qint64 id = 0;
    QString ad, tur, turAd, kural, kapsam, kapsamAdlar, hedef, rozet, bas, bit, zaman, siteDurum, siteHata,
        sart;
    Json rapor;
};

// A timed product discount. For an active one uygulanan and hatali add up to urun; in the other
// states nothing is applied.
struct Indirim {
    qint64 id = 0;
    QString ad, deger, bas, bit, durum, sonHata;
    int urun = 0, uygulanan = 0, hatali = 0;
    Json rapor;
};

// A coupon. tur is "1" for a percentage and "2" for an amount, which decides how deger is read.
// bas and bit stay empty for a coupon without dates.
struct Kupon {
    qint64 id = 0;
    QString kod, baslik, tur, bas, bit, kapsam, kapsamAdlar, hedef;
    double deger = 0, alt = 0;
    int adet = 0, kullanildi = 0, kisiLimit = 1;
    bool sinirsiz = false, durum = true, birlikte = false;
    // This, not the bool above, is what kuponJson sends, so code that changes durum must set both.
    Json durumJson; // as the store writes it: a flag, 1/0 or a text
    Json rapor;
};

// The promotions' state, held by one shared_ptr that the route handlers and the "/_demo/eticaret"
// function all capture.
struct KDurum {
    bool hazir = false;
    // Read when uret first fills the lists; a later change makes no further coupons.
    int kuponHedef = 250;
    int kuponSiniri = 500;
    bool raporHata = false, kuponHata = false;
    std::vector<Kampanya> kampanyalar;
    std::vector<Indirim> indirimler;
    std::vector<Kupon> kuponlar;
    qint64 sonKuponId = 0;
    // What the quick generator's form starts from. hizliUret replaces the whole object, so both
    // places need the same five keys.
    Json varsayilan{{"tur", "2"}, {"deger", 50}, {"alt", 250}, {"kullanim", 1}, {"gun", 30}};
};

using KDurumP = std::shared_ptr<KDurum>;

// The dice behind the made-up data. The standard fixes what mt19937 yields for a seed, so a plain
// remainder gives the same rolls everywhere. Each roll moves the sequence on: adding, dropping or
// reordering one changes every value rolled after it from the same dice.
struct Zar {
    std::mt19937 m{20241127u};
    // Gives 0 to ust - 1; an ust below 1 counts as 1 and gives 0, which keeps the remainder from
    // dividing by zero.
    int n(int ust) { return int(m() % unsigned(std::max(ust, 1))); }
    bool yuzde(int p) { return n(100) < p; }
};

// An owner or super admin passes whatever the single rights say; for everyone else, also when
// "access" is missing or no object, demoYetkili decides.
bool yetkili(const DemoIstek &i, const char *hak) {
    const Json e = i.kullanici.is_object() ? i.kullanici.value("access", Json::object()) : Json::object();
    if (e.is_object() && (e.value("is_owner", false) || e.value("is_super_admin", false)))
        return true;
    return demoYetkili(i, hak);
}

DemoYanit yetkiYok(const char *hak) {
    return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok (%1).").arg(QLatin1String(hak)),
                    Json{{"data", {{"kod", "yetki_yok"}, {"yetenek", hak}}}});
}

// Reads a JSON value as text, so that a form's "5" and a JSON body's 5 compare alike. Null, arrays
// and objects give an empty text.
QString metin(const Json &v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed();
    // Has to come before the general number test, which integers also pass: as a double, 2000250
    // would be written "2.00025e+06" and no longer be found as an id.
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    // Written with six significant digits, so 12.3456789 becomes "12.3457".
    if (v.is_number())
        return QString::number(v.get<double>());
    if (v.is_boolean())
        return v.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

QString an(const QDateTime &t) {
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The figures of one item: the orders of the last 60 days it "applied to" (every n-th from its
// seed), the discount a share of each order.
Json rapor(const Durum &d, int tohum, double oran, int aralik) {
    const QDateTime sinir = demoSimdi().addDays(-60);
    qint64 siparis = 0;
    double adet = 0, ciro = 0, indirim = 0;
    for (const Siparis &s : d.siparisler) {
        // The orders are newest first, so the first one too old ends the search. In another order
        // this would drop orders that count.
        if (s.tarih < sinir)
            break;
        // With tohum 1 and aralik 11 the orders with ids 10, 21, 32 and so on are taken. aralik
        // must not be 0; the callers pass 11 or more.
        if (s.iptal || (s.id + tohum) % aralik != 0)
            continue;
        ++siparis;
        ciro += s.toplam;
        // The discount is rounded to whole kuruş for each order before it is summed: 99.99 at 0.12
        // is 11.9988 and counts as 12.00.
        indirim += std::round(s.toplam * oran * 100) / 100;
        for (const Kalem &k : s.kalemler)
            adet += k.adet;
    }
    // The sums are rounded once more to drop what binary fractions leave behind. Without orders
    // the average is 0 instead of a division by zero.
    return {{"siparis", siparis},
            {"adet", adet},
            {"indirim", std::round(indirim * 100) / 100},
            {"ciro", std::round(ciro * 100) / 100},
            {"sepet_ort", siparis > 0 ? std::round(ciro / double(siparis) * 100) / 100 : 0.0}};
}

// Has the same keys as the result of rapor, so an item without figures still gives a reader every
// field.
const Json kBos{{"siparis", 0}, {"adet", 0}, {"indirim", 0}, {"ciro", 0}, {"sepet_ort", 0}};

// A code of the store: the prefix and random letters and digits of the system's secure generator
// (no 0/O or 1/I to misread).
QString kodUret(const QString &onek, int uzunluk) {
    // 32 characters, so the index drawn below, 0 to 31, is in range for at().
    static const QString kHarfler = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    // The prefix is only put in capitals; the choice of easily read characters covers the random
    // part alone.
    QString k = onek.toUpper();
    for (int n = 0; n < uzunluk; ++n)
        k += kHarfler.at(int(QRandomGenerator::system()->bounded(quint32(kHarfler.size()))));
    return k;
}

// Makes the campaigns with ids 100 to 129. Type, state and name follow from n, so each variant is
// sure to occur; the rest is rolled. The dice are its own, so a roll added here leaves the
// discounts and coupons as they are.
void uretKampanyalar(KDurum &k, const Durum &d) {
    Zar z;
    const QDateTime simdi = demoSimdi();
    static const char *const kZamanlar[] = {"yayinda", "yayinda", "planli", "durduruldu", "bitti"};
    struct Tur {
        const char *anahtar, *ad, *kural;
    };
    // The free shipping type has no rule text, so a campaign with an empty "kural" occurs too.
    static const Tur kTurler[] = {
        {"birlikte_al", "Birlikte Al", "2 ürünü birlikte alana %15 indirim"},
        {"sepet_indirim", "Sepette İndirim", "500 ₺ üzeri sepete 75 ₺ indirim"},
        {"kargo_bedava", "Kargo Bedava", ""},
        {"x_al_y_ode", "3 Al 2 Öde", "3 ürün alana en ucuzu bedava"},
    };
    static const char *const kKapsamlar[] = {"", "kategori", "marka", "urun", "tum"};
    static const char *const kHedefler[] = {"herkes", "herkes", "uye", "ilk_siparis"};
    static const char *const kAdlar[] = {
        "Yaz Fırsatı",  "Kış Kampanyası", "Hafta Sonu İndirimi", "Okula Dönüş",      "Anneler Günü",
        "Babalar Günü", "Bahar Şenliği",  "Efsane Cuma",         "Yılbaşı Hediyesi", "Mutfak Haftası"};
    for (int n = 0; n < 30; ++n) {
        Kampanya c;
        c.id = 100 + n;
        const Tur &t = kTurler[n % 4];
        c.tur = QString::fromUtf8(t.anahtar);
        c.turAd = QString::fromUtf8(t.ad);
        c.kural = QString::fromUtf8(t.kural);
        // After ten names they repeat with a number: n = 0 is "Yaz Fırsatı", n = 10 "Yaz Fırsatı
        // 2", n = 20 "Yaz Fırsatı 3".
        c.ad =
            QString::fromUtf8(kAdlar[n % 10]) + (n >= 10 ? QStringLiteral(" %1").arg(n / 10 + 1) : QString());
        // The last one carries a state the desktop does not know, the one before an empty one.
        c.zaman = n == 29   ? QStringLiteral("arsivlendi")
                  : n == 28 ? QString()
                            : QString::fromUtf8(kZamanlar[n % 5]);
        // An empty scope and "tum" get no names below.
        c.kapsam = QString::fromUtf8(kKapsamlar[z.n(5)]);
        if (c.kapsam == u"kategori")
            c.kapsamAdlar = QStringLiteral("Mutfak, Ev Tekstili");
        else if (c.kapsam == u"marka")
            c.kapsamAdlar = QStringLiteral("Ege Porselen, Anadolu Bakır");
        else if (c.kapsam == u"urun")
            c.kapsamAdlar = QStringLiteral("Seramik Kupa 350 ml, Bambu Çay Bardağı Seti");
        c.hedef = QString::fromUtf8(kHedefler[z.n(4)]);
        if (z.yuzde(40))
            c.rozet = n % 2 ? QStringLiteral("FIRSAT") : QStringLiteral("%15");
        // The dates of a running campaign. They are rolled for every state and replaced below
        // where they do not fit, so zaman and the dates agree.
        QDateTime bas = simdi.addDays(-10 - z.n(20)), bit = simdi.addDays(5 + z.n(30));
        // Starts 3 to 12 days ahead and lasts 7 to 20 days.
        if (c.zaman == u"planli") {
            bas = simdi.addDays(3 + z.n(10));
            bit = bas.addDays(7 + z.n(14));
        } else if (c.zaman != u"yayinda") {
            // Stopped, ended, unknown and empty states all lie in the past: the end 1 to 20 days
            // ago, the start 10 to 29 days before it.
            bit = simdi.addDays(-1 - z.n(20));
            bas = bit.addDays(-10 - z.n(20));
        }
        // Every third campaign runs from midnight to midnight. Moving the times back by less than
        // a day cannot change the state, as a running one ends at least 5 days ahead and a planned
        // one starts at least 3 days ahead.
        if (n % 3 == 0) {
            bas.setTime(QTime(0, 0));
            bit.setTime(QTime(0, 0));
        }
        c.bas = an(bas);
        c.bit = an(bit);
        // True for n = 4, 15 and 26.
        if (n % 11 == 4) {
            c.siteDurum = QStringLiteral("hata");
            c.siteHata = QStringLiteral("Site API'si 502 döndürdü.");
        }
        if (z.yuzde(50))
            c.sart = QStringLiteral("Kampanya diğer indirimlerle birleştirilemez. Stoklarla sınırlıdır.");
        // A planned campaign has had no orders yet, and every seventh of the others shows empty
        // figures as well. For n = 0 the call takes every 11th order with a share of 0.08.
        c.rapor = c.zaman == u"planli" || n % 7 == 6 ? kBos
                                                     : rapor(d, n * 3 + 1, 0.08 + 0.01 * (n % 5), 11 + n % 5);
        k.kampanyalar.push_back(c);
    }
}

// Makes the discounts with ids 500 to 559 in the same way, with dice of another seed.
void uretIndirimler(KDurum &k, const Durum &d) {
    Zar z;
    z.m.seed(20241128u);
    const QDateTime simdi = demoSimdi();
    static const char *const kDurumlar[] = {"aktif", "aktif", "planli", "durduruldu", "bitti", ""};
    static const char *const kAdlar[] = {"Bardaklarda", "Kupalarda",    "Havlularda",
                                         "Nevresimde",  "Tencerelerde", "Çatal Bıçakta"};
    for (int n = 0; n < 60; ++n) {
        Indirim i;
        i.id = 500 + n;
        i.durum = QString::fromUtf8(kDurumlar[n % 6]);
        // Rolled even where the next line makes an amount, so both kinds use this roll and the
        // sequence does not depend on it being shown.
        const int yuzde = 10 + 5 * z.n(5);
        // Every fourth is an amount, 25 to 100 ₺. In the other text arg() replaces "%1" and leaves
        // the first percent sign, so 15 gives "%15 indirim".
        i.deger = n % 4 == 3 ? QStringLiteral("%1,00 ₺ indirim").arg(25 * (1 + z.n(4)))
                             : QStringLiteral("%%1 indirim").arg(yuzde);
        i.ad = QString::fromUtf8(kAdlar[n % 6]) + u' ' + i.deger;
        QDateTime bas = simdi.addDays(-3 - z.n(10)), bit = simdi.addDays(2 + z.n(14));
        if (i.durum == u"planli") {
            bas = simdi.addDays(2 + z.n(7));
            bit = bas.addDays(3 + z.n(7));
        } else if (i.durum != u"aktif") {
            // Stopped, ended and empty states: over for 1 to 10 days, after running for 7.
            bit = simdi.addDays(-1 - z.n(10));
            bas = bit.addDays(-7);
        }
        i.bas = an(bas);
        i.bit = an(bit);
        i.urun = 1 + z.n(40);
        // Every ninth, if active, has two products that failed. With a single product this would
        // be -1, hence the clamp below.
        i.uygulanan = i.durum == u"aktif" ? i.urun - (n % 9 == 0 ? 2 : 0) : 0;
        if (i.uygulanan < 0)
            i.uygulanan = 0;
        if (n % 9 == 0 && i.durum == u"aktif") {
            // Keeps the counts in step with urun: 40 products give 38 applied and 2 failed, 1
            // product gives 0 and 1.
            i.hatali = std::min(2, i.urun);
            i.sonHata = QStringLiteral("Ürün sitede pasif.");
        }
        i.rapor = i.durum == u"planli" || n % 8 == 7 ? kBos : rapor(d, n * 5 + 2, 0.12, 13 + n % 7);
        k.indirimler.push_back(i);
    }
}

// Makes the n-th coupon. It rolls from the caller's dice, and some rolls happen only on a
// condition, so a coupon depends on all those made before it and they must be made in order.
Kupon kupon(Zar &z, qint64 id, const Durum &d, int n) {
    const QDateTime simdi = demoSimdi();
    Kupon c;
    c.id = id;
    static const char *const kOnekler[] = {"YAZ", "HOS", "ILK", "SEP", "KIS", "VIP"};
    // n = 0 gives "YAZ1000", n = 1 "HOS1037". As 37 and 9000 share no factor, the number does not
    // repeat within the first 9000 coupons.
    c.kod = QString::fromUtf8(kOnekler[n % 6]) + QString::number(1000 + (n * 37) % 9000);
    static const char *const kBasliklar[] = {
        "Hoş geldin indirimi",     "Yaz indirimi",      "", "Sadakat kuponu",
        "Instagram takipçilerine", "Sepette ek indirim"};
    c.baslik = QString::fromUtf8(kBasliklar[n % 6]);
    c.tur = n % 2 ? QStringLiteral("1") : QStringLiteral("2");
    static const double kOranlar[] = {5, 10, 12.5, 15, 20};
    static const double kTutarlar[] = {25, 50, 100, 150};
    c.deger = c.tur == u"1" ? kOranlar[z.n(5)] : kTutarlar[z.n(4)];
    // A minimum basket of 250, 500 or 750 for about four in ten, 0 for the rest.
    c.alt = z.yuzde(40) ? 250 * (1 + z.n(3)) : 0;
    // About three in ten stay without dates. The others began at midnight 0 to 59 days ago; four
    // in five of them end 10 to 99 days ahead, the rest ended 1 to 30 days ago.
    if (z.yuzde(70)) {
        c.bas = an(simdi.addDays(-z.n(60)).date().startOfDay());
        c.bit = an(simdi.addDays(z.yuzde(80) ? 10 + z.n(90) : -1 - z.n(30)));
    }
    c.sinirsiz = z.yuzde(35);
    c.adet = c.sinirsiz ? 0 : 10 * (1 + z.n(50));
    // Covers selected products, an empty scope and everything. Of the selected ones only every
    // second gets names, so n = 5 has the scope without them.
    c.kapsam = n % 5 == 0 ? QStringLiteral("secili") : n % 5 == 1 ? QString() : QStringLiteral("tum");
    if (c.kapsam == u"secili" && n % 10 == 0)
        c.kapsamAdlar = QStringLiteral("Seramik Kupa 350 ml");
    c.hedef = z.yuzde(15) ? QStringLiteral("ilk_siparis") : QStringLiteral("herkes");
    static const int kLimitler[] = {1, 1, 1, 0, 2, 3};
    c.kisiLimit = kLimitler[z.n(6)];
    c.birlikte = z.yuzde(25);
    c.durum = z.yuzde(70);
    // The store writes the flag in more than one way.
    c.durumJson = n % 4 == 0 ? Json(c.durum) : n % 4 == 1 ? Json(c.durum ? 1 : 0) : Json(c.durum ? "1" : "0");
    const bool kullanilan = z.yuzde(60);
    c.rapor = kullanilan ? rapor(d, n * 7 + 3, 0.1, 29 + n % 17) : kBos;
    // Starts from the report's order count so that the two figures agree; an unlimited coupon gets
    // up to 1499 uses more.
    c.kullanildi = int(c.rapor.value("siparis", 0)) + (c.sinirsiz ? z.n(1500) : 0);
    return c;
}

// Fills the three lists on the first call and returns at once on later ones. Both route wrappers
// call it before anything else, so a handler finds the lists ready.
void uret(KDurum &k, Durum &d, DemoSunucu &s) {
    if (k.hazir)
        return;
    // The orders have to exist first: every report below is counted from them, and an empty list
    // would give zeros that are never computed again.
    eticaret::uret(d, s);
    k.hazir = true;
    uretKampanyalar(k, d);
    uretIndirimler(k, d);
    Zar z;
    z.m.seed(20241129u);
    for (int n = 0; n < k.kuponHedef; ++n)
        k.kuponlar.push_back(kupon(z, 2000 + n, d, n));
    // hizliUret raises this before using it: 250 coupons have the ids 2000 to 2249, and the first
    // quick one gets 2251.
    k.sonKuponId = 2000 + k.kuponHedef;
}

Json kampanyaJson(const Kampanya &c, bool raporlu) {
    Json m{{"id", c.id},
           {"ad", std8(c.ad)},
           {"tur", std8(c.tur)},
           {"tur_ad", std8(c.turAd)},
           {"kural", std8(c.kural)},
           {"kapsam", std8(c.kapsam)},
           {"kapsam_adlar", std8(c.kapsamAdlar)},
           {"hedef", std8(c.hedef)},
           {"rozet", std8(c.rozet)},
           {"baslangic", std8(c.bas)},
           {"bitis", std8(c.bit)},
           {"zaman", std8(c.zaman)},
           {"site_durum", std8(c.siteDurum)},
           {"site_hata", std8(c.siteHata)},
           {"sart", std8(c.sart)}};
    // Without figures the key is left out altogether, which differs from the zeros of an item that
    // had no orders.
    if (raporlu)
        m["rapor"] = c.rapor;
    return m;
}

Json indirimJson(const Indirim &i, bool raporlu) {
    Json m{{"id", i.id},
           {"ad", std8(i.ad)},
           {"tip", "yuzde"},
           {"deger_yazi", std8(i.deger)},
           {"baslangic", std8(i.bas)},
           {"bitis", std8(i.bit)},
           {"durum", std8(i.durum)},
           {"son_hata", std8(i.sonHata)},
           {"urun_sayisi", i.urun},
           {"uygulanan", i.uygulanan},
           {"hatali", i.hatali}};
    if (raporlu)
        m["rapor"] = i.rapor;
    return m;
}

// The flags go out in different forms: sinirsiz as 1 or 0, birlikte as a bool and durum in
// whichever form durumJson holds.
Json kuponJson(const Kupon &c, bool raporlu) {
    Json m{{"id", c.id},
           {"kod", std8(c.kod)},
           {"baslik", std8(c.baslik)},
           {"tur", std8(c.tur)},
           {"deger", c.deger},
           {"alt_limit", c.alt},
           {"baslangic", std8(c.bas)},
           {"bitis", std8(c.bit)},
           {"adet", c.adet},
           {"sinirsiz", c.sinirsiz ? 1 : 0},
           {"durum", c.durumJson},
           {"kullanildi", c.kullanildi},
           {"kapsam", std8(c.kapsam)},
           {"kapsam_adlar", std8(c.kapsamAdlar)},
           {"hedef", std8(c.hedef)},
           {"kisi_limit", c.kisiLimit},
           {"birlikte", c.birlikte}};
    if (raporlu)
        m["rapor"] = c.rapor;
    return m;
}

// The answer is a success even when a failure is switched on. Failed figures leave the items in
// place without "rapor"; failed coupons give an empty list; the reason stands in "rapor_hata" or
// "kupon_hata", empty otherwise.
DemoYanit durum(const KDurum &k) {
    Json kampanyalar = Json::array(), indirimler = Json::array(), kuponlar = Json::array();
    for (const Kampanya &c : k.kampanyalar)
        kampanyalar.push_back(kampanyaJson(c, !k.raporHata));
    for (const Indirim &i : k.indirimler)
        indirimler.push_back(indirimJson(i, !k.raporHata));
    if (!k.kuponHata)
        for (const Kupon &c : k.kuponlar)
            kuponlar.push_back(kuponJson(c, !k.raporHata));
    return zarfBasari({{"rapor_hata", k.raporHata ? "Site API'si yanıt vermedi (zaman aşımı)." : ""},
                       {"kupon_hata", k.kuponHata ? "Kupon listesi siteden okunamadı (HTTP 503)." : ""},
                       {"kampanyalar", kampanyalar},
                       {"indirimler", indirimler},
                       {"kuponlar", kuponlar},
                       {"simdi", std8(an(demoSimdi()))}});
}

// Takes a form's text as well as a JSON true or 1. Everything else, a missing value included, is
// false.
bool bayrak(const Json &v) {
    const QString m = metin(v).toLower();
    return m == u"1" || m == u"true" || m == u"evet" || m == u"on";
}

// Finds the item by tur and id. An unreadable id becomes 0, which no item has, so it ends as 404.
DemoYanit durdur(KDurum &k, const DemoIstek &i) {
    const QString tur = metin(i.alan("tur"));
    const qint64 id = metin(i.alan("id")).toLongLong();
    if (tur == u"kampanya") {
        for (Kampanya &c : k.kampanyalar)
            if (c.id == id) {
                // A planned campaign can be stopped before it starts; any other state, the empty
                // and the unknown one included, is refused with 409.
                if (c.zaman != u"yayinda" && c.zaman != u"planli")
                    return zarfHata(409, QStringLiteral("Kampanya zaten sona ermiş."));
                c.zaman = QStringLiteral("durduruldu");
                c.bit = an(demoSimdi());
                return zarfBasari(nullptr, QStringLiteral("Kampanya durduruldu."));
            }
        return zarfHata(404, QStringLiteral("Kampanya bulunamadı."));
    }
    if (tur == u"indirim") {
        for (Indirim &d : k.indirimler)
            if (d.id == id) {
                if (d.durum != u"aktif" && d.durum != u"planli")
                    return zarfHata(409, QStringLiteral("İndirim zaten sona ermiş."));
                d.durum = QStringLiteral("durduruldu");
                // The products are back at their normal price, so none counts as applied any more.
                d.uygulanan = 0;
                return zarfBasari(nullptr,
                                  QStringLiteral("İndirim durduruldu; ürünler normal fiyatına döndü."));
            }
        return zarfHata(404, QStringLiteral("İndirim bulunamadı."));
    }
    if (tur == u"kupon") {
        const QString kod = metin(i.alan("kod"));
        for (Kupon &c : k.kuponlar)
            if (c.id == id) {
                // The code has to match the id as well, capitals included, so a mismatched pair
                // changes nothing.
                if (c.kod != kod)
                    return zarfHata(422, QStringLiteral("Kupon kodu eşleşmiyor."));
                // Sets the state asked for instead of flipping it, so the same request twice ends
                // the same. Without "durum" the coupon is switched off.
                c.durum = bayrak(i.alan("durum"));
                // From here on the flag is sent as a bool, whatever form the coupon was made with.
                c.durumJson = c.durum;
                // The answer's message is left to the desktop's own text.
                return zarfBasari({{"id", c.id}, {"durum", c.durum}});
            }
        return zarfHata(404, QStringLiteral("Kupon bulunamadı."));
    }
    return zarfHata(422, QStringLiteral("Geçersiz tür."));
}

// Reads a number with a decimal comma or point: "12,5" is 12.5. Empty counts as 0; text that is no
// number, such as "1.250,50" with its two separators, and infinite values give nullopt.
std::optional<double> sayi(const Json &v) {
    QString m = metin(v).replace(u',', u'.');
    if (m.isEmpty())
        return 0.0;
    bool ok = false;
    const double d = m.toDouble(&ok);
    return ok && std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

// Makes up to kParca single-use coupons. All input is checked before the state changes, so a 422
// leaves neither coupons nor new defaults behind.
DemoYanit hizliUret(KDurum &k, const DemoIstek &i) {
    const Json &g = i.govdeJson;
    if (!g.is_object())
        return zarfHata(422, QStringLiteral("Geçersiz istek."));
    const QString tur = metin(g.value("tur", Json())) == u"1" ? QStringLiteral("1") : QStringLiteral("2");
    const std::optional<double> deger = sayi(g.value("deger", Json()));
    const std::optional<double> alt = sayi(g.value("alt", Json()));
    const std::optional<double> kullanim = sayi(g.value("kullanim", Json()));
    // The count must be a JSON number: the text "5" becomes 0 and is refused below, while 3.7 is
    // cut to 3.
    const qint64 adet = g.value("sayi", Json()).is_number() ? qint64(g["sayi"].get<double>()) : 0;
    const QString onek = metin(g.value("onek", Json()));
    // An empty value was read as 0 and fails here. Only a percentage has the upper bound of 100.
    if (!deger || *deger <= 0 || (tur == u"1" && *deger > 100))
        return zarfHata(422, QStringLiteral("İndirim değeri geçersiz."));
    if (!alt || *alt < 0 || !kullanim || *kullanim < 0)
        return zarfHata(422, QStringLiteral("Sepet limiti ya da kişi başı kullanım geçersiz."));
    if (adet < 1 || adet > kParca)
        return zarfHata(422, QStringLiteral("Bir istekte en çok %1 kod üretilebilir.").arg(kParca));
    // Letters have to be plain A to Z in either case: "Ü" lies outside the ranges, and "Ş" has no
    // Latin-1 form and becomes 0.
    if (onek.size() > 6 || std::any_of(onek.cbegin(), onek.cend(), [](QChar c) {
            return !(c.isDigit() || (c.toLatin1() >= 'A' && c.toLatin1() <= 'Z') ||
                     (c.toLatin1() >= 'a' && c.toLatin1() <= 'z'));
        }))
        return zarfHata(422, QStringLiteral("Önek en çok 6 harf ya da rakam olmalı."));
    const QDate bas = QDate::fromString(metin(g.value("bas", Json())), QStringLiteral("yyyy-MM-dd"));
    const QDate bit = QDate::fromString(metin(g.value("bit", Json())), QStringLiteral("yyyy-MM-dd"));
    if (!bas.isValid() || !bit.isValid() || bit < bas)
        return zarfHata(
            422, QStringLiteral("Tarihler YYYY-AA-GG biçiminde olmalı; bitiş başlangıçtan önce olamaz."));
    // Saved before any code is made, so the defaults are kept even if the coupon limit then allows
    // none. The days are the distance between the dates: the 1st to the 31st is 30, and a single
    // day counts as 1.
    if (metin(g.value("varsayilan_kaydet", Json())) == u"1")
        k.varsayilan = Json{{"tur", std8(tur)},
                            {"deger", *deger},
                            {"alt", *alt},
                            {"kullanim", qint64(*kullanim)},
                            {"gun", std::max<qint64>(1, bas.daysTo(bit))}};
    Json olusan = Json::array();
    QString hata;
    for (qint64 n = 0; n < adet; ++n) {
        // Checked before each coupon, so a request can be met in part: with 495 of 500 taken,
        // asking for 10 makes 5 and reports the limit in "hata".
        if (int(k.kuponlar.size()) >= k.kuponSiniri) {
            hata = QStringLiteral("Mağazanın kupon sınırına (%1) ulaşıldı.").arg(k.kuponSiniri);
            break;
        }
        Kupon c;
        c.id = ++k.sonKuponId;
        QString kod;
        // The random part fills the code up to 8 characters but has at least 4: no prefix gives 8,
        // "YAZ" 3 + 5, "YAZLIK" 6 + 4.
        do
            kod = kodUret(onek, 8 - std::min<int>(int(onek.size()), 4));
        // Each new coupon joins the list at once, so this also rules out repeats within the
        // request. Four random characters already allow over a million codes, so a retry is rare.
        while (std::any_of(k.kuponlar.cbegin(), k.kuponlar.cend(),
                           [&](const Kupon &x) { return x.kod == kod; }));
        c.kod = kod;
        c.baslik = metin(g.value("baslik", Json()));
        c.tur = tur;
        c.deger = *deger;
        c.alt = *alt;
        c.bas = an(bas.startOfDay());
        // The end day counts to its last second, so a coupon that starts and ends on the same day
        // still has a whole day.
        c.bit = an(QDateTime(bit, QTime(23, 59, 59)));
        c.adet = 1;
        c.kisiLimit = int(*kullanim);
        c.kapsam = QStringLiteral("tum");
        c.hedef = QStringLiteral("herkes");
        c.durumJson = true;
        c.rapor = kBos;
        k.kuponlar.push_back(c);
        // These keys are not those of kuponJson: the value is "indirim_tutar" and the minimum
        // "sepe_alt_limit" here.
        olusan.push_back({{"id", c.id},
                          {"kod", std8(c.kod)},
                          {"baslik", std8(c.baslik)},
                          {"tur", std8(c.tur)},
                          {"indirim_tutar", c.deger},
                          {"sepe_alt_limit", c.alt},
                          {"baslangic", std8(c.bas)},
                          {"bitis", std8(c.bit)}});
    }
    // Counts the codes really made, which may be fewer than asked for, even 0; "hata" then tells
    // why.
    return zarfBasari({{"olusan", olusan}, {"hata", std8(hata)}},
                      QStringLiteral("%1 kupon oluşturuldu.").arg(olusan.size()));
}

} // namespace

// Registers the routes and returns the function that reads this module's test fields. The handlers
// keep the state alive through their shared_ptr but hold the server as a plain pointer, so it must
// outlive them.
std::function<Json(const DemoIstek &)> kaydet(DemoSunucu &s, std::shared_ptr<Durum> siparisler) {
    auto k = std::make_shared<KDurum>();
    if (s.ayarlar().eticaretKuponSayisi > 0)
        k->kuponHedef = s.ayarlar().eticaretKuponSayisi;
    // Leaves room for at least 100 more coupons: a target of 250 keeps the limit at 500, a target
    // of 1000 raises it to 1100.
    k->kuponSiniri = std::max(500, k->kuponHedef + 100);
    DemoSunucu *sp = &s;
    // Wraps a read: fill the lists, check the right, then run the handler.
    auto okuma = [k, siparisler,
                  sp](std::function<DemoYanit(KDurum &, const DemoIstek &)> is) -> DemoIsleyici {
        return [k, siparisler, sp, is](const DemoIstek &i) {
            uret(*k, *siparisler, *sp);
            if (!yetkili(i, "ecommerce.view"))
                return yetkiYok("ecommerce.view");
            return is(*k, i);
        };
    };
    // Wraps a write the same way with the edit right, and adds the handling of repeated requests
    // under the name tur.
    auto yazma = [k, siparisler,
                  sp](QString tur, std::function<DemoYanit(KDurum &, const DemoIstek &)> is) -> DemoIsleyici {
        return [k, siparisler, sp, tur, is](const DemoIstek &i) {
            uret(*k, *siparisler, *sp);
            if (!yetkili(i, "ecommerce.edit"))
                return yetkiYok("ecommerce.edit");
            const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
            // Without an id there is nothing to recognise a repeat by, so the write is carried out
            // each time.
            if (kimlik.isEmpty())
                return is(*k, i);
            return tekrarsizYaz(sp->veri(), kIstekler, tur, kimlik, i, QString(), [&] { return is(*k, i); });
        };
    };
    s.yol("GET", "/eticaret/kampanya", okuma([](KDurum &k, const DemoIstek &) { return durum(k); }));
    s.yol("POST", "/eticaret/kampanya/durdur", yazma(QStringLiteral("kampanya-durdur"), durdur));
    s.yol("GET", "/eticaret/kampanya/kupon-hizli", okuma([](KDurum &k, const DemoIstek &) {
              return zarfBasari({{"parca", kParca}, {"varsayilan", k.varsayilan}});
          }));
    s.yol("POST", "/eticaret/kampanya/kupon-hizli", yazma(QStringLiteral("kupon-hizli"), hizliUret));
    // Null fields leave their setting as it was. A failure flag is switched on by a JSON true
    // alone; another value such as 1 or "true" switches it off.
    return [k](const DemoIstek &i) {
        if (!i.alan("kampanya_rapor_hata").is_null())
            k->raporHata = i.alan("kampanya_rapor_hata") == Json(true);
        if (!i.alan("kupon_hata").is_null())
            k->kuponHata = i.alan("kupon_hata") == Json(true);
        // A negative limit becomes 0, with which hizliUret makes no codes. Coupons already there
        // stay, even above a lowered limit.
        if (i.alan("kupon_siniri").is_number())
            k->kuponSiniri = std::max(0, i.alan("kupon_siniri").get<int>());
        // Gives the values now in force, so a request that sets none of them reads them.
        return Json{{"kampanya_rapor_hata", k->raporHata},
                    {"kupon_hata", k->kuponHata},
                    {"kupon_siniri", k->kuponSiniri}};
    };
}

} // namespace tarvix::demo::eticaret::kampanya
