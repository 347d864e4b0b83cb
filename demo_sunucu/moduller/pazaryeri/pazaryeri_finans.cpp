// The hub's finance reads in the stand-in: "finans" (a channel's month ledger of delivered orders
// with the previous month beside it) and "finans/gun" (a day's delivered orders), from the
// channel's generated orders; and "/pazaryeri/kar-panosu" (a month day by day over the connected
// channels and the web store, with period rows and the two earlier periods), from the orders
// every selling module gives the board (DemoSatislar::karSatislari): the ones the web store's
// overview counts, less the returned. The finance reads are refused with 403 "yetki_yok" naming
// marketplace.finance to users without that right; the profit board then answers "gizli" with
// turnover and order counts only.
#include "demo_sunucu/demo_kanallar.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/pazaryeri/pazaryeri_durumu.h"

#include <QLocale>
#include <QSet>

#include <cmath>
#include <map>

namespace tarvix::demo::pazaryeri {

namespace {

std::string s8(const QString &s) {
    return s.toStdString();
}

double yuv(double v) {
    return std::round(v * 100) / 100;
}

// Serves as the month key: two dates lie in the same month when these texts are equal, year
// included.
QString ayMetni(const QDate &t) {
    return t.toString(QStringLiteral("yyyy-MM"));
}

// The locale is fixed to Turkish, so the month name does not depend on the machine's settings.
QString ayEtiketi(const QDate &ilk) {
    return QLocale(QLocale::Turkish).toString(ilk, QStringLiteral("MMMM yyyy"));
}

// The month asked for, or the stand-in's current month.
QDate ayBasi(const QString &ay) {
    // "2024-02" becomes 2024-02-01. An empty text gives "-01" and "2024-13" gives month 13;
    // neither is a valid date, so both fall back to the current month.
    const QDate t = QDate::fromString(ay + QStringLiteral("-01"), Qt::ISODate);
    const QDate bugun = demoBugun();
    return t.isValid() ? t : QDate(bugun.year(), bugun.month(), 1);
}

// One order's finance figures, the same as its detail's finance block.
struct Rakam {
    double brut = 0, indirim = 0, net = 0, komisyon = 0, kargo = 0, hizmet = 0, maliyet = 0, kdv = 0,
           stopaj = 0, araKar = 0, netKar = 0;
    qint64 urun = 0;
    // Adds field by field, so a figure added to Rakam must be added here too, or it would be
    // missing from the day and month totals.
    void ekle(const Rakam &o) {
        brut += o.brut;
        indirim += o.indirim;
        net += o.net;
        komisyon += o.komisyon;
        kargo += o.kargo;
        hizmet += o.hizmet;
        maliyet += o.maliyet;
        kdv += o.kdv;
        stopaj += o.stopaj;
        araKar += o.araKar;
        netKar += o.netKar;
        urun += o.urun;
    }
};

// Sums the order's lines. Gross and discount come from the raw line, the other money from
// kalemFinansJson, so the ledger adds the very figures the order detail shows.
Rakam rakam(const Siparis &s) {
    Rakam r;
    for (const Kalem &k : s.kalemler) {
        // The keys read below must be ones kalemFinansJson writes: f is const, so reading a key
        // does not create it.
        const Json f = kalemFinansJson(k);
        r.brut += k.fiyat * k.adet;
        r.indirim += k.indirim;
        r.net += f["siparis_fiyati"].get<double>();
        r.komisyon += f["komisyon"].get<double>();
        r.kargo += f["kargo"].get<double>();
        r.hizmet += f["hizmet"].get<double>();
        r.maliyet += f["maliyet"].get<double>();
        r.kdv += f["kdv"].get<double>();
        r.stopaj += f["stopaj"].get<double>();
        r.araKar += f["ara_kar"].get<double>();
        r.netKar += f["net_kar"].get<double>();
        r.urun += k.adet;
    }
    return r;
}

// Only these orders enter the ledger's turnover, costs and profit; returned, cancelled and open
// ones are counted apart in finansAyi.
bool teslim(const Siparis &s) {
    return s.durum == u"teslim_edildi";
}

// A cancelled order's penalty: a fixed share, so the same order always costs the same.
double iptalCezasi(const Siparis &s) {
    // 5 % of the order's amount: 200 costs 10. It is reported only as "iptal_ceza" and is not
    // taken off the net profit.
    return yuv(s.tutar() * 0.05);
}

// Totals are rounded here, once, after all the adding. The order count comes in separately because
// Rakam counts only pieces, and "ceza" is 0 in each row.
Json rakamJson(const Rakam &r, qint64 siparis) {
    return Json{{"siparis", siparis},        {"urun", r.urun},          {"brut_satis", yuv(r.brut)},
                {"indirim", yuv(r.indirim)}, {"net_satis", yuv(r.net)}, {"komisyon", yuv(r.komisyon)},
                {"kargo", yuv(r.kargo)},     {"hizmet", yuv(r.hizmet)}, {"ceza", 0.0},
                {"maliyet", yuv(r.maliyet)}, {"kdv", yuv(r.kdv)},       {"stopaj", yuv(r.stopaj)},
                {"ara_kar", yuv(r.araKar)},  {"net_kar", yuv(r.netKar)}};
}

// The delivered orders' figures per day of the month (1-based index).
std::map<int, std::pair<Rakam, qint64>> gunluk(const Durum &d, const QString &kanal, const QDate &ilk) {
    std::map<int, std::pair<Rakam, qint64>> m;
    for (const Siparis &s : d.siparisler.value(kanal))
        if (teslim(s) && ayMetni(s.tarih.date()) == ayMetni(ilk)) {
            auto &g = m[s.tarih.date().day()];
            g.first.ekle(rakam(s));
            ++g.second;
        }
    return m;
}

// Builds the month in two passes: gunluk gathers the delivered orders of this month and the one
// before, then a second walk over the orders counts the returned, cancelled and open ones of this
// month.
Json finansAyi(const Durum &d, const QString &kanal, const QString &istenen) {
    const QDate ilk = ayBasi(istenen);
    // Starting from the first of the month, this crosses the year by itself: January 2025 gives
    // December 2024.
    const QDate onceki = ilk.addMonths(-1);
    const QDate bugun = demoBugun();
    const auto gunler = gunluk(d, kanal, ilk);
    const auto oncekiGunler = gunluk(d, kanal, onceki);
    Rakam toplam, oncekiToplam;
    qint64 siparis = 0;
    for (const auto &[_, g] : gunler) {
        toplam.ekle(g.first);
        siparis += g.second;
    }
    for (const auto &[_, g] : oncekiGunler)
        oncekiToplam.ekle(g.first);
    qint64 bekleyen = 0, iade = 0, iptal = 0;
    double iadeTutar = 0, iadeZarar = 0, iptalCiro = 0, iptalCeza = 0;
    QHash<int, bool> iadeGunu;
    for (const Siparis &s : d.siparisler.value(kanal)) {
        if (ayMetni(s.tarih.date()) != ayMetni(ilk))
            continue;
        if (s.durum == u"iade") {
            ++iade;
            const Rakam r = rakam(s);
            iadeTutar += r.net;
            // Shipping and service fee of a returned order count as its loss. Both return figures
            // stand beside the delivered totals and are not subtracted from them.
            iadeZarar += r.kargo + r.hizmet;
            iadeGunu[s.tarih.date().day()] = true;
        } else if (s.durum == u"iptal") {
            ++iptal;
            iptalCiro += s.tutar();
            iptalCeza += iptalCezasi(s);
        } else if (!teslim(s)) {
            // Any status other than delivered, returned or cancelled counts as pending.
            ++bekleyen;
        }
    }
    // Every day of the month up to the stand-in's today, once the month has a delivered order.
    Json gunListesi = Json::array();
    if (!gunler.empty()) {
        // The running month ends today, so on 12 May there are 12 rows; an earlier month is listed
        // in full, such as 29 rows for February 2024. Days without deliveries get a row of zeros.
        const int son = ayMetni(ilk) == ayMetni(bugun) ? bugun.day() : ilk.daysInMonth();
        for (int g = 1; g <= son; ++g) {
            const auto it = gunler.find(g);
            const Rakam r = it == gunler.end() ? Rakam{} : it->second.first;
            Json j = rakamJson(r, it == gunler.end() ? 0 : it->second.second);
            j["tarih"] = s8(QDate(ilk.year(), ilk.month(), g).toString(Qt::ISODate));
            j["gun"] = g;
            const auto o = oncekiGunler.find(g);
            // Compared by day number, so 31 March finds no counterpart in February and shows 0.
            j["onceki_net_kar"] = o == oncekiGunler.end() ? 0.0 : yuv(o->second.first.netKar);
            // value gives false for a day without a returned order. The amount of returns is given
            // only for the whole month, so the day's "iade" stays 0.
            j["iade_var"] = iadeGunu.value(g);
            j["iade"] = 0.0;
            gunListesi.push_back(std::move(j));
        }
    }
    Json t = rakamJson(toplam, siparis);
    t["iade"] = yuv(iadeTutar);
    t["iade_zarari"] = yuv(iadeZarar);
    // Net profit as a percentage of net sales: 30 on 200 gives 15. Without sales the margin is 0,
    // which also avoids dividing by zero.
    t["kar_marji"] = toplam.net > 0 ? yuv(toplam.netKar / toplam.net * 100) : 0.0;
    // The whole previous month, even while the current one is still running and its day rows stop
    // at today.
    t["onceki_ay_net"] = yuv(oncekiToplam.netKar);
    Json aylar = Json::array();
    // The choices are counted back from today, not from the month asked for: in February 2025 they
    // are 2025-02, 2025-01, 2024-12 and 2024-11.
    for (int k = 0; k < 4; ++k)
        aylar.push_back(s8(ayMetni(QDate(bugun.year(), bugun.month(), 1).addMonths(-k))));
    return Json{{"ay", s8(ayMetni(ilk))},
                {"ay_etiket", s8(ayEtiketi(ilk))},
                {"uyari", ""},
                {"aylar", aylar},
                {"toplam", t},
                {"durum",
                 {{"teslim_siparis", siparis},
                  {"bekleyen_siparis", bekleyen},
                  {"iade_siparis", iade},
                  {"iptal_siparis", iptal},
                  {"iptal_ciro", yuv(iptalCiro)},
                  {"iptal_ceza", yuv(iptalCeza)},
                  {"teslim_urun", toplam.urun}}},
                {"gunler", gunListesi}};
}

Json finansGunu(const Durum &d, const QString &kanal, const QString &tarih) {
    Json siparisler = Json::array();
    // A text that is no date gives a null QDate, which equals no dated order, so the list comes
    // out empty and the text is echoed back.
    const QDate gun = QDate::fromString(tarih, Qt::ISODate);
    for (const Siparis &s : d.siparisler.value(kanal)) {
        if (!teslim(s) || s.tarih.date() != gun)
            continue;
        const Rakam r = rakam(s);
        siparisler.push_back(Json{{"siparis_no", s8(s.no)},
                                  {"musteri", s8(d.alici(s).ad)},
                                  {"net_satis", yuv(r.net)},
                                  {"komisyon", yuv(r.komisyon)},
                                  {"kargo", yuv(r.kargo)},
                                  {"hizmet", yuv(r.hizmet)},
                                  {"ceza", 0.0},
                                  {"maliyet", yuv(r.maliyet)},
                                  {"iade_kargo", 0.0},
                                  {"iade_adet", 0},
                                  {"toplam_adet", r.urun},
                                  {"ara_kar", yuv(r.araKar)},
                                  {"net_kar", yuv(r.netKar)}});
    }
    return Json{{"tarih", s8(tarih)}, {"siparisler", siparisler}};
}

// The profit board's amount row of a set of orders.
struct PanoRakami {
    double siparis = 0, ciro = 0, komisyon = 0, kargo = 0, hizmet = 0, diger = 0, maliyet = 0, kdv = 0,
           stopaj = 0, araKar = 0, netKar = 0, eksik = 0;
    void ekle(const PanoRakami &o) {
        siparis += o.siparis;
        ciro += o.ciro;
        komisyon += o.komisyon;
        kargo += o.kargo;
        hizmet += o.hizmet;
        diger += o.diger;
        maliyet += o.maliyet;
        kdv += o.kdv;
        stopaj += o.stopaj;
        araKar += o.araKar;
        netKar += o.netKar;
        eksik += o.eksik;
    }
    // The one place where cost and profit are withheld: with gizli only order count and turnover
    // leave. Code that writes board figures should go through here with the reader's flag.
    Json json(bool gizli) const {
        if (gizli)
            return Json{{"siparis", siparis}, {"ciro", yuv(ciro)}};
        // VAT and withholding are left out of the expense total, so "ara_kar" is turnover less
        // "gider_toplam", and "net_kar" is that less the two taxes.
        const double gider = komisyon + kargo + hizmet + diger + maliyet;
        return Json{{"siparis", siparis},         {"ciro", yuv(ciro)},      {"komisyon", yuv(komisyon)},
                    {"kargo_gideri", yuv(kargo)}, {"hizmet", yuv(hizmet)},  {"diger_masraf", yuv(diger)},
                    {"maliyet", yuv(maliyet)},    {"kdv_farki", yuv(kdv)},  {"stopaj", yuv(stopaj)},
                    {"gider_toplam", yuv(gider)}, {"ara_kar", yuv(araKar)}, {"net_kar", yuv(netKar)},
                    {"maliyet_eksik", eksik}};
    }
};

// Turns one sale into a row that can be added up, hence the count of 1. With turnover 1000,
// commission 180, shipping 50, service 10 and cost 500, araKar is 260; VAT 40 and withholding 10
// leave a netKar of 210.
PanoRakami panoRakami(const DemoKarSatisi &k) {
    PanoRakami p;
    p.siparis = 1;
    p.ciro = k.ciro;
    p.komisyon = k.komisyon;
    p.kargo = k.kargo;
    p.hizmet = k.hizmet;
    p.diger = k.diger;
    p.maliyet = k.maliyet;
    p.kdv = k.kdvFarki;
    p.stopaj = k.stopaj;
    p.araKar = k.ciro - k.komisyon - k.kargo - k.hizmet - k.diger - k.maliyet;
    p.netKar = p.araKar - p.kdv - p.stopaj;
    // Becomes the number of orders lacking a cost once rows are added, shown as "maliyet_eksik".
    p.eksik = k.maliyetEksik ? 1 : 0;
    return p;
}

// The web store's key on the board.
const QString kSite = QStringLiteral("site");

// Sales carry "web", the board's JSON "site". The translation happens when a row is stored, after
// the filter on the sales' own code.
QString panoKodu(const QString &kanal) {
    return kanal == u"web" ? kSite : kanal;
}

// The channels the board counts, as the web store's overview counts its cards: the connected
// ones of the channel table, in its order, and the web store (whose orders come only while it is
// set up).
QList<DemoKanal> panoKanallari(DemoSunucu &sunucu) {
    QList<DemoKanal> l;
    for (const DemoKanal &k : demoKanallar(sunucu.veri()))
        if (k.bagli() && k.kod != u"web")
            l.append(k);
    return l;
}

// Every counted channel's rows per day over [bas, bit], from the orders the selling modules keep.
std::map<QDate, std::map<QString, PanoRakami>> panoGunleri(DemoSunucu &sunucu, const QDate &bas,
                                                           const QDate &bit) {
    QSet<QString> sayilan{QStringLiteral("web")};
    for (const DemoKanal &k : panoKanallari(sunucu))
        sayilan.insert(k.kod);
    std::map<QDate, std::map<QString, PanoRakami>> m;
    // Each selling module is asked for its sales in the range. The days it returns are not checked
    // again, so karSatislari must keep to both ends, while sales of a channel that is not counted
    // are dropped here.
    for (DemoSatislar *kaynak : sunucu.satislar())
        for (const DemoKarSatisi &k : kaynak->karSatislari(bas, bit))
            if (sayilan.contains(k.kanal))
                m[k.gun][panoKodu(k.kanal)].ekle(panoRakami(k));
    return m;
}

// Adds the days of a period up per channel. A channel without a sale in the period is absent from
// "kanallar", not a row of zeros.
Json donemKanallari(DemoSunucu &sunucu, const QDate &bas, const QDate &bit, bool gizli) {
    std::map<QString, PanoRakami> t;
    for (const auto &[_, kanallar] : panoGunleri(sunucu, bas, bit))
        for (const auto &[k, p] : kanallar)
            t[k].ekle(p);
    Json j = Json::object();
    for (const auto &[k, p] : t)
        j[s8(k)] = p.json(gizli);
    // Both ends count: 1 to 31 May is 30 days apart and gives 31.
    return Json{{"gun_sayisi", bas.daysTo(bit) + 1}, {"kanallar", j}};
}

// Adds all days and channels into one row; a period without sales gives zeros. Each call asks the
// selling modules anew.
Json donemSatiri(DemoSunucu &sunucu, const QDate &bas, const QDate &bit, bool gizli) {
    PanoRakami t;
    for (const auto &[_, kanallar] : panoGunleri(sunucu, bas, bit))
        for (const auto &[k, p] : kanallar)
            t.ekle(p);
    return t.json(gizli);
}

Json karPanosu(DemoSunucu &sunucu, const QString &istenen, bool gizli) {
    const QDate bugun = demoBugun();
    QDate ilk = ayBasi(istenen);
    // A future month has no days to show, so the board falls back to the current one.
    if (ilk > bugun)
        ilk = QDate(bugun.year(), bugun.month(), 1);
    // For an earlier month the last day is the day before the next month's first, which handles
    // month length and leap years: 2024-02-01 gives 2024-02-29.
    const QDate son = ayMetni(ilk) == ayMetni(bugun) ? bugun : ilk.addMonths(1).addDays(-1);
    static const QHash<QString, const char *> kRenkler{
        {QStringLiteral("trendyol"), "#F27A1A"},  {QStringLiteral("hepsiburada"), "#FF6000"},
        {QStringLiteral("n11"), "#7B2CBF"},       {QStringLiteral("pttavm"), "#1E5AA8"},
        {QStringLiteral("trendruum"), "#0EA5E9"}, {QStringLiteral("pazarama"), "#16A34A"},
        {QStringLiteral("idefix"), "#0A3D91"},    {QStringLiteral("shopier"), "#6E2C8C"}};
    Json kanallar = Json::object();
    // Connected channels are named even without a sale in the month, and a code missing from the
    // colour table gets the default grey.
    for (const DemoKanal &k : panoKanallari(sunucu))
        kanallar[s8(k.kod)] = Json{{"ad", s8(k.ad)}, {"renk", kRenkler.value(k.kod, "#64748B")}};
    kanallar[s8(kSite)] = Json{{"ad", "Web Sitesi"}, {"renk", "#334155"}};
    Json gunler = Json::array();
    const auto m = panoGunleri(sunucu, ilk, son);
    // Unlike the channel ledger, each day up to son is written, with an empty object when nothing
    // was sold.
    for (QDate g = ilk; g <= son; g = g.addDays(1)) {
        Json satirlar = Json::object();
        if (const auto it = m.find(g); it != m.end())
            for (const auto &[k, p] : it->second)
                satirlar[s8(k)] = p.json(gizli);
        gunler.push_back(Json{{"gun", s8(g.toString(Qt::ISODate))}, {"kanallar", satirlar}});
    }
    // dayOfWeek is 1 for Monday, so a Wednesday (3) goes back two days. The week can therefore
    // begin in the previous month or year.
    const QDate haftaBasi = bugun.addDays(1 - bugun.dayOfWeek());
    // These periods are counted from today whatever month is asked for, so "ay" covers the same
    // days as "gunler" only when the current month is shown.
    const Json donemler{{"bugun", donemSatiri(sunucu, bugun, bugun, gizli)},
                        {"dun", donemSatiri(sunucu, bugun.addDays(-1), bugun.addDays(-1), gizli)},
                        {"hafta", donemSatiri(sunucu, haftaBasi, bugun, gizli)},
                        {"ay", donemSatiri(sunucu, QDate(bugun.year(), bugun.month(), 1), bugun, gizli)},
                        {"yil", donemSatiri(sunucu, QDate(bugun.year(), 1, 1), bugun, gizli)}};
    return Json{{"ay", s8(ayMetni(ilk))},
                {"kanallar", kanallar},
                {"izinler", {{"kar_gor", !gizli}}},
                {"gunler", gunler},
                {"onceki", donemKanallari(sunucu, ilk.addMonths(-1), ilk.addDays(-1), gizli)},
                {"onceki3", donemKanallari(sunucu, ilk.addMonths(-3), ilk.addDays(-1), gizli)},
                {"donemler", donemler},
                {"gizli", gizli}};
}

} // namespace

// The turnover is the caller's, while the costs are summed from the lines. Profit is not passed
// on: panoRakami works it out from this turnover, so it may differ from the sum of the lines' own
// profit.
DemoKarSatisi karSatisi(const Siparis &s, double ciro) {
    const Rakam r = rakam(s);
    DemoKarSatisi k;
    k.gun = s.tarih.date();
    k.kanal = s.kanal;
    k.ciro = ciro;
    k.komisyon = r.komisyon;
    k.kargo = r.kargo;
    k.hizmet = r.hizmet;
    k.maliyet = r.maliyet;
    // As the order card and the channel home's day boxes count a line: its profit before tax less
    // the sale's VAT and the withholding, so a channel's day on the board is its box's day.
    k.kdvFarki = r.kdv;
    k.stopaj = r.stopaj;
    for (const Kalem &kl : s.kalemler)
        k.maliyetEksik = k.maliyetEksik || kl.birimMaliyet <= 0;
    return k;
}

void finansKaydet(DemoSunucu &s, const HubSarici &sar, const KarYetkisi &karGor) {
    // Adds the finance right on top of what sar checks. It asks karGor for each request, and both
    // functions are captured by value because the handlers run long after this registration has
    // returned.
    const auto finans = [karGor](std::function<DemoYanit(Durum &, const DemoIstek &)> is) {
        return [karGor, is](Durum &d, const DemoIstek &i) {
            if (!karGor(i))
                return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok."),
                                Json{{"data", {{"kod", "yetki_yok"}, {"yetenek", "marketplace.finance"}}}});
            return is(d, i);
        };
    };
    s.yol("GET", "/pazaryeri/:kanal/finans", sar(finans([](Durum &d, const DemoIstek &i) {
              return zarfBasari(
                  finansAyi(d, i.parametre(QStringLiteral("kanal")), i.sorguDegeri(QStringLiteral("ay"))));
          })));
    s.yol("GET", "/pazaryeri/:kanal/finans/gun", sar(finans([](Durum &d, const DemoIstek &i) {
              return zarfBasari(finansGunu(d, i.parametre(QStringLiteral("kanal")),
                                           i.sorguDegeri(QStringLiteral("tarih")).trimmed()));
          })));
    DemoSunucu *sp = &s;
    // Not wrapped in finans: a reader without the finance right gets the board with gizli set
    // instead of a 403. The hub's Durum goes unused because the figures come from the server's
    // selling modules, reached through sp.
    s.yol("GET", "/pazaryeri/kar-panosu", sar([karGor, sp](Durum &, const DemoIstek &i) {
              return zarfBasari(karPanosu(*sp, i.sorguDegeri(QStringLiteral("ay")), !karGor(i)));
          }));
}

} // namespace tarvix::demo::pazaryeri
