// The report endpoints as the stand-in plays them, figured at each request from the invoice
// module's invoices (DemoFaturalar) so that a report's totals agree with the invoice lists of the
// same period: the general report (invoiced income and expense, monthly rows, and the marketplace
// order turnover per channel from the channels' own orders, muhasebe_siparis_cirosu.cpp), the VAT
// report (months, the carry chain from the year's active "devreden_kdv" carry-over, the summary)
// and the tax estimate (four cumulative provisional quarters). Every answer carries "izinler",
// "kapsam_disi" (cancelled, rejected, draft, faulty and foreign-currency invoices), "uyarilar" and
// "donem". Rights: "reports.view" to read, "reports.export" for "/disa-aktar"; the owner holds both.
//
// POST "/_demo/raporlar" {"yalin": true} (or --raporlar-yalin) leaves the VAT report's carry
// figures and summary out, so the client chains the months itself; the accounting module's
// old-server switch answers an HTML 404 here too.
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_veri.h"
#include "demo_sunucu/moduller/muhasebe/muhasebe_ic.h"

#include <QMap>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tarvix::demo::muhasebe {

// A namespace of its own, so that a unity build beside muhasebe.cpp sees no second helper of the
// same name.
namespace raporlar {
namespace {

using D = std::shared_ptr<Durum>;

std::string s8(const QString &t) {
    return t.toStdString();
}

// Rounds half away from zero to two decimals: 1234.567 becomes 123456.7, then 123457, then
// 1234.57.
double yuvarla(double x) {
    return std::round(x * 100) / 100;
}

// The running sums stay unrounded and only json() rounds them, so small remainders are not lost
// per invoice: three amounts of 0.004 add up to 0.012 and show as 0.01, where rounding each first
// would give 0.
struct Toplam {
    qint64 adet = 0;
    double matrah = 0, kdv = 0, brut = 0;
    void ekle(const DemoFaturaOzeti &f) {
        ++adet;
        matrah += f.matrah;
        kdv += f.kdv;
        brut += f.brut;
    }
    Json json() const {
        return {{"adet", adet}, {"matrah", yuvarla(matrah)}, {"kdv", yuvarla(kdv)}, {"brut", yuvarla(brut)}};
    }
};

// Without an invoice module the list is empty, so the reports still answer, with zero totals.
QList<DemoFaturaOzeti> faturalar(const DemoSunucu &s) {
    return s.faturalar() ? s.faturalar()->ozetler() : QList<DemoFaturaOzeti>();
}

// The invoices left out of the totals, by kind.
Json kapsamDisi(const QList<DemoFaturaOzeti> &l, const std::function<bool(const QDate &)> &icinde) {
    // Sums every excluded kind found in the period, but the answer takes only the kinds named in
    // the list below. A kind without invoices gets no key, so the result can be an empty object. A
    // new kind has to be added to that list to show up.
    QMap<QString, Toplam> m;
    for (const DemoFaturaOzeti &f : l)
        if (!f.kapsamDisi.isEmpty() && icinde(f.tarih))
            m[f.kapsamDisi].ekle(f);
    Json j = Json::object();
    for (const char *tur : {"iptal", "red", "ic_red", "duzenlenmemis", "hata", "doviz"})
        if (const auto it = m.constFind(QLatin1String(tur)); it != m.constEnd())
            j[tur] = {{"adet", it->adet}, {"brut", yuvarla(it->brut)}};
    return j;
}

// The type test comes first because value() throws on JSON that is not an object, as when the
// request carries no user.
bool sahip(const DemoIstek &i) {
    return i.kullanici.is_object() && i.kullanici.value("access", Json::object()).value("is_owner", false);
}

bool yetkili(const DemoIstek &i, const char *yetki) {
    return demoYetkili(i, yetki) || sahip(i);
}

// Tells the client whether the export route would let this user in; it does not depend on the
// right that the current route asked for.
Json izinler(const DemoIstek &i) {
    return {{"disa_aktar", yetkili(i, "reports.export")}};
}

using Is = std::function<DemoYanit(Durum &, const DemoIstek &)>;

// Wraps a report in the checks shared by the routes. The order matters: the old-server answer
// comes before the rights check, so that mode gives the 404 to a user without rights as well. The
// handler holds its own shared pointer to the state, while yetki is kept as a bare pointer and
// must outlive the route; string literals do.
DemoIsleyici raporSar(D d, const char *yetki, Is is) {
    return [d, yetki, is](const DemoIstek &i) {
        if (d->eskiSunucu)
            return DemoYanit::ham("<html><body><h1>404 Not Found</h1></body></html>",
                                  "text/html; charset=utf-8", 404);
        uret(*d);
        if (!yetkili(i, yetki))
            return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok."),
                            Json{{"data", {{"yetki", yetki}}}});
        return is(*d, i);
    };
}

// ---- the general report

struct Donem {
    QDate bas, bit;
};

// Reads the period from the query. Without two valid ISO dates it falls back to January 1 up to
// today, so a single date on its own has no effect. Dates in reverse order are swapped:
// baslangic=2024-05-31 with bitis=2024-05-01 gives May 1 to May 31.
Donem donemOku(const DemoIstek &i) {
    const QDate bugun = demoBugun();
    Donem d{QDate(bugun.year(), 1, 1), bugun};
    const QDate b = QDate::fromString(i.sorguDegeri(QStringLiteral("baslangic")), Qt::ISODate);
    const QDate e = QDate::fromString(i.sorguDegeri(QStringLiteral("bitis")), Qt::ISODate);
    if (b.isValid() && e.isValid())
        d = {std::min(b, e), std::max(b, e)};
    return d;
}

DemoYanit genel(Durum &d, const DemoIstek &i) {
    const Donem donem = donemOku(i);
    // Both end dates belong to the period. The same test is handed to kapsamDisi, so included and
    // excluded invoices cover the same days.
    const auto icinde = [&](const QDate &g) {
        return g >= donem.bas && g <= donem.bit;
    };
    const QList<DemoFaturaOzeti> l = faturalar(*d.sunucu);
    Toplam gelir, gider;
    QMap<QString, std::pair<Toplam, Toplam>> aylar;
    QSet<qint64> cariler;
    for (const DemoFaturaOzeti &f : l) {
        // This stands ahead of the period test, so aktif_cari counts the distinct parties of all
        // included invoices, whatever their date. An id of zero or below counts as no party.
        if (f.kapsamDisi.isEmpty() && f.cariId > 0)
            cariler.insert(f.cariId);
        if (!f.kapsamDisi.isEmpty() || !icinde(f.tarih))
            continue;
        // In each pair, first is income and second is expense. The key is year first with a
        // two-digit month, so the map's text order is also the calendar order.
        auto &ay = aylar[f.tarih.toString(QStringLiteral("yyyy-MM"))];
        (f.giden ? gelir : gider).ekle(f);
        (f.giden ? ay.first : ay.second).ekle(f);
    }
    // Every month of the period gets its row, also one without invoices.
    for (QDate g(donem.bas.year(), donem.bas.month(), 1); g <= donem.bit; g = g.addMonths(1))
        aylar[g.toString(QStringLiteral("yyyy-MM"))];
    // The rows come out in ascending month order because QMap iterates by key. The net is taken
    // from the unrounded sums and can differ by a cent from the rounded columns: 10.004 less 5.006
    // shows 5.00, while 10.00 less 5.01 would be 4.99.
    Json aylik = Json::array();
    for (auto it = aylar.cbegin(); it != aylar.cend(); ++it)
        aylik.push_back({{"ay_kodu", s8(it.key())},
                         {"gelir_matrah", yuvarla(it->first.matrah)},
                         {"gelir_brut", yuvarla(it->first.brut)},
                         {"gider_matrah", yuvarla(it->second.matrah)},
                         {"gider_brut", yuvarla(it->second.brut)},
                         {"net_matrah", yuvarla(it->first.matrah - it->second.matrah)}});
    // A warning in the plain text form (the VAT report sends the object form).
    Json uyarilar = Json::array();
    if (donem.bit > demoBugun())
        uyarilar.push_back("Dönem bugünden sonraki günleri de kapsıyor; o günlerin faturası henüz yok.");
    const Json veri{
        {"donem",
         {{"baslangic", s8(donem.bas.toString(Qt::ISODate))},
          {"bitis", s8(donem.bit.toString(Qt::ISODate))},
          {"notlar",
           Json::array({"Tutarlar fatura tarihine göre toplanır; döviz faturaları toplamlara girmez."})}}},
        {"ozet",
         {{"gelir", gelir.json()},
          {"gider", gider.json()},
          {"fark_matrah", yuvarla(gelir.matrah - gider.matrah)},
          {"fark_brut", yuvarla(gelir.brut - gider.brut)},
          {"aktif_cari", qint64(cariler.size())}}},
        {"aylik", aylik},
        {"siparis_cirosu", siparisCirosu(*d.sunucu, donem.bas, donem.bit)},
        {"kapsam_disi", kapsamDisi(l, icinde)},
        {"uyarilar", uyarilar},
        {"izinler", izinler(i)}};
    return zarfBasari(veri);
}

// ---- the VAT report

struct KdvAyi {
    // One month of the chain: giris is the carry received, cikis the carry passed on, odenecek the
    // tax due. At most one of odenecek and cikis is above zero.
    int ay = 0;
    double matrah = 0, hesaplanan = 0, indirilecek = 0;
    qint64 adet = 0;
    double giris = 0, odenecek = 0, cikis = 0;
};

// Returns the first active match, or nullptr if there is none. The pointer leads into d.devirler,
// so it must not be kept across a change to that list.
const Devir *aktifDevir(const Durum &d, const char *vergi, const char *tip, int yil) {
    for (const Devir &v : d.devirler)
        if (v.aktif && v.vergi == QLatin1String(vergi) && v.tip == QLatin1String(tip) && v.yil == yil)
            return &v;
    return nullptr;
}

QString durumu(const KdvAyi &a) {
    return a.odenecek > 0.004 ? QStringLiteral("odenecek")
           : a.cikis > 0.004  ? QStringLiteral("devreden")
                              : QStringLiteral("sifir");
}

DemoYanit kdv(Durum &d, const DemoIstek &i) {
    const QDate bugun = demoBugun();
    bool tamam = false;
    // A missing, unreadable or out-of-range year quietly becomes the current one; next year is the
    // latest accepted.
    int yil = i.sorguDegeri(QStringLiteral("yil")).toInt(&tamam);
    if (!tamam || yil < 2000 || yil > bugun.year() + 1)
        yil = bugun.year();
    // A month outside 1 to 12 means no month filter, so the whole year is selected.
    const int secilenAy = i.sorguDegeri(QStringLiteral("ay")).toInt(&tamam);
    const std::optional<int> ay =
        tamam && secilenAy >= 1 && secilenAy <= 12 ? std::optional<int>(secilenAy) : std::nullopt;
    // The months up to this one in this year, every month of a past year.
    const int sonAy = yil < bugun.year() ? 12 : yil == bugun.year() ? bugun.month() : 0;
    // Month m sits at index m - 1. For next year sonAy is 0 and the list stays empty.
    QList<KdvAyi> aylar;
    for (int m = 1; m <= sonAy; ++m)
        aylar.append(KdvAyi{.ay = m});
    const QList<DemoFaturaOzeti> l = faturalar(*d.sunucu);
    Toplam satis, alis;
    // The chosen month narrows only the invoice summary, the excluded list and the summary block.
    // The monthly rows always run from January, since each month's carry depends on the ones
    // before it.
    const auto secimde = [&](const QDate &g) {
        return g.year() == yil && (!ay || g.month() == *ay);
    };
    for (const DemoFaturaOzeti &f : l) {
        // The month limit also protects the index below: with sonAy at 5, an invoice dated in July
        // would otherwise reach past the end of the list.
        if (!f.kapsamDisi.isEmpty() || f.tarih.year() != yil || f.tarih.month() > sonAy)
            continue;
        KdvAyi &a = aylar[f.tarih.month() - 1];
        if (f.giden) {
            a.matrah += f.matrah;
            a.hesaplanan += f.kdv;
            ++a.adet;
        } else {
            // Purchases add only their VAT and the count; the row's matrah is that of sales alone.
            a.indirilecek += f.kdv;
            ++a.adet;
        }
        if (secimde(f.tarih))
            (f.giden ? satis : alis).ekle(f);
    }
    // Only the opening carry enters the chain. The recorded debt is passed along as information
    // and changes no month.
    const Devir *acilis = aktifDevir(d, "kdv", "devreden_kdv", yil);
    const Devir *borc = aktifDevir(d, "kdv", "kdv_borcu", yil);
    double devir = acilis ? acilis->tutar : 0;
    // Each month takes the previous month's cikis. With an opening carry of 100, a January of 300
    // computed and 450 deductible gives 300 - 450 - 100 = -250: nothing due, 250 carried. A
    // February of 500 and 200 gives 500 - 200 - 250 = 50 due, and March starts from 0. Tax due is
    // never carried on.
    for (KdvAyi &a : aylar) {
        // Rounding comes before the subtraction, so a client that chains the months from the
        // figures sent works with the same inputs.
        a.hesaplanan = yuvarla(a.hesaplanan);
        a.indirilecek = yuvarla(a.indirilecek);
        const double fark = a.hesaplanan - a.indirilecek - devir;
        a.giris = yuvarla(devir);
        a.odenecek = fark > 0 ? yuvarla(fark) : 0;
        a.cikis = fark > 0 ? 0 : yuvarla(-fark);
        devir = a.cikis;
    }
    Json satirlar = Json::array();
    for (const KdvAyi &a : aylar) {
        Json r{{"ay_kodu", s8(QStringLiteral("%1-%2").arg(yil).arg(a.ay, 2, 10, QChar(u'0')))},
               {"matrah_satis", yuvarla(a.matrah)},
               {"hesaplanan", a.hesaplanan},
               {"indirilecek", a.indirilecek},
               {"fatura_adedi", a.adet}};
        if (!d.raporlarYalin) {
            r["devreden_giris"] = a.giris;
            r["odenecek"] = a.odenecek;
            r["devreden_cikis"] = a.cikis;
            r["durum"] = s8(durumu(a));
            // Only January receives the opening carry directly; later months get theirs from the
            // chain.
            if (a.ay == 1 && acilis)
                r["devreden_kaynak"] = "tanimli";
        }
        satirlar.push_back(r);
    }
    // A null carry tells a missing record from one recorded as zero, although the chain starts
    // from 0 in both cases.
    Json acilisJson = acilis ? Json{{"devreden", acilis->tutar}, {"tanimli", true}}
                             : Json{{"devreden", nullptr}, {"tanimli", false}};
    if (borc)
        acilisJson["kdv_borcu_bilgi"] = borc->tutar;
    Json uyarilar = Json::array();
    if (!acilis)
        uyarilar.push_back(
            {{"kod", "acilis_devir_tanimsiz"},
             {"seviye", "uyari"},
             {"mesaj",
              s8(QStringLiteral("%1 yılı için açılış devreden KDV kaydı tanımlı değil.").arg(yil))}});
    Json veri{{"donem", {{"yil", yil}, {"ay", ay ? Json(*ay) : Json(nullptr)}}},
              {"acilis", acilisJson},
              {"aylar", satirlar},
              {"fatura_ozeti", {{"satis", satis.json()}, {"alis", alis.json()}}},
              {"kapsam_disi", kapsamDisi(l, secimde)},
              {"uyarilar", uyarilar},
              {"izinler", izinler(i)}};
    if (!d.raporlarYalin) {
        // Stays empty when the chosen month lies after sonAy; the zero summary below is then sent,
        // without son_ay_odenecek.
        QList<KdvAyi> secilen;
        for (const KdvAyi &a : aylar)
            if (!ay || a.ay == *ay)
                secilen.append(a);
        Json ozet{{"hesaplanan", 0.0}, {"indirilecek", 0.0},    {"devreden_giris", 0.0},
                  {"odenecek", 0.0},   {"devreden_cikis", 0.0}, {"sonuc", "sifir"}};
        if (!secilen.isEmpty()) {
            double h = 0, in = 0, o = 0;
            for (const KdvAyi &a : secilen) {
                h += a.hesaplanan;
                in += a.indirilecek;
                o += a.odenecek;
            }
            // Monthly amounts are summed, but the carry is a balance passed from month to month,
            // so only the first month's giris and the last month's cikis count; adding them up
            // would count the same carry repeatedly. For the January and February above: 800
            // computed, 650 deductible, 100 in, 50 due, 0 out.
            ozet = {{"hesaplanan", yuvarla(h)},
                    {"indirilecek", yuvarla(in)},
                    {"devreden_giris", secilen.first().giris},
                    {"odenecek", yuvarla(o)},
                    {"devreden_cikis", secilen.last().cikis},
                    {"son_ay_odenecek", secilen.last().odenecek},
                    {"sonuc", s8(durumu(secilen.last()))}};
        }
        veri["ozet"] = ozet;
        veri["kural"] = "Yalnız devreden KDV sonraki aya taşınır; ödenecek KDV beyanname ile ödenir.";
    }
    return zarfBasari(veri);
}

// ---- the tax estimate

DemoYanit vergi(Durum &d, const DemoIstek &i) {
    const QDate bugun = demoBugun();
    bool tamam = false;
    int yil = i.sorguDegeri(QStringLiteral("yil")).toInt(&tamam);
    if (!tamam || yil < 2000 || yil > bugun.year() + 1)
        yil = bugun.year();
    constexpr double kOran = 0.25;
    // One slot per quarter, indexed by (month - 1) / 3 in whole numbers: March gives 0, April
    // gives 1, December gives 3.
    double gelir[4] = {}, gider[4] = {};
    const QList<DemoFaturaOzeti> l = faturalar(*d.sunucu);
    for (const DemoFaturaOzeti &f : l) {
        if (!f.kapsamDisi.isEmpty() || f.tarih.year() != yil)
            continue;
        (f.giden ? gelir : gider)[(f.tarih.month() - 1) / 3] += f.matrah;
    }
    const Devir *zarar = aktifDevir(d, "kurumlar_vergisi", "gecmis_yil_zarari", yil);
    const double zararTutari = zarar ? zarar->tutar : 0;
    Json ceyrekler = Json::array();
    double kumulatif = 0, hesaplanan = 0, toplamGelir = 0, toplamGider = 0;
    // Tax is figured on the total since January, less what earlier quarters were charged. With no
    // past loss and nets of 1000, -400 and 600, the base runs 1000, 600, 1200 and the tax 250, 0,
    // 50: a weaker quarter gives nothing back, but the 250 still counts against the third.
    for (int q = 0; q < 4; ++q) {
        toplamGelir += gelir[q];
        toplamGider += gider[q];
        // The past loss is taken from the running total, not from each quarter's own net, so it
        // reduces the base only once.
        kumulatif = std::max(toplamGelir - toplamGider - zararTutari, 0.0);
        // The fourth quarter has no provisional return, so its tax is 0 and beyan_var is false,
        // yet its income and expense still enter the cumulative base.
        const double vergiQ = q < 3 ? std::max(kumulatif * kOran - hesaplanan, 0.0) : 0.0;
        hesaplanan += vergiQ;
        ceyrekler.push_back({{"q", q + 1},
                             {"gelir", yuvarla(gelir[q])},
                             {"gider", yuvarla(gider[q])},
                             {"net", yuvarla(gelir[q] - gider[q])},
                             {"kumulatif_matrah", yuvarla(kumulatif)},
                             {"tahmini_vergi", yuvarla(vergiQ)},
                             {"beyan_var", q < 3}});
    }
    // The yearly estimate covers all four quarters and can exceed the sum of the quarterly taxes:
    // a fourth-quarter net of 400 after the example above makes the base 1600 and the estimate
    // 400, against 300 charged by quarter.
    const double matrah = std::max(toplamGelir - toplamGider - zararTutari, 0.0);
    const Json veri{
        {"yil", yil},
        {"profil", {{"etiket", "Kurumlar vergisi mükellefi"}, {"oran", kOran}}},
        {"ozet",
         {{"gelir", yuvarla(toplamGelir)},
          {"gider", yuvarla(toplamGider)},
          {"matrah", yuvarla(matrah)},
          {"zarar_mahsubu", yuvarla(zararTutari)},
          {"tahmini", yuvarla(matrah * kOran)}}},
        {"ceyrekler", ceyrekler},
        {"notlar", Json::array({"Geçici vergi kümülatif matrah üzerinden hesaplanır; önceki dönemlerde "
                                "hesaplanan vergi mahsup edilir.",
                                "Döviz, iptal ve taslak faturalar hesaba girmez."})},
        {"uyarilar", Json::array()},
        {"izinler", izinler(i)}};
    return zarfBasari(veri);
}

// ---- CSV

QByteArray csvSatiri(const QStringList &alanlar) {
    QStringList l;
    // Taken by value because replace() changes the string in place. A field with a semicolon,
    // quote or line break is wrapped in quotes and its inner quotes are doubled, so a;"b" becomes
    // "a;""b""".
    for (QString a : alanlar) {
        if (a.contains(u';') || a.contains(u'"') || a.contains(u'\n'))
            a = u'"' + a.replace(u'"', QStringLiteral("\"\"")) + u'"';
        l << a;
    }
    return l.join(u';').toUtf8() + "\r\n";
}

QString tutar(const Json &v) {
    return QString::number(v.is_number() ? v.get<double>() : 0.0, 'f', 2).replace(u'.', u',');
}

// The CSV of an answer: the general report names its file in the starred form only, the VAT
// report in both forms, the tax report not at all.
DemoYanit csv(const QString &rapor, const DemoYanit &cevap, const DemoIstek &i) {
    // An error or a raw answer has no report data to tabulate and goes out unchanged.
    if (cevap.durum != 200 || cevap.hamMi())
        return cevap;
    // The keys read below have to match those the report functions write; const access adds no
    // missing key, so a rename there must be repeated here.
    const Json &v = cevap.govde["data"];
    // The UTF-8 byte order mark lets spreadsheet programs recognise the encoding of the Turkish
    // letters.
    QByteArray b = "\xEF\xBB\xBF";
    QByteArray ad;
    if (rapor == u"genel") {
        b += csvSatiri({QStringLiteral("Ay"), QStringLiteral("Gelir (KDV hariç)"),
                        QStringLiteral("Gider (KDV hariç)"), QStringLiteral("Net")});
        for (const Json &a : v["aylik"])
            b += csvSatiri({QString::fromStdString(a["ay_kodu"].get<std::string>()), tutar(a["gelir_matrah"]),
                            tutar(a["gider_matrah"]), tutar(a["net_matrah"])});
        ad = "genel-rapor-" + i.sorguDegeri(QStringLiteral("baslangic")).toUtf8() + "_" +
             i.sorguDegeri(QStringLiteral("bitis")).toUtf8() + "-özet.csv";
    } else if (rapor == u"kdv") {
        // These columns are sent in the lean mode too, so the export does not depend on
        // raporlarYalin.
        b += csvSatiri({QStringLiteral("Ay"), QStringLiteral("Matrah"), QStringLiteral("Hesaplanan"),
                        QStringLiteral("İndirilecek")});
        for (const Json &a : v["aylar"])
            b += csvSatiri({QString::fromStdString(a["ay_kodu"].get<std::string>()), tutar(a["matrah_satis"]),
                            tutar(a["hesaplanan"]), tutar(a["indirilecek"])});
        // Takes the year from the answer, where an invalid query value has already been replaced.
        ad = "kdv-raporu-" + QByteArray::number(v["donem"]["yil"].get<int>()) + ".csv";
    } else {
        b += csvSatiri({QStringLiteral("Çeyrek"), QStringLiteral("Gelir"), QStringLiteral("Gider"),
                        QStringLiteral("Tahmini vergi")});
        for (const Json &c : v["ceyrekler"])
            b += csvSatiri({QString::number(c["q"].get<int>()), tutar(c["gelir"]), tutar(c["gider"]),
                            tutar(c["tahmini_vergi"])});
    }
    // The general report's name contains a non-ASCII letter and must be percent-encoded; the VAT
    // name is plain ASCII and fits both forms as it is.
    DemoYanit y = DemoYanit::ham(b, "text/csv; charset=utf-8");
    if (rapor == u"genel")
        y.baslikEkle("Content-Disposition",
                     "attachment; filename*=UTF-8''" + QUrl::toPercentEncoding(QString::fromUtf8(ad)));
    else if (rapor == u"kdv")
        y.baslikEkle("Content-Disposition", "attachment; filename=\"" + ad + "\"; filename*=UTF-8''" + ad);
    else
        y.baslikEkle("Content-Disposition", "attachment");
    return y;
}

} // namespace
} // namespace raporlar

void raporlariKaydet(DemoSunucu &s, const std::shared_ptr<Durum> &d) {
    using namespace raporlar;
    const std::pair<const char *, Is> raporlar[] = {{"genel", genel}, {"kdv", kdv}, {"vergi", vergi}};
    for (const auto &[ad, is] : raporlar) {
        const QString rapor = QString::fromLatin1(ad);
        s.yol("GET", QStringLiteral("/raporlar/") + rapor, raporSar(d, "reports.view", is));
        // The export runs the same report function on the same request, so its period and filters
        // match the JSON answer. It calls the unwrapped function, which means that only the export
        // right is checked here. The lambda copies rapor and is, since the loop's own values are
        // gone by the time a request arrives.
        s.yol("GET", QStringLiteral("/raporlar/") + rapor + QStringLiteral("/disa-aktar"),
              raporSar(d, "reports.export",
                       [rapor, is](Durum &dd, const DemoIstek &i) { return csv(rapor, is(dd, i), i); }));
    }
    nakitVadeRaporlariniKaydet(s, d);
    pazarGiderleriniKaydet(s, d);
    // Registered without raporSar, so the old-server switch does not affect it. The flag lives in
    // the shared state and applies from the next report request.
    s.kokYol("POST", "/_demo/raporlar", [d](const DemoIstek &i) {
        const Json g = jsonOku(i.govde);
        // Only a JSON true turns the lean mode on; any other value turns it off. A body without
        // the key changes nothing and simply reads back the current setting.
        if (g.is_object() && g.contains("yalin"))
            d->raporlarYalin = g["yalin"] == Json(true);
        return zarfBasari(Json{{"yalin", d->raporlarYalin}});
    });
}

} // namespace tarvix::demo::muhasebe
