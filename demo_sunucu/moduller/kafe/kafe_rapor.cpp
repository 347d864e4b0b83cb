// The cafe's reports: GET "/kafe/rapor/gun?tarih=" and GET "/kafe/rapor/z" (pages of "sayfa" and
// "adet", or one closing by "id", over the register's stored closings of kafe_z.cpp), for users
// with the reports or the manage right (else 403 "KAFE_YETKI").
//
// A day's report is computed from its tickets: the demo's paid tickets of that day, and for the
// 60 days up to today sales generated from the day itself as seed (so a day reads the same on
// every start): morning and evening peaks, every payment type, three waiters, some discounts,
// complimentary and cancelled lines and a cancelled ticket or two. Today's generated sales stop at
// the current hour; the day five days back had no sales. POST "/_demo/kafe/rapor"
// {"buyuk_gun": true} gives today and yesterday more than 50 products and 150 tables; with
// {"z_sayfa_boyutu": 10} the closings come in pages of 10 whatever the client asks (0: as asked), so
// the demo's forty closings can be paged through.

#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/moduller/kafe/kafe_ortak.h"

#include "demo_sunucu/demo_json.h"
#include "demo_sunucu/demo_yanit.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <vector>

namespace tarvix::demo::kafe {

namespace {

// The bound is inclusive: a day exactly 60 days back still gets generated sales, and one 61 days
// back gets none.
constexpr int kGecmisGun = 60;
// Leaves out the generated sales alone; paid tickets dated that day still reach its report.
constexpr int kBosGunOnce = 5;

// One line of a ticket. Lines are built by position in uretilenBiletler and odenmisBiletler, so
// the order of the fields matters: inserting one in the middle shifts the values after it.
struct Satir {
    // 0 marks a line without a product: raporJson counts it in turnover and VAT but leaves it out
    // of the product and category lists.
    qint64 urunId = 0;
    QString ad;
    qint64 kategoriId = 0;
    QString kategori;
    double adet = 1;
    // The amount of the whole line, quantity included, with VAT inside it; raporJson takes the tax
    // out of it rather than adding it on top.
    double tutar = 0;
    double kdvOrani = 10;
    bool ikram = false;
    // raporJson tests this before ikram, so a line with both flags would count as cancelled.
    bool iptal = false;
};

// A ticket as the report and the book of sales read it. Its total isn't stored: readers work it
// out from the charged lines less the discount, so lines and discount must agree with the
// payments.
struct Bilet {
    QDateTime zaman;
    QString garson;
    qint64 masaId = 0;
    QString masa;
    qint64 misafir = 1;
    std::vector<Satir> satirlar;
    // An amount of money off the whole ticket, not a percentage; raporJson and satisJson spread it
    // over the charged lines.
    double indirim = 0;
    // Pairs of method key and amount. A ticket split between two methods has two entries, and a
    // generated ticket that charges nothing has none.
    std::vector<std::pair<QString, double>> odemeler;
    bool iptal = false;
};

struct Urun {
    qint64 id;
    QString ad;
    qint64 kategoriId;
    QString kategori;
    double fiyat;
    double kdv;
};

struct Masa {
    qint64 id;
    QString ad;
};

// The generator draws an index from 0 to 2, so this list must keep at least three names.
const QStringList kGarsonlar = {QStringLiteral("Ayşe K."), QStringLiteral("Mehmet T."),
                                QStringLiteral("Zeynep A.")};

// A method missing from the table is shown by its own key, so a new payment type still appears in
// the report.
QString odemeEtiketi(const QString &tip) {
    static const std::map<QString, QString> etiketler = {
        {QStringLiteral("nakit"), QStringLiteral("Nakit")},
        {QStringLiteral("kart"), QStringLiteral("Kredi kartı")},
        {QStringLiteral("yemek_karti"), QStringLiteral("Yemek kartı")},
        {QStringLiteral("havale"), QStringLiteral("Havale/EFT")},
        {QStringLiteral("cari"), QStringLiteral("Cari hesap")}};
    const auto it = etiketler.find(tip);
    return it == etiketler.end() ? tip : it->second;
}

// The generator's VAT rule: cold drinks at the full rate, hot drinks at the reduced one, the rest
// as the menu says.
double kdvOrani(const Json &u) {
    // The category decides before the product's own rate is read, so a rate set on a product of
    // category 1 or 2 has no effect here.
    const qint64 kategori = tam(u.value("kategori_id", Json()));
    if (kategori == 2)
        return 20;
    if (kategori == 1)
        return 1;
    // A rate that isn't above zero falls back to 10, so a product can't be given a zero rate this
    // way.
    const double kdv = sayi(u.value("kdv", Json()));
    return kdv > 0 ? kdv : 10;
}

std::vector<Urun> urunler(Kafe &k, bool buyuk) {
    // Looked up with operator[] below, so a product whose category isn't in the menu gets an empty
    // category name instead of failing.
    std::map<qint64, QString> kategoriler;
    for (const Json &c : k.menu().value("kategoriler", Json::array()))
        kategoriler[tam(c.value("id", Json()))] = metin(c.value("ad", Json()));
    std::vector<Urun> liste;
    for (const Json &u : k.menu().value("urunler", Json::array())) {
        const qint64 kat = tam(u.value("kategori_id", Json()));
        liste.push_back({tam(u.value("id", Json())), metin(u.value("ad", Json())), kat, kategoriler[kat],
                         sayi(u.value("fiyat", Json())), kdvOrani(u)});
    }
    // Adds ids 1001 to 1042 at prices 91 to 132, all in category 5. Their rate is set to 10
    // directly, without going through kdvOrani.
    if (buyuk)
        for (int i = 1; i <= 42; ++i)
            liste.push_back(
                {1000 + i, QStringLiteral("Günün Tatlısı %1").arg(i), 5, kategoriler[5], 90.0 + i, 10});
    return liste;
}

// On a large day the numbered tables replace the halls' own tables rather than joining them.
std::vector<Masa> masalar(Kafe &k, bool buyuk) {
    std::vector<Masa> liste;
    if (buyuk) {
        // uretilenBiletler indexes this list directly with its first 150 ticket numbers, so the
        // count here and the 150 there must change together.
        for (int i = 1; i <= 150; ++i)
            liste.push_back({2000 + i, QStringLiteral("Masa %1").arg(i)});
        return liste;
    }
    for (const Json &s : k.salonlar())
        for (const Json &m : s.value("masalar", Json::array()))
            liste.push_back({tam(m.value("id", Json())), metin(m.value("ad", Json()))});
    return liste;
}

// The hour of a generated ticket: a morning and an evening peak over a quieter afternoon.
int saatSec(std::mt19937 &r) {
    // Fifteen weights for the hours 8 to 22. They add up to 100, so each reads as a percentage:
    // index 11 is 19:00, with 11 percent of the tickets.
    static const std::vector<double> agirlik = {4, 9, 10, 7, 5, 6, 5, 4, 4, 6, 9, 11, 10, 7, 3};
    std::discrete_distribution<int> d(agirlik.begin(), agirlik.end());
    return 8 + d(r);
}

// Each choice comes from one random stream, so the number and order of the draws are part of the
// result: adding, dropping or moving one changes the tickets after it. The size of the menu and of
// the table list also sets the ranges drawn from, so changing either changes the day.
std::vector<Bilet> uretilenBiletler(Kafe &k, const QDate &gun, bool buyuk) {
    std::vector<Bilet> biletler;
    const QDate bugun = demoBugun();
    // Days from the asked day to today: 0 is today, 5 is five days back, and a negative value is a
    // future day, which gets no sales.
    const qint64 once = gun.daysTo(bugun);
    if (once < 0 || once > kGecmisGun || once == kBosGunOnce)
        return biletler;
    const std::vector<Urun> menu = urunler(k, buyuk);
    const std::vector<Masa> yerler = masalar(k, buyuk);
    // The index draws below run up to size() - 1, which would wrap round on an empty list.
    if (menu.empty() || yerler.empty())
        return biletler;
    // Neighbouring days are 7919 apart in seed, so the 1 added for a large day gives that day a
    // stream of its own without meeting another day's.
    std::mt19937 r(static_cast<std::mt19937::result_type>(gun.toJulianDay() * 7919 + (buyuk ? 1 : 0)));
    const bool haftaSonu = gun.dayOfWeek() >= 6;
    // Weekends get 70 to 95 tickets and weekdays 45 to 70; the large day's 320 is fixed and takes
    // no draw.
    const int adet =
        buyuk ? 320 : std::uniform_int_distribution<int>(haftaSonu ? 70 : 45, haftaSonu ? 95 : 70)(r);
    const QDateTime simdi = demoSimdi();
    static const std::vector<QString> tipler = {QStringLiteral("nakit"), QStringLiteral("kart"),
                                                QStringLiteral("yemek_karti"), QStringLiteral("havale"),
                                                QStringLiteral("cari")};
    // Weights in the order of tipler above, adding up to 100: cash 30, card 50, meal card 12,
    // transfer 4, account 4. Both lists must be changed together.
    std::discrete_distribution<int> tipSec({30, 50, 12, 4, 4});
    std::uniform_real_distribution<double> zar(0, 1);
    for (int i = 0; i < adet; ++i) {
        Bilet b;
        b.zaman = QDateTime(gun, QTime(saatSec(r), std::uniform_int_distribution<int>(0, 59)(r)));
        // The large day's first 150 tickets are one per table, each paid and uncancelled, so that the
        // day shows 150 tables whatever the seed makes of the rest.
        const bool masaninBileti = buyuk && i < 150;
        // For the first 150 tickets of a large day the table is the ticket's own number and no
        // table is drawn; yerler holds exactly 150 then, so the index stays in range.
        const Masa &m = masaninBileti
                            ? yerler[i]
                            : yerler[std::uniform_int_distribution<size_t>(0, yerler.size() - 1)(r)];
        b.masaId = m.id;
        b.masa = m.ad;
        b.garson = kGarsonlar[std::uniform_int_distribution<int>(0, 2)(r)];
        b.misafir = std::uniform_int_distribution<int>(1, 6)(r);
        const int satirAdedi = std::uniform_int_distribution<int>(1, 5)(r);
        for (int s = 0; s < satirAdedi; ++s) {
            // On a large day each early ticket owns a block of five places in the menu, which is
            // why a ticket has at most five lines: ticket 10 with two lines takes products 50 and
            // 51. Once the blocks pass the end of the menu, products are drawn at random.
            const size_t ui = buyuk && (i * 5 + s) < int(menu.size())
                                  ? size_t(i * 5 + s)
                                  : std::uniform_int_distribution<size_t>(0, menu.size() - 1)(r);
            const Urun &u = menu[ui];
            Satir st{
                u.id, u.ad, u.kategoriId, u.kategori, double(std::uniform_int_distribution<int>(1, 3)(r)),
                0,    u.kdv};
            st.tutar = yuvarla(st.adet * u.fiyat);
            // One draw settles both flags: below 0.03 the line is complimentary, above 0.96
            // cancelled, so about 3 and 4 percent. The first line of a ticket reserved for a table
            // gets neither, which leaves that ticket something to charge.
            const double z = zar(r);
            const bool sayilir = masaninBileti && s == 0;
            st.ikram = !sayilir && z < 0.03;
            st.iptal = !sayilir && !st.ikram && z > 0.96;
            b.satirlar.push_back(st);
        }
        // The draw stands first in the condition so that it is taken for reserved tickets too;
        // swapping the operands would shift the stream after it.
        b.iptal = zar(r) < 0.02 && !masaninBileti;
        double toplam = 0;
        for (const Satir &s : b.satirlar)
            if (!s.ikram && !s.iptal)
                toplam += s.tutar;
        // One ticket in ten gets a tenth off its charged lines. A ticket with nothing to charge
        // gets a discount of 0.
        if (zar(r) < 0.1)
            b.indirim = yuvarla(toplam * 0.1);
        toplam = yuvarla(toplam - b.indirim);
        // Drawn even when the ticket turns out split or free, so the number of draws doesn't
        // depend on the total.
        const QString tip = tipler[tipSec(r)];
        if (zar(r) < 0.08 && toplam > 100) {
            // Cash takes half rounded down to a whole amount and the card takes the rest, so the
            // two add up to the total: 245 becomes 122 in cash and 123 by card.
            const double nakit = yuvarla(std::floor(toplam / 2));
            b.odemeler = {{QStringLiteral("nakit"), nakit},
                          {QStringLiteral("kart"), yuvarla(toplam - nakit)}};
        } else if (toplam > 0) {
            b.odemeler = {{tip, toplam}};
        }
        // Tested after the ticket's last draw, not before its first: later tickets then come out
        // the same at any time of day, and today's tickets simply appear as the clock passes them.
        if (once == 0 && b.zaman > simdi)
            continue;
        biletler.push_back(b);
    }
    return biletler;
}

// The demo's own paid tickets of the day (their total and guests; lines when they carry any).
std::vector<Bilet> odenmisBiletler(Kafe &k, const QDate &gun) {
    std::vector<Bilet> biletler;
    qint64 sira = 0;
    for (const Json &c : k.adisyonBelgesi().value("kapanislar", Json::array())) {
        // Counts each stored closing, those of other days included, before the date filter, so a
        // ticket's fallback payment below depends on its place in the document and not on the day
        // asked.
        ++sira;
        const QDateTime z =
            QDateTime::fromString(metin(c.value("tarih", Json())), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // A closing whose time can't be read in this format belongs to no day and is left out.
        if (!z.isValid() || z.date() != gun)
            continue;
        Bilet b;
        b.zaman = z;
        b.garson = metin(c.value("garson", Json()));
        b.masaId = tam(c.value("masa_id", Json()));
        b.masa = metin(c.value("masa_ad", Json()));
        b.misafir = tam(c.value("misafir", Json()));
        const double toplam = sayi(c.value("toplam", Json()));
        // The whole ticket becomes one line at 10 percent without a product, so it adds to
        // turnover, VAT, waiters and tables but not to products or categories. The discount stays
        // 0 because the stored total is taken as charged.
        b.satirlar.push_back({0, QStringLiteral("Adisyon"), 0, QString(), 1, toplam, 10});
        // A payment names its method as "yontem"; the seed's tickets carry none and alternate
        // cash and card, as the register's periods read them too.
        for (const Json &o : c.value("odemeler", Json::array()))
            b.odemeler.emplace_back(metin(o.value("yontem", o.value("tip", Json("nakit")))),
                                    sayi(o.value("tutar", Json())));
        // The 1st, 4th and 7th closings count as card, the 2nd, 3rd, 5th and 6th as cash.
        if (b.odemeler.empty())
            b.odemeler.emplace_back(sira % 3 == 1 ? QStringLiteral("kart") : QStringLiteral("nakit"), toplam);
        biletler.push_back(b);
    }
    return biletler;
}

// Running sums for one row of a report table. The turnover stays unrounded while it is summed and
// is rounded when the row is written, so small shares don't gather rounding errors.
struct Toplayici {
    double adet = 0;
    double ciro = 0;
    qint64 adisyon = 0;
    QString ad;
};

// The register's closings of that day, as list rows.
Json gununZleri(Kafe &k, const QDate &gun) {
    Json liste = Json::array();
    // Without a source of closings the day has an empty list, not an error.
    if (!k.zKapanislari)
        return liste;
    for (const Json &c : k.zKapanislari()) {
        const Json &satir = c["satir"];
        const QDateTime z = QDateTime::fromString(metin(satir.value("kapanis", Json())),
                                                  QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // The moment of closing decides the day, so a register closed after midnight is listed
        // under the new date.
        if (z.isValid() && z.date() == gun)
            liste.push_back(satir);
    }
    return liste;
}

// Two passes over each ticket: the first finds what it charges, the second spreads its discount
// over the charged lines so that products, categories and VAT share it in proportion. Rounding of
// the sums waits until the rows are built.
Json raporJson(const QDate &gun, const std::vector<Bilet> &biletler) {
    double ciro = 0, kdv = 0, indirim = 0, ikram = 0, iptalTutar = 0;
    qint64 adisyon = 0, iptalAdisyon = 0, misafir = 0;
    std::map<QString, std::pair<double, qint64>> odemeler;
    // Keeps the methods in the order they first occur, which the map, sorted by key, would lose.
    std::vector<QString> odemeSirasi;
    std::map<qint64, Toplayici> urun, kategori, masa;
    std::map<QString, Toplayici> garson;
    std::map<int, Toplayici> saat;
    // By VAT rate: first is the amount without tax, second the tax.
    std::map<double, std::pair<double, double>> kdvler;
    for (const Bilet &b : biletler) {
        // A cancelled ticket adds to the count of cancelled tickets and nothing else; its lines
        // don't enter the cancelled line amount either.
        if (b.iptal) {
            ++iptalAdisyon;
            continue;
        }
        double brut = 0;
        for (const Satir &s : b.satirlar) {
            if (s.iptal)
                iptalTutar += s.tutar;
            else if (s.ikram)
                ikram += s.tutar;
            else
                brut += s.tutar;
        }
        const double toplam = yuvarla(brut - b.indirim);
        // The share of the price left after the discount. Lines of 200 at 10 percent and 100 at 20
        // percent with 30 off give 270 / 300 = 0.9, so they count as 180 and 90. With nothing
        // charged it is 0, which avoids dividing by zero.
        const double oran = brut > 0 ? toplam / brut : 0;
        // A ticket with nothing but complimentary lines still counts here with its guests, and so
        // lowers the average ticket.
        ++adisyon;
        ciro += toplam;
        indirim += b.indirim;
        misafir += b.misafir;
        for (const Satir &s : b.satirlar) {
            if (s.iptal || s.ikram)
                continue;
            const double pay = s.tutar * oran;
            // Takes the tax out of a price that includes it: 180 at 10 percent holds 180 * 10 /
            // 110, about 16.36, and 90 at 20 percent holds 15.
            const double satirKdv = pay * s.kdvOrani / (100 + s.kdvOrani);
            kdv += satirKdv;
            kdvler[s.kdvOrani].first += pay - satirKdv;
            kdvler[s.kdvOrani].second += satirKdv;
            if (s.urunId > 0) {
                Toplayici &u = urun[s.urunId];
                u.ad = s.ad;
                u.adet += s.adet;
                u.ciro += pay;
                Toplayici &c = kategori[s.kategoriId];
                c.ad = s.kategori;
                c.adet += s.adet;
                c.ciro += pay;
            }
        }
        // Keyed by name, since tickets carry no waiter id: waiters of the same name share a row,
        // and tickets without one gather under an empty name.
        Toplayici &g = garson[b.garson];
        g.ad = b.garson;
        ++g.adisyon;
        g.ciro += toplam;
        Toplayici &m = masa[b.masaId];
        m.ad = b.masa;
        ++m.adisyon;
        m.ciro += toplam;
        Toplayici &h = saat[b.zaman.time().hour()];
        ++h.adisyon;
        h.ciro += toplam;
        for (const auto &[tip, tutar] : b.odemeler) {
            // Must come before the line that adds the amount: operator[] creates the entry, and
            // after that no method would look new.
            if (!odemeler.count(tip))
                odemeSirasi.push_back(tip);
            odemeler[tip].first += tutar;
            // Counts payments, not tickets: a ticket split between cash and card adds one to each,
            // so these counts can exceed the number of tickets.
            ++odemeler[tip].second;
        }
    }
    // Highest turnover first. The map hands over its rows by rising id and the sort is stable, so
    // rows of equal turnover stay in id order.
    const auto sirali = [](const auto &harita) {
        std::vector<std::pair<qint64, Toplayici>> v(harita.begin(), harita.end());
        std::stable_sort(v.begin(), v.end(),
                         [](const auto &a, const auto &b) { return a.second.ciro > b.second.ciro; });
        return v;
    };
    Json jUrunler = Json::array();
    for (const auto &[id, t] : sirali(urun)) {
        // The cut comes after sorting, so the 50 best sellers by turnover remain; categories and
        // VAT still cover the products left out.
        if (jUrunler.size() >= 50)
            break;
        jUrunler.push_back(Json{
            {"menu_urun_id", id}, {"ad", t.ad.toStdString()}, {"adet", t.adet}, {"ciro", yuvarla(t.ciro)}});
    }
    Json jKategoriler = Json::array();
    for (const auto &[id, t] : sirali(kategori))
        jKategoriler.push_back(Json{
            {"kategori_id", id}, {"ad", t.ad.toStdString()}, {"adet", t.adet}, {"ciro", yuvarla(t.ciro)}});
    Json jMasalar = Json::array();
    for (const auto &[id, t] : sirali(masa))
        jMasalar.push_back(Json{
            {"masa_id", id}, {"ad", t.ad.toStdString()}, {"adisyon", t.adisyon}, {"ciro", yuvarla(t.ciro)}});
    Json jGarsonlar = Json::array();
    {
        // The waiters are keyed by text, which sirali can't hold, so they are sorted here in the
        // same way; equal turnovers stay in name order.
        std::vector<Toplayici> v;
        for (const auto &[ad, t] : garson)
            v.push_back(t);
        std::stable_sort(v.begin(), v.end(), [](const auto &a, const auto &b) { return a.ciro > b.ciro; });
        for (const Toplayici &t : v)
            jGarsonlar.push_back(
                Json{{"ad", t.ad.toStdString()}, {"adisyon", t.adisyon}, {"ciro", yuvarla(t.ciro)}});
    }
    Json jSaatlik = Json::array();
    // Hours in rising order; an hour without tickets has no row rather than a zero one.
    for (const auto &[h, t] : saat)
        jSaatlik.push_back(Json{{"saat", h}, {"adisyon", t.adisyon}, {"ciro", yuvarla(t.ciro)}});
    Json jOdemeler = Json::array();
    for (const QString &tip : odemeSirasi)
        jOdemeler.push_back(Json{{"tip", tip.toStdString()},
                                 {"etiket", odemeEtiketi(tip).toStdString()},
                                 {"tutar", yuvarla(odemeler[tip].first)},
                                 {"adet", odemeler[tip].second}});
    Json jKdv = Json::array();
    for (const auto &[oran, t] : kdvler)
        jKdv.push_back(Json{{"oran", oran},
                            {"matrah", yuvarla(t.first)},
                            {"kdv", yuvarla(t.second)},
                            {"toplam", yuvarla(t.first + t.second)}});
    // Rounded before the net and the average are taken from them, so the net matches the
    // difference of the two figures shown.
    ciro = yuvarla(ciro);
    kdv = yuvarla(kdv);
    return Json{{"tarih", gun.toString(Qt::ISODate).toStdString()},
                {"ozet", Json{{"adisyon_adedi", adisyon},
                              {"ciro", ciro},
                              {"kdv", kdv},
                              {"net", yuvarla(ciro - kdv)},
                              {"indirim", yuvarla(indirim)},
                              {"ikram", yuvarla(ikram)},
                              {"iptal_kalem_tutari", yuvarla(iptalTutar)},
                              {"iptal_adisyon_adedi", iptalAdisyon},
                              {"misafir", misafir},
                              {"ortalama_adisyon", adisyon > 0 ? yuvarla(ciro / double(adisyon)) : 0.0}}},
                {"odeme_dagilimi", jOdemeler},
                {"urunler", jUrunler},
                {"kategoriler", jKategoriler},
                {"garsonlar", jGarsonlar},
                {"masalar", jMasalar},
                {"saatlik", jSaatlik},
                {"kdv_dokum", jKdv}};
}

// The day's tickets as its report reads them: the generated ones and the demo's own paid ones.
std::vector<Bilet> gununBiletleri(Kafe &k, const QDate &gun, bool buyukGun) {
    // The switch reaches today and yesterday. A later day passes this test too, but
    // uretilenBiletler returns nothing for the future.
    const bool buyuk = buyukGun && gun >= demoBugun().addDays(-1);
    std::vector<Bilet> biletler = uretilenBiletler(k, gun, buyuk);
    const std::vector<Bilet> odenmis = odenmisBiletler(k, gun);
    biletler.insert(biletler.end(), odenmis.begin(), odenmis.end());
    return biletler;
}

// What a ticket's lines charge, before its discount: the lines neither cancelled nor complimentary.
double biletBrutu(const Bilet &b) {
    // Must keep to the same rule as the first pass of raporJson, or the home page and the book
    // would differ from the report.
    double brut = 0;
    for (const Satir &s : b.satirlar)
        if (!s.iptal && !s.ikram)
            brut += s.tutar;
    return brut;
}

// A ticket not cancelled as one sale of the book: what it took, its guests, waiter and payments, and
// its VAT by rate, shared out over the lines as the report does.
Json satisJson(const Bilet &b) {
    // Doesn't test whether the ticket is cancelled; gununSatislari leaves those out before
    // calling.
    const double brut = biletBrutu(b);
    const double toplam = yuvarla(brut - b.indirim);
    const double oran = brut > 0 ? toplam / brut : 0;
    std::map<double, std::pair<double, double>> kdvler;
    for (const Satir &s : b.satirlar) {
        if (s.iptal || s.ikram)
            continue;
        const double pay = s.tutar * oran;
        const double satirKdv = pay * s.kdvOrani / (100 + s.kdvOrani);
        kdvler[s.kdvOrani].first += pay - satirKdv;
        kdvler[s.kdvOrani].second += satirKdv;
    }
    Json jKdv = Json::array();
    // Base and tax go out unrounded, unlike in the report, so a reader can add up many sales
    // before rounding.
    for (const auto &[o, t] : kdvler)
        jKdv.push_back(Json{{"oran", o}, {"matrah", t.first}, {"kdv", t.second}});
    Json jOdemeler = Json::array();
    for (const auto &[tip, tutar] : b.odemeler)
        jOdemeler.push_back(Json{{"yontem", tip.toStdString()}, {"tutar", tutar}});
    return Json{{"tarih", zamanMetni(b.zaman).toStdString()}, {"toplam", toplam},      {"misafir", b.misafir},
                {"garson", b.garson.toStdString()},           {"odemeler", jOdemeler}, {"kdv", jKdv}};
}

// The cafe's sales as the home page adds them up: each day's turnover and tickets as that day's
// report sums them (the tickets not cancelled, each less its discount).
class KafeSatislari final : public DemoSatislar {
public:
    // Shares the switch with the route that sets it, so a change is seen at the next call of
    // donem.
    KafeSatislari(std::shared_ptr<Kafe> k, std::shared_ptr<bool> buyukGun)
        : k_(std::move(k)), buyukGun_(std::move(buyukGun)) {}

    // Both ends count; a start after the end gives zero totals.
    DemoToplam donem(const QDate &bas, const QDate &bit) override {
        DemoToplam t;
        if (k_->eskiSunucu)
            return t;
        // A day before today reads the same until the cafe writes something (or the day moves
        // on): kept, so a month costs one day's tickets.
        const QDate bugun = demoBugun();
        // Any of the three changes drops all kept days. The date matters because the empty day,
        // the 60-day limit and the large yesterday all move with it.
        if (rev_ != k_->rev || buyuk_ != *buyukGun_ || bugun_ != bugun) {
            gunler_.clear();
            rev_ = k_->rev;
            buyuk_ = *buyukGun_;
            bugun_ = bugun;
        }
        for (QDate gun = bas; gun <= bit; gun = gun.addDays(1)) {
            const auto kayitli = gunler_.find(gun.toJulianDay());
            const DemoToplam g = kayitli != gunler_.end() ? kayitli->second : gunToplami(gun);
            // Today isn't kept, as its tickets grow with the clock without any write. For a day
            // already kept, emplace changes nothing.
            if (gun < bugun)
                gunler_.emplace(gun.toJulianDay(), g);
            t.tutar += g.tutar;
            t.adet += g.adet;
        }
        return t;
    }

private:
    // As the day's report sums it.
    DemoToplam gunToplami(const QDate &gun) const {
        DemoToplam t;
        for (const Bilet &b : gununBiletleri(*k_, gun, *buyukGun_)) {
            if (b.iptal)
                continue;
            // Rounded ticket by ticket before adding, as raporJson does; rounding the day's sum
            // alone could give a different turnover.
            t.tutar += yuvarla(biletBrutu(b) - b.indirim);
            ++t.adet;
        }
        t.tutar = yuvarla(t.tutar);
        return t;
    }

    std::shared_ptr<Kafe> k_;
    std::shared_ptr<bool> buyukGun_;
    // Totals by Julian day number, for days before today.
    std::map<qint64, DemoToplam> gunler_;
    qint64 rev_ = -1;
    bool buyuk_ = false;
    // Starts as an invalid date, so the first call of donem finds a difference and sets all three
    // keys.
    QDate bugun_;
};

// Either right is enough, which is why the report routes call this themselves instead of handing a
// single right to okuma.
bool raporHakki(const DemoIstek &istek) {
    return hakVar(istek, Hak::rapor) || hakVar(istek, Hak::yonetici);
}

DemoYanit raporYetkisiYok() {
    return zarfHata(403, QStringLiteral("Kafe raporları için rapor yetkisi gerekir."),
                    Json{{"code", "KAFE_YETKI"}});
}

} // namespace

void raporYollariniKaydet(DemoSunucu &sunucu, const std::shared_ptr<Kafe> &k) {
    // Both settings are shared pointers because the handlers that read and write them outlive this
    // function.
    auto buyukGun = std::make_shared<bool>(false);
    auto zSayfaBoyutu = std::make_shared<qint64>(0);
    sunucu.satislarEkle(std::make_shared<KafeSatislari>(k, buyukGun));
    // The state's own pointer: the state holds these, so a shared one would keep it alive for good.
    k->gunOzeti = [kafe = k.get(), buyukGun](const QDate &gun) {
        // Builds the whole report to take its summary, so the two can't show different figures for
        // a day.
        return raporJson(gun, gununBiletleri(*kafe, gun, *buyukGun))["ozet"];
    };
    k->gununSatislari = [kafe = k.get(), buyukGun](const QDate &gun) {
        Json satislar = Json::array();
        for (const Bilet &b : gununBiletleri(*kafe, gun, *buyukGun))
            if (!b.iptal)
                satislar.push_back(satisJson(b));
        return satislar;
    };
    sunucu.yol(
        "GET", "/kafe/rapor/gun", okuma(k, [buyukGun](Kafe &k, const DemoIstek &istek) {
            // Checked before the date, so a user without the right gets 403 even for a bad date.
            if (!raporHakki(istek))
                return raporYetkisiYok();
            const QDate gun = QDate::fromString(istek.sorguDegeri(QStringLiteral("tarih")), Qt::ISODate);
            if (!gun.isValid())
                return zarfHata(422, QStringLiteral("Geçersiz tarih."), Json{{"code", "GECERSIZ_TARIH"}});
            // A valid date without tickets answers a report of zeros and empty lists, not an
            // error.
            Json rapor = raporJson(gun, gununBiletleri(k, gun, *buyukGun));
            // Added here and not in raporJson, so gunOzeti gets its summary without reading the
            // closings.
            rapor["z_kapanislari"] = gununZleri(k, gun);
            return zarfBasari(rapor);
        }));
    sunucu.yol(
        "GET", "/kafe/rapor/z", okuma(k, [zSayfaBoyutu](Kafe &k, const DemoIstek &istek) {
            if (!raporHakki(istek))
                return raporYetkisiYok();
            // Stands in while no source of closings is set: the list then answers a total of 0,
            // and any id 404.
            static const Json bos = Json::array();
            const Json &kapanislar = k.zKapanislari ? k.zKapanislari() : bos;
            // An id takes precedence over paging. Text that isn't a number is compared as 0.
            if (const QString id = istek.sorguDegeri(QStringLiteral("id")); !id.isEmpty()) {
                for (const Json &c : kapanislar)
                    if (tam(c["satir"].value("id", Json())) == id.toLongLong())
                        return zarfBasari(
                            Json{{"kapanis", c["satir"]}, {"z", c["z"]}, {"finans", c["finans"]}});
                return zarfHata(404, QStringLiteral("Z kapanışı bulunamadı."), Json{{"code", "KAPANIS_YOK"}});
            }
            // A missing, unreadable or negative page becomes page 1.
            const qint64 sayfa = std::max<qint64>(1, istek.sorguDegeri(QStringLiteral("sayfa")).toLongLong());
            qint64 adet = istek.sorguDegeri(QStringLiteral("adet")).toLongLong();
            // The demo's page size wins when set; otherwise a size below 1 or missing means 50,
            // and anything above 100 is cut to 100.
            adet = *zSayfaBoyutu > 0 ? *zSayfaBoyutu : adet < 1 ? 50 : std::min<qint64>(adet, 100);
            const qint64 toplam = qint64(kapanislar.size());
            Json items = Json::array();
            // Reads from the end, so the last stored closing comes first: with 40 closings and
            // pages of 10, page 2 runs i from 10 to 19 and shows places 29 down to 20. A page past
            // the end has no items but still gives the total.
            for (qint64 i = (sayfa - 1) * adet; i < std::min(toplam, sayfa * adet); ++i)
                items.push_back(kapanislar[size_t(toplam - 1 - i)]["satir"]);
            return zarfBasari(
                Json{{"items", items}, {"sayfa", sayfa}, {"sayfa_boyutu", adet}, {"toplam", toplam}});
        }));
    sunucu.kokYol("POST", "/_demo/kafe/rapor", [buyukGun, zSayfaBoyutu](const DemoIstek &istek) {
        // A field that is missing or of the wrong type leaves its setting as it is, so an empty
        // object just reads back the current values.
        const Json govde = jsonOku(istek.govde);
        if (govde.is_object() && govde.value("buyuk_gun", Json()).is_boolean())
            *buyukGun = govde["buyuk_gun"].get<bool>();
        // Kept within 0 to 100: 500 becomes 100 and -3 becomes 0, which hands the size back to the
        // client.
        if (govde.is_object() && govde.value("z_sayfa_boyutu", Json()).is_number_integer())
            *zSayfaBoyutu = std::clamp<qint64>(govde["z_sayfa_boyutu"].get<qint64>(), 0, 100);
        return zarfBasari(Json{{"buyuk_gun", *buyukGun}, {"z_sayfa_boyutu", *zSayfaBoyutu}});
    });
}

} // namespace tarvix::demo::kafe
