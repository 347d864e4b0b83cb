// The finance, cash-flow, projection and ageing reports as the stand-in plays them, figured at
// each request from the invoice module's invoices (DemoFaturalar) and the company's accounts
// ("cariler", the same ids the account screens open): a paid invoice is a realised collection or
// payment on its day, an unpaid one is open and falls due its account's "vade_gun" days after its
// date (on the day itself without a term), an account's opening balance is open without a date.
// A purchase counts as paid on its due day. Foreign-currency invoices stay out of every total and
// are listed apart. The realised cash (the cash-flow report's cash mode, the projection's today) is
// the finance module's cash boxes and banks (DemoFinans::nakitDonemi), so its opening and closing
// are what Kasa & Banka shows those accounts holding. Rights as the other reports: "reports.view"
// to read, "reports.export" for "/disa-aktar".
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_veri.h"
#include "demo_sunucu/moduller/muhasebe/muhasebe_ic.h"

#include <QHash>
#include <QMap>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tarvix::demo::muhasebe {

namespace nakit_vade {
namespace {

using NvIs = std::function<DemoYanit(Durum &, const DemoIstek &)>;

// Rounds to kuruş, halves away from zero: 12.346 becomes 1234.6, then 1235, then 12.35. The
// reports add up unrounded amounts and call this only when a figure is written into the answer, so
// rounding errors do not pile up in the sums.
double nvYuvarla(double x) {
    return std::round(x * 100) / 100;
}

std::string nvS8(const QString &t) {
    return t.toStdString();
}

QString nvGun(const QDate &g) {
    return g.toString(Qt::ISODate);
}

// The owner flag in the user's "access" object passes every right; other users go through
// demoYetkili. The is_object test comes first because value() throws on Json that is not an
// object.
bool nvYetkili(const DemoIstek &i, const char *yetki) {
    const bool sahip =
        i.kullanici.is_object() && i.kullanici.value("access", Json::object()).value("is_owner", false);
    return sahip || demoYetkili(i, yetki);
}

Json nvIzinler(const DemoIstek &i) {
    return {{"disa_aktar", nvYetkili(i, "reports.export")}};
}

// Wraps a report in the checks shared by these routes. The order matters: with eskiSunucu set the
// route answers a plain HTML 404 before anything else, then uret prepares the state, then the
// right is tested, and only then does the report run. The shared pointer is held by value, so the
// state lives as long as the route. The right is kept as a bare pointer, so it must outlive the
// handler, as a string literal does.
DemoIsleyici nvSar(std::shared_ptr<Durum> d, const char *yetki, NvIs is) {
    return [d, yetki, is](const DemoIstek &i) {
        if (d->eskiSunucu)
            return DemoYanit::ham("<html><body><h1>404 Not Found</h1></body></html>",
                                  "text/html; charset=utf-8", 404);
        uret(*d);
        if (!nvYetkili(i, yetki))
            return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok."),
                            Json{{"data", {{"yetki", yetki}}}});
        return is(*d, i);
    };
}

struct NvDonem {
    QDate bas, bit;
};

// Falls back to 1 January of this year up to today unless both dates parse; a single valid date is
// ignored. Dates given in reverse are swapped, so 2024-03-31 to 2024-03-01 reads as 1 to 31 March,
// and the callers can rely on bas <= bit.
NvDonem nvDonemOku(const DemoIstek &i) {
    const QDate bugun = demoBugun();
    NvDonem d{QDate(bugun.year(), 1, 1), bugun};
    const QDate b = QDate::fromString(i.sorguDegeri(QStringLiteral("baslangic")), Qt::ISODate);
    const QDate e = QDate::fromString(i.sorguDegeri(QStringLiteral("bitis")), Qt::ISODate);
    if (b.isValid() && e.isValid())
        d = {std::min(b, e), std::max(b, e)};
    return d;
}

Json nvDonemJson(const NvDonem &d) {
    return {{"baslangic", nvS8(nvGun(d.bas))}, {"bitis", nvS8(nvGun(d.bit))}};
}

// An account as the reports need it. A zero vadeGun means due on the invoice date, a zero limit
// means no limit, and the sign of acilis tells the side: positive is owed to the company, negative
// is owed by it.
struct NvCari {
    qint64 id = 0;
    QString ad, tip, vkn;
    int vadeGun = 0;
    double limit = 0;
    double acilis = 0;
};

QHash<qint64, NvCari> nvCariler(const DemoSunucu &s) {
    QHash<qint64, NvCari> m;
    const Json &l = s.veri().belge(QStringLiteral("cariler"));
    if (!l.is_array())
        return m;
    for (const Json &c : l) {
        if (!c.is_object() || !c.value("id", Json(0)).is_number_integer())
            continue;
        NvCari k;
        k.id = c["id"].get<qint64>();
        k.ad = QString::fromStdString(c.value("unvan", std::string()));
        k.tip = QString::fromStdString(c.value("cari_tipi", std::string()));
        k.vkn = QString::fromStdString(c.value("vergi_no", std::string()));
        k.vadeGun = c.value("vade_gun", Json(0)).is_number() ? c["vade_gun"].get<int>() : 0;
        k.limit = c.value("risk_limiti", Json(0)).is_number() ? c["risk_limiti"].get<double>() : 0.0;
        k.acilis = c.value("acilis_bakiyesi", Json(0)).is_number() ? c["acilis_bakiyesi"].get<double>() : 0.0;
        // Two accounts with the same id leave one entry, the later in the list.
        m.insert(k.id, k);
    }
    return m;
}

// An invoice may name an account that is not in the table. The lookup then gives an empty NvCari,
// and setting the id keeps the row identifiable, with a blank name, no term and no limit.
NvCari nvCariBul(const QHash<qint64, NvCari> &cariler, qint64 id) {
    NvCari c = cariler.value(id);
    c.id = id;
    return c;
}

// Without an invoice module the list is empty, so the reports still answer, with zero invoice
// totals.
QList<DemoFaturaOzeti> nvFaturalar(const DemoSunucu &s) {
    return s.faturalar() ? s.faturalar()->ozetler() : QList<DemoFaturaOzeti>();
}

// Due date from the account's term: an invoice of 10 March with 30 days falls due on 9 April. An
// unknown account or a negative term counts as no term, so the due date is never before the
// invoice date.
QDate nvVade(const DemoFaturaOzeti &f, const QHash<qint64, NvCari> &cariler) {
    const auto it = cariler.constFind(f.cariId);
    return f.tarih.addDays(it != cariler.constEnd() ? std::max(it->vadeGun, 0) : 0);
}

// The invoice stand-in tracks collections only: the company pays a supplier on the due day.
bool nvOdendi(const DemoFaturaOzeti &f, const QHash<qint64, NvCari> &cariler, const QDate &gun) {
    // The comparison is strict: a purchase due on gun itself is still open that day and counts as
    // paid from the next. So a purchase this function leaves open is never overdue on gun; only
    // sales can be. The projection and the ageing both depend on that.
    return f.odendi || (!f.giden && nvVade(f, cariler) < gun);
}

// The name written on the invoice wins over the account's present name; the account is asked only
// when the invoice has none.
QString nvUnvan(const DemoFaturaOzeti &f, const QHash<qint64, NvCari> &cariler) {
    if (!f.unvan.isEmpty())
        return f.unvan;
    const auto it = cariler.constFind(f.cariId);
    return it != cariler.constEnd() ? it->ad : QString();
}

// Running count and sums of a group of invoices. The sums stay unrounded until json(), so
// differences can still be taken from the exact values.
struct NvToplam {
    qint64 adet = 0;
    double matrah = 0, kdv = 0, brut = 0;
    void ekle(const DemoFaturaOzeti &f) {
        ++adet;
        matrah += f.matrah;
        kdv += f.kdv;
        brut += f.brut;
    }
    Json json() const {
        return {{"adet", adet},
                {"matrah", nvYuvarla(matrah)},
                {"kdv", nvYuvarla(kdv)},
                {"brut", nvYuvarla(brut)}};
    }
};

// Sums the period's invoices that the totals leave out, grouped by the reason held in kapsamDisi;
// an empty reason means the invoice is in scope. Both ends of the period are included.
Json nvKapsamDisi(const QList<DemoFaturaOzeti> &l, const NvDonem &d) {
    QMap<QString, NvToplam> m;
    for (const DemoFaturaOzeti &f : l)
        if (!f.kapsamDisi.isEmpty() && f.tarih >= d.bas && f.tarih <= d.bit)
            m[f.kapsamDisi].ekle(f);
    Json j = Json::object();
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        j[nvS8(it.key())] = {{"adet", it->adet}, {"brut", nvYuvarla(it->brut)}};
    return j;
}

// ---- finance

DemoYanit nvFinans(Durum &d, const DemoIstek &i) {
    const NvDonem donem = nvDonemOku(i);
    const QList<DemoFaturaOzeti> l = nvFaturalar(*d.sunucu);
    const QHash<qint64, NvCari> cariler = nvCariler(*d.sunucu);
    NvToplam gelir, gider;
    // In each month's pair, first holds the sales and second the purchases.
    QMap<QString, std::pair<NvToplam, NvToplam>> aylar;
    // Creates each month of the period up front, so a month without invoices still shows as zeros.
    // Counting starts on the first of the month: from 15 January to 10 March it visits 1 January,
    // 1 February and 1 March, whereas stepping from the 15th would pass 10 March and miss March.
    // The "yyyy-MM" keys sort in date order.
    for (QDate g(donem.bas.year(), donem.bas.month(), 1); g <= donem.bit; g = g.addMonths(1))
        aylar[g.toString(QStringLiteral("yyyy-MM"))];
    QList<DemoFaturaOzeti> gelenler;
    QMap<std::pair<QString, bool>, NvToplam> doviz;
    for (const DemoFaturaOzeti &f : l) {
        if (f.tarih < donem.bas || f.tarih > donem.bit)
            continue;
        // Must run before the scope test below, which skips these invoices; after it the currency
        // list would stay empty. Sums are kept apart by currency and direction, so different
        // currencies are never added together.
        if (f.kapsamDisi == u"doviz")
            doviz[{f.paraBirimi, f.giden}].ekle(f);
        if (!f.kapsamDisi.isEmpty())
            continue;
        auto &ay = aylar[f.tarih.toString(QStringLiteral("yyyy-MM"))];
        (f.giden ? gelir : gider).ekle(f);
        (f.giden ? ay.first : ay.second).ekle(f);
        if (!f.giden)
            gelenler.append(f);
    }
    // Largest purchases first; equal amounts keep the order of the invoice list. With fewer than
    // ten purchases, mid(0, 10) simply returns them all.
    std::stable_sort(gelenler.begin(), gelenler.end(),
                     [](const DemoFaturaOzeti &a, const DemoFaturaOzeti &b) { return a.brut > b.brut; });
    Json enBuyuk = Json::array();
    for (const DemoFaturaOzeti &f : gelenler.mid(0, 10))
        enBuyuk.push_back({{"id", f.id},
                           {"fatura_no", nvS8(f.no)},
                           {"unvan", nvS8(nvUnvan(f, cariler))},
                           {"tarih", nvS8(nvGun(f.tarih))},
                           {"para_birimi", nvS8(f.paraBirimi)},
                           {"tutar", nvYuvarla(f.brut)}});
    Json dovizJson = Json::array();
    // Rows come out by currency, and within a currency the purchases come first, because false
    // sorts before true in the key.
    for (auto it = doviz.cbegin(); it != doviz.cend(); ++it)
        dovizJson.push_back({{"para_birimi", nvS8(it.key().first)},
                             {"yon", it.key().second ? "gelir" : "gider"},
                             {"adet", it->adet},
                             {"tutar", nvYuvarla(it->brut)}});
    Json aylik = Json::array();
    for (auto it = aylar.cbegin(); it != aylar.cend(); ++it)
        aylik.push_back({{"ay_kodu", nvS8(it.key())},
                         {"gelir_matrah", nvYuvarla(it->first.matrah)},
                         {"gelir_brut", nvYuvarla(it->first.brut)},
                         {"gider_matrah", nvYuvarla(it->second.matrah)},
                         {"gider_brut", nvYuvarla(it->second.brut)},
                         {"net_matrah", nvYuvarla(it->first.matrah - it->second.matrah)}});
    // The differences are taken from the unrounded sums, so they can be a kuruş away from the
    // difference of the printed figures: 10.004 less 5.006 gives 5.00, while the printed 10.00
    // less 5.01 would give 4.99.
    return zarfBasari(Json{{"donem", nvDonemJson(donem)},
                           {"ozet",
                            {{"gelir", gelir.json()},
                             {"gider", gider.json()},
                             {"fark_matrah", nvYuvarla(gelir.matrah - gider.matrah)},
                             {"fark_brut", nvYuvarla(gelir.brut - gider.brut)}}},
                           {"aylik", aylik},
                           {"en_buyuk_gelen", enBuyuk},
                           {"doviz", dovizJson},
                           {"kapsam_disi", nvKapsamDisi(l, donem)},
                           {"uyarilar", Json::array()},
                           {"izinler", nvIzinler(i)}});
}

// ---- cash flow

// The order the movement kinds are listed in; kinds not named here follow by their keys.
int nvTurSirasi(const QString &tur) {
    static const QStringList sira{
        QStringLiteral("acilis"),   QStringLiteral("tahsilat"),  QStringLiteral("odeme"),
        QStringLiteral("masraf"),   QStringLiteral("cek_senet"), QStringLiteral("vergi"),
        QStringLiteral("personel"), QStringLiteral("manuel"),    QStringLiteral("virman")};
    const qsizetype n = sira.indexOf(tur);
    // indexOf gives -1 for an unlisted kind, which would sort it first. Giving it the list's size,
    // 9, puts it behind "virman" at 8. Unlisted kinds thus tie with each other, and the caller's
    // stable sort keeps them in key order.
    return n < 0 ? int(sira.size()) : int(n);
}

// The realised cash of a period is the finance module's: its cash boxes' and banks' movements,
// opening at what they held when the period began and closing at what they held when it ended.
DemoNakitDonemi nvNakitDonemi(const DemoSunucu &s, const NvDonem &donem) {
    return s.finans() ? s.finans()->nakitDonemi(donem.bas, donem.bit) : DemoNakitDonemi();
}

// Serves two modes from one month table. With mod=tahakkuk the in and out columns are invoices by
// their invoice date; otherwise they are the finance module's cash movements by their own date.
// The expected columns come from open invoices in both modes.
DemoYanit nvNakitAkis(Durum &d, const DemoIstek &i) {
    const NvDonem donem = nvDonemOku(i);
    const bool tahakkuk = i.sorguDegeri(QStringLiteral("mod")) == u"tahakkuk";
    const QDate bugun = demoBugun();
    const QList<DemoFaturaOzeti> l = nvFaturalar(*d.sunucu);
    const QHash<qint64, NvCari> cariler = nvCariler(*d.sunucu);
    // giris and cikis hold the amounts of the chosen mode, bGiris and bCikis the open amounts
    // still expected.
    struct Ay {
        double giris = 0, cikis = 0, bGiris = 0, bCikis = 0;
    };
    QMap<QString, Ay> aylar;
    for (QDate g(donem.bas.year(), donem.bas.month(), 1); g <= donem.bit; g = g.addMonths(1))
        aylar[g.toString(QStringLiteral("yyyy-MM"))];
    QMap<qint64, std::pair<qint64, double>> giderler;
    for (const DemoFaturaOzeti &f : l) {
        if (!f.kapsamDisi.isEmpty() || f.tarih < donem.bas || f.tarih > donem.bit)
            continue;
        const QString kod = f.tarih.toString(QStringLiteral("yyyy-MM"));
        // In cash mode the invoices must not touch giris and cikis, since the finance module's
        // movements fill them further down; adding both would count a collected invoice twice.
        if (tahakkuk) {
            (f.giden ? aylar[kod].giris : aylar[kod].cikis) += f.brut;
            if (!f.giden) {
                // Count and sum of purchases per account, which feed the list of largest expenses.
                auto &g = giderler[f.cariId];
                ++g.first;
                g.second += f.brut;
            }
        }
        if (!nvOdendi(f, cariler, bugun)) {
            // Open amounts falling due after today within the period are expected.
            const QDate vade = nvVade(f, cariler);
            // An open invoice is booked in the month it falls due, not the month it was issued:
            // with today 10 June, one of 5 June with 30 days goes to July. Amounts due today or
            // earlier are not expected, and the invoice date must lie in the period too. The
            // default period ends today, so it shows no expected amounts.
            if (vade > bugun && vade <= donem.bit)
                (f.giden ? aylar[vade.toString(QStringLiteral("yyyy-MM"))].bGiris
                         : aylar[vade.toString(QStringLiteral("yyyy-MM"))].bCikis) += f.brut;
        }
    }
    const DemoNakitDonemi nakit = tahakkuk ? DemoNakitDonemi() : nvNakitDonemi(*d.sunucu, donem);
    QMap<QString, std::pair<double, double>> turler;
    for (const DemoNakitHareketi &h : nakit.hareketler) {
        // Movements are grouped twice in the same pass, by month for the table and by kind for the
        // breakdown, so both views add up to the same cash.
        Ay &ay = aylar[h.tarih.toString(QStringLiteral("yyyy-MM"))];
        (h.giris ? ay.giris : ay.cikis) += h.tutar;
        auto &t = turler[h.tur];
        (h.giris ? t.first : t.second) += h.tutar;
    }
    Json aylik = Json::array();
    // The running balance starts from the opening balance and relies on the map handing out months
    // in date order. An opening of 1,000 with 500 in and 200 out gives 1,300, which the next month
    // starts from. Expected amounts do not enter it.
    double bakiye = nakit.acilis;
    for (auto it = aylar.cbegin(); it != aylar.cend(); ++it) {
        bakiye += it->giris - it->cikis;
        aylik.push_back({{"ay_kodu", nvS8(it.key())},
                         {"giris", nvYuvarla(it->giris)},
                         {"cikis", nvYuvarla(it->cikis)},
                         {"net", nvYuvarla(it->giris - it->cikis)},
                         {"kumulatif", nvYuvarla(bakiye)},
                         {"beklenen_giris", nvYuvarla(it->bGiris)},
                         {"beklenen_cikis", nvYuvarla(it->bCikis)}});
    }
    Json veri{{"mod", tahakkuk ? "tahakkuk" : "nakit"},
              {"donem", nvDonemJson(donem)},
              {"aylik", aylik},
              {"uyarilar", Json::array()},
              {"izinler", nvIzinler(i)}};
    if (tahakkuk) {
        QList<std::pair<qint64, std::pair<qint64, double>>> sirali;
        for (auto it = giderler.cbegin(); it != giderler.cend(); ++it)
            sirali.append({it.key(), *it});
        // The list is filled in ascending account id, and the stable sort keeps that order among
        // accounts with equal sums.
        std::stable_sort(sirali.begin(), sirali.end(),
                         [](const auto &a, const auto &b) { return a.second.second > b.second.second; });
        Json enBuyuk = Json::array();
        for (const auto &[cari, g] : sirali.mid(0, 10)) {
            const NvCari c = cariler.value(cari);
            enBuyuk.push_back({{"unvan", nvS8(c.ad)},
                               {"vkn", nvS8(c.vkn)},
                               {"adet", g.first},
                               {"tutar", nvYuvarla(g.second)}});
        }
        veri["en_buyuk_gider"] = enBuyuk;
    } else {
        QStringList turSirasi = turler.keys();
        // keys() is already in alphabetical order, so the sort must be stable for the unlisted
        // kinds to stay in it.
        std::stable_sort(turSirasi.begin(), turSirasi.end(),
                         [](const QString &a, const QString &b) { return nvTurSirasi(a) < nvTurSirasi(b); });
        Json turlerJson = Json::array();
        for (const QString &tur : turSirasi)
            turlerJson.push_back({{"tur", nvS8(tur)},
                                  {"giris", nvYuvarla(turler[tur].first)},
                                  {"cikis", nvYuvarla(turler[tur].second)}});
        veri["acilis_bakiye"] = nvYuvarla(nakit.acilis);
        veri["kapanis_bakiye"] = nakit.kapanis;
        veri["hesap_sayisi"] = nakit.hesapSayisi;
        veri["turler"] = turlerJson;
        veri["nakit_disi"] = {{"pos", nakit.pos},
                              {"kredi_karti", nakit.krediKarti},
                              {"not", "POS tahsilatları bankaya geçince nakde girer; kart harcamaları ekstre "
                                      "ödenince nakitten çıkar."}};
    }
    return zarfBasari(veri);
}

// ---- projection

DemoYanit nvProjeksiyon(Durum &d, const DemoIstek &i) {
    bool tamam = false;
    // A missing, non-numeric or non-positive number of days gives 30, and larger ones are capped:
    // gun=abc reads as 30, gun=400 as 366.
    int gun = i.sorguDegeri(QStringLiteral("gun")).toInt(&tamam);
    if (!tamam || gun < 1)
        gun = 30;
    gun = std::min(gun, 366);
    const QDate bugun = demoBugun();
    const QDate bit = bugun.addDays(gun);
    const QList<DemoFaturaOzeti> l = nvFaturalar(*d.sunucu);
    const QHash<qint64, NvCari> cariler = nvCariler(*d.sunucu);
    // The starting balance is what the cash accounts hold at the end of a period made of today
    // alone, so today's movements are already in it.
    double bakiye = nvNakitDonemi(*d.sunucu, {bugun, bugun}).kapanis;
    double gecGiris = 0, gecCikis = 0;
    qint64 gecAdet = 0;
    // Per due day: the sums in and out, then the items behind them. Being sorted by date lets the
    // balance be carried forward in one pass.
    QMap<QDate, std::pair<std::pair<double, double>, Json>> gunler;
    double alacakKaynak = 0, borcKaynak = 0;
    for (const DemoFaturaOzeti &f : l) {
        if (!f.kapsamDisi.isEmpty())
            continue;
        if (nvOdendi(f, cariler, bugun))
            continue;
        const QDate vade = nvVade(f, cariler);
        // Overdue amounts have no day to be placed on, so they are totalled apart and stay out of
        // the projected balance. Only sales get here, since nvOdendi takes a purchase past its due
        // day as paid.
        if (vade < bugun) {
            (f.giden ? gecGiris : gecCikis) += f.brut;
            ++gecAdet;
            continue;
        }
        // The last day of the horizon is included, as is today.
        if (vade > bit)
            continue;
        auto &g = gunler[vade];
        (f.giden ? g.first.first : g.first.second) += f.brut;
        (f.giden ? alacakKaynak : borcKaynak) += f.brut;
        if (!g.second.is_array())
            g.second = Json::array();
        g.second.push_back({{"kaynak", f.giden ? "fatura_alacak" : "fatura_borc"},
                            {"aciklama", nvS8(f.no + QStringLiteral(" · ") + nvUnvan(f, cariler))},
                            {"yon", f.giden ? "giris" : "cikis"},
                            {"rota", nvS8(QStringLiteral("/faturalar/detay?id=%1").arg(f.id))},
                            {"tutar", nvYuvarla(f.brut)}});
    }
    Json gunluk = Json::array();
    // b carries the balance from day to day: 1,000 with 300 in and 100 out closes the day at
    // 1,200. Days on which nothing falls due get no row, and the balance after the last row is the
    // closing one.
    double giris = 0, cikis = 0, b = bakiye;
    for (auto it = gunler.cbegin(); it != gunler.cend(); ++it) {
        giris += it->first.first;
        cikis += it->first.second;
        b += it->first.first - it->first.second;
        gunluk.push_back({{"tarih", nvS8(nvGun(it.key()))},
                          {"giris", nvYuvarla(it->first.first)},
                          {"cikis", nvYuvarla(it->first.second)},
                          {"bakiye", nvYuvarla(b)},
                          {"kalemler", it->second}});
    }
    // Opening balances have no due date, so they are reported beside the projection and never
    // added to it. The sign picks the side and the amount is shown positive: -750 adds 750 to the
    // debts.
    double tarihsizAlacak = 0, tarihsizBorc = 0;
    for (const NvCari &c : cariler)
        (c.acilis >= 0 ? tarihsizAlacak : tarihsizBorc) += std::abs(c.acilis);
    return zarfBasari(Json{
        {"bit", nvS8(nvGun(bit))},
        {"baslangic_bakiye", nvYuvarla(bakiye)},
        {"ozet", {{"giris", nvYuvarla(giris)}, {"cikis", nvYuvarla(cikis)}, {"bitis_bakiye", nvYuvarla(b)}}},
        {"gunluk", gunluk},
        {"gecikmis",
         {{"giris", nvYuvarla(gecGiris)}, {"cikis", nvYuvarla(gecCikis)}, {"kalem_sayisi", gecAdet}}},
        {"kaynaklar", {{"fatura_alacak", nvYuvarla(alacakKaynak)}, {"fatura_borc", nvYuvarla(borcKaynak)}}},
        {"tarihsiz",
         {{"alacak", nvYuvarla(tarihsizAlacak)},
          {"borc", nvYuvarla(tarihsizBorc)},
          {"not", "Cari açılış bakiyelerinin vadesi yoktur."}}},
        {"uyarilar", Json::array()}});
}

// ---- ageing

struct NvKova {
    double k[6] = {}; // not due, 1–30, 31–60, 61–90, 90+, undated
    // Files an amount by days late; zero or fewer is not yet due. The upper limits are inclusive:
    // 30 days goes to k[1], 31 to k[2], 90 to k[3] and 91 to k[4]. It never fills k[5]; undated
    // amounts are written there directly.
    void ekle(qint64 gecikme, double tutar) {
        k[gecikme <= 0 ? 0 : gecikme <= 30 ? 1 : gecikme <= 60 ? 2 : gecikme <= 90 ? 3 : 4] += tutar;
    }
    double toplam() const { return k[0] + k[1] + k[2] + k[3] + k[4] + k[5]; }
    // Overdue only, so both the amounts not yet due and the undated ones are left out.
    double gecen() const { return k[1] + k[2] + k[3] + k[4]; }
    void topla(const NvKova &o) {
        for (int j = 0; j < 6; ++j)
            k[j] += o.k[j];
    }
    Json json() const {
        return {{"gelmemis", nvYuvarla(k[0])}, {"g1_30", nvYuvarla(k[1])},    {"g31_60", nvYuvarla(k[2])},
                {"g61_90", nvYuvarla(k[3])},   {"g90_arti", nvYuvarla(k[4])}, {"tarihsiz", nvYuvarla(k[5])}};
    }
};

// Ages the open amounts as of a chosen day, today when the date is missing or invalid. Receivables
// and payables are gathered per account in separate tables and are never set off against each
// other, so one account can appear in both lists.
DemoYanit nvVadeAnalizi(Durum &d, const DemoIstek &i) {
    QDate tarih = QDate::fromString(i.sorguDegeri(QStringLiteral("tarih")), Qt::ISODate);
    if (!tarih.isValid())
        tarih = demoBugun();
    const QList<DemoFaturaOzeti> l = nvFaturalar(*d.sunucu);
    // A copy private to this request, so the generated accounts added below never reach the stored
    // accounts.
    QHash<qint64, NvCari> cariler = nvCariler(*d.sunucu);
    // Generated accounts for the table's speed test: open opening balances only.
    for (int n = 0; n < d.vadeCari; ++n) {
        NvCari c;
        c.id = 500000 + n;
        c.ad = QStringLiteral("Deneme Cari %1").arg(n + 1, 5, 10, QChar(u'0'));
        c.tip = QStringLiteral("musteri");
        c.vadeGun = n % 4 == 0 ? 0 : 30;
        c.limit = n % 3 == 0 ? 5000 : 0;
        // Figures follow from n alone, so each request gives the same table. For n = 129 it is 500
        // + 4773 = 5273, over that account's limit of 5000 by 273. Openings range from 500 to
        // 9499, all receivables.
        c.acilis = 500 + (n * 37) % 9000;
        cariler.insert(c.id, c);
    }
    QHash<qint64, NvKova> alacak, borc;
    // The most days late seen for each account, sales and purchases apart.
    QHash<qint64, qint64> enEski, borcEnEski;
    for (const DemoFaturaOzeti &f : l) {
        // Invoices issued after the chosen day did not exist on it yet, and one without an account
        // id has no row to go to.
        if (!f.kapsamDisi.isEmpty() || nvOdendi(f, cariler, tarih) || f.tarih > tarih || f.cariId <= 0)
            continue;
        // Positive when the due date has passed: due 1 March and looked at on 5 April is 35 days,
        // the 31–60 bucket. Open purchases are never past due here, so they land in the not due
        // bucket.
        const qint64 gecikme = nvVade(f, cariler).daysTo(tarih);
        (f.giden ? alacak : borc)[f.cariId].ekle(gecikme, f.brut);
        // A new entry starts at 0, so an account with nothing overdue stays at 0 instead of going
        // negative.
        auto &e = (f.giden ? enEski : borcEnEski)[f.cariId];
        e = std::max(e, gecikme);
    }
    // Opening balances go straight to the undated bucket, a negative one with its sign turned
    // among the payables. Anything within 0.004 of zero would print as 0.00 and is taken as
    // settled, so it opens no row.
    for (const NvCari &c : cariler)
        if (c.acilis > 0.004)
            alacak[c.id].k[5] += c.acilis;
        else if (c.acilis < -0.004)
            borc[c.id].k[5] += -c.acilis;
    // A QHash has no fixed order; sorting the ids keeps the rows in the same order on each
    // request.
    QList<qint64> idler = alacak.keys();
    std::sort(idler.begin(), idler.end());
    Json satirlar = Json::array();
    NvKova toplam;
    qint64 limitAsan = 0;
    for (const qint64 id : idler) {
        const NvKova &k = alacak[id];
        // Must come before the totals: an account that adds up to nothing is left out of the rows,
        // and the totals cover just the rows listed.
        if (k.toplam() <= 0.004)
            continue;
        const NvCari c = nvCariBul(cariler, id);
        toplam.topla(k);
        const double bakiye = k.toplam();
        Json r{{"id", id},
               {"ad", nvS8(c.ad)},
               {"tip", nvS8(c.tip)},
               {"bakiye", nvYuvarla(bakiye)},
               {"limit", c.limit},
               {"vade_gun", c.vadeGun},
               {"vadesi_gecen", nvYuvarla(k.gecen())},
               {"en_eski_gun", std::max<qint64>(enEski.value(id), 0)},
               {"kova", k.json()}};
        // The limit is held against the whole balance, including what is not yet due and what is
        // undated. A balance of 6,200 with a limit of 5,000 is 1,200 over; a balance equal to the
        // limit is not over.
        if (c.limit > 0 && bakiye > c.limit) {
            r["asim"] = nvYuvarla(bakiye - c.limit);
            ++limitAsan;
        }
        satirlar.push_back(r);
    }
    QList<qint64> borcIdler = borc.keys();
    std::sort(borcIdler.begin(), borcIdler.end());
    Json borclar = Json::array();
    NvKova borcToplam;
    for (const qint64 id : borcIdler) {
        const NvKova &k = borc[id];
        const NvCari c = nvCariBul(cariler, id);
        borcToplam.topla(k);
        // The debt itself is sent as a negative amount, while the overdue part and the days stay
        // positive. The payables' total below follows the same sign.
        borclar.push_back({{"id", id},
                           {"ad", nvS8(c.ad)},
                           {"tip", nvS8(c.tip)},
                           {"tutar", -nvYuvarla(k.toplam())},
                           {"vadesi_gecen", nvYuvarla(k.gecen())},
                           {"en_eski_gun", std::max<qint64>(borcEnEski.value(id), 0)}});
    }
    qint64 vadeli = 0, limitli = 0;
    // Counts run over the whole account table, including generated accounts and those without a
    // balance, so they can exceed the number of rows.
    for (const NvCari &c : cariler) {
        vadeli += c.vadeGun > 0;
        limitli += c.limit > 0;
    }
    Json toplamJson = toplam.json();
    toplamJson["bakiye"] = nvYuvarla(toplam.toplam());
    toplamJson["cari_sayisi"] = qint64(satirlar.size());
    Json borcJson = borcToplam.json();
    borcJson["bakiye"] = -nvYuvarla(borcToplam.toplam());
    return zarfBasari(
        Json{{"tarih", nvS8(nvGun(tarih))},
             {"toplam", toplamJson},
             {"borc_toplam", borcJson},
             {"limit_asan", limitAsan},
             {"satirlar", satirlar},
             {"borclar", borclar},
             {"bilgi",
              {{"aktif_cari", qint64(cariler.size())}, {"vade_tanimli", vadeli}, {"limit_tanimli", limitli}}},
             {"kural", "Tahsilat en eski borcu kapatır (FIFO); vadesi bugün olan tutar gelmemiş sayılır."},
             {"uyarilar", Json::array()},
             {"izinler", nvIzinler(i)}});
}

// ---- CSV

QByteArray nvCsvSatiri(const QStringList &alanlar) {
    QStringList l;
    for (QString a : alanlar) {
        // Quotes a field that holds the separator, a quote or a line feed, doubling the quotes
        // inside: A "B"; C becomes "A ""B""; C". Otherwise such a name would split into further
        // columns or rows.
        if (a.contains(u';') || a.contains(u'"') || a.contains(u'\n'))
            a = u'"' + a.replace(u'"', QStringLiteral("\"\"")) + u'"';
        l << a;
    }
    return l.join(u';').toUtf8() + "\r\n";
}

// Two decimals with a decimal comma and no thousands separator: 1234.5 gives 1234,50. The comma is
// free for this because fields are separated by semicolons. A value that is not a number prints as
// 0,00.
QString nvTutar(const Json &v) {
    return QString::number(v.is_number() ? v.get<double>() : 0.0, 'f', 2).replace(u'.', u',');
}

// Strings are taken as they are, since dump() would put Json quotes around them; other values are
// written in their Json form.
QString nvMetin(const Json &v) {
    return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString::fromStdString(v.dump());
}

// Turns a report's finished answer into CSV instead of figuring it again, so the export shows the
// same numbers as the report for the same query. An error or an already raw answer is passed on
// unchanged.
DemoYanit nvCsv(const QString &rapor, const DemoYanit &cevap) {
    if (cevap.durum != 200 || cevap.hamMi())
        return cevap;
    const Json &v = cevap.govde["data"];
    // The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding; without it
    // the Turkish letters may come out garbled.
    QByteArray b = "\xEF\xBB\xBF";
    if (rapor == u"vade-analizi") {
        b += nvCsvSatiri({QStringLiteral("Cari"), QStringLiteral("Bakiye"), QStringLiteral("Gelmemiş"),
                          QStringLiteral("1-30"), QStringLiteral("31-60"), QStringLiteral("61-90"),
                          QStringLiteral("90+"), QStringLiteral("Tarihsiz"), QStringLiteral("Limit")});
        for (const Json &r : v["satirlar"])
            b += nvCsvSatiri({nvMetin(r["ad"]), nvTutar(r["bakiye"]), nvTutar(r["kova"]["gelmemis"]),
                              nvTutar(r["kova"]["g1_30"]), nvTutar(r["kova"]["g31_60"]),
                              nvTutar(r["kova"]["g61_90"]), nvTutar(r["kova"]["g90_arti"]),
                              nvTutar(r["kova"]["tarihsiz"]), nvTutar(r["limit"])});
    } else if (rapor == u"nakit-akis") {
        b += nvCsvSatiri({QStringLiteral("Ay"), QStringLiteral("Giriş"), QStringLiteral("Çıkış"),
                          QStringLiteral("Net"), QStringLiteral("Bakiye")});
        for (const Json &a : v["aylik"])
            b += nvCsvSatiri({nvMetin(a["ay_kodu"]), nvTutar(a["giris"]), nvTutar(a["cikis"]),
                              nvTutar(a["net"]), nvTutar(a["kumulatif"])});
    } else {
        b += nvCsvSatiri({QStringLiteral("Ay"), QStringLiteral("Gelir (KDV hariç)"),
                          QStringLiteral("Gider (KDV hariç)"), QStringLiteral("Net")});
        for (const Json &a : v["aylik"])
            b += nvCsvSatiri({nvMetin(a["ay_kodu"]), nvTutar(a["gelir_matrah"]), nvTutar(a["gider_matrah"]),
                              nvTutar(a["net_matrah"])});
    }
    DemoYanit y = DemoYanit::ham(b, "text/csv; charset=utf-8");
    // The file takes the report's name, as in vade-analizi.csv. The name comes from the fixed
    // table of routes, not from the request.
    y.baslikEkle("Content-Disposition", "attachment; filename=\"" + rapor.toUtf8() + ".csv\"");
    return y;
}

} // namespace
} // namespace nakit_vade

// Registers each report in the table twice, as Json under its own path and as CSV under
// "/disa-aktar", both running the same function. The projection is registered on its own and has
// no export.
void nakitVadeRaporlariniKaydet(DemoSunucu &s, const std::shared_ptr<Durum> &d) {
    using namespace nakit_vade;
    const std::pair<const char *, NvIs> raporlar[] = {
        {"finans", nvFinans}, {"nakit-akis", nvNakitAkis}, {"vade-analizi", nvVadeAnalizi}};
    for (const auto &[ad, is] : raporlar) {
        const QString rapor = QString::fromLatin1(ad);
        s.yol("GET", QStringLiteral("/raporlar/") + rapor, nvSar(d, "reports.view", is));
        // This route asks for "reports.export" alone; "reports.view" is not tested on it. The name
        // and the function are captured by value, because the loop's variables are gone by the
        // time a request arrives.
        s.yol("GET", QStringLiteral("/raporlar/") + rapor + QStringLiteral("/disa-aktar"),
              nvSar(d, "reports.export",
                    [rapor, is](Durum &dd, const DemoIstek &i) { return nvCsv(rapor, is(dd, i)); }));
    }
    s.yol("GET", QStringLiteral("/raporlar/nakit-projeksiyon"), nvSar(d, "reports.view", nvProjeksiyon));
    // {"cari": N} adds N generated accounts (up to 20,000) to the ageing table.
    s.kokYol("POST", "/_demo/vade", [d](const DemoIstek &i) {
        const Json g = jsonOku(i.govde);
        // The count is clamped, so 50000 becomes 20000 and -5 becomes 0, and it stays in the
        // shared state until it is set again. A body without a whole number in "cari" changes
        // nothing and just reads back the present count.
        if (g.is_object() && g.contains("cari") && g["cari"].is_number_integer())
            d->vadeCari = std::clamp(g["cari"].get<int>(), 0, 20000);
        return zarfBasari(Json{{"cari", d->vadeCari}});
    });
}

} // namespace tarvix::demo::muhasebe
