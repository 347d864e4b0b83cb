// The marketplace expenses of the stand-in ("/pazar-giderleri"): the six marketplaces of the
// program's channel table, the incoming invoices of the accounts matched to each (commission,
// shipping, service fee, advertising, withholding, penalties) made from a fixed seed over the last
// eighteen months, the turnover, the advertising from entered spends when there are some, else
// from the invoices ("etkin_kaynak"), match suggestions for unmatched accounts whose names carry a
// marketplace's name, entered spends and two spreadsheet imports. Four writes, each carried out
// once per "X-Istek-Kimligi": matching, a spend, deleting a spend or a whole import, and an
// import (rows imported before are not added again). Rights: reading "reports.view", writing
// "accounting.edit" ("yazabilir" in the answer).
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/demo_veri.h"
#include "demo_sunucu/moduller/muhasebe/muhasebe_ic.h"

#include <QRegularExpression>

#include <cmath>
#include <memory>
#include <random>

namespace tarvix::demo::muhasebe {

namespace pazar_gider {
namespace {

// The program's channel table (app/bildirim/pazaryeri/py_kanallar.cpp), in its order.
const std::pair<const char *, const char *> kPgPazaryerleri[] = {
    {"trendyol", "Trendyol"}, {"hepsiburada", "Hepsiburada"}, {"n11", "n11"},
    {"pttavm", "PTT AVM"},    {"trendruum", "Trendruum"},     {"pazarama", "Pazarama"}};

// The expense categories in column order; "stopaj" is withholding, no expense.
const std::pair<const char *, const char *> kPgKategoriler[] = {
    {"komisyon", "Komisyon"}, {"kargo", "Kargo"}, {"hizmet", "Hizmet bedeli"},
    {"reklam", "Reklam"},     {"ceza", "Ceza"},   {"stopaj", "Stopaj"}};

// Kept in a document of its own, so an id used for an expense write does not meet the same id used
// for a declaration or carry-over write.
const TekrarKurali kPgIstekler{.belge = QStringLiteral("muhasebe/pazar_istekler"),
                               .alan = "",
                               .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                               .cakismaMesaji =
                                   QStringLiteral("Bu istek kimliği başka bir içerikle kullanılmış."),
                               .govdeyleKarsilastir = true,
                               .tekrarIsaretle = true};

// An account that sends invoices. Its pazaryeri is the sole link between invoices and a
// marketplace, so changing it moves the account's whole history.
struct PgCari {
    qint64 id = 0;
    QString ad;
    QString pazaryeri; // empty: not matched
};

// Belongs to an account and not to a marketplace; pgOzet joins the two when asked. That is why
// matching an account needs no change to its invoices.
struct PgFatura {
    qint64 cariId = 0;
    QDate tarih;
    QString kategori;
    double matrah = 0;
};

// An advertising spend. An empty kaynak means it was entered by hand, "excel" that it came from an
// import, whose rows share one grup. With baskaModul set it belongs to another module and pgSil
// refuses to remove it.
struct PgHarcamaKaydi {
    qint64 id = 0;
    QDate tarih;
    QString pazaryeri, kampanya, aciklama, kaynak, grup;
    double tutar = 0; // without VAT
    bool baskaModul = false;
};

// Lives in memory, one instance for all routes of this file. Ids are counted up and not reused
// after a deletion.
struct PgDurum {
    bool hazir = false;
    QList<PgCari> cariler;
    QList<PgFatura> faturalar;
    QHash<QString, QHash<int, double>> ciro; // marketplace → months since the epoch → turnover
    QList<PgHarcamaKaydi> harcamalar;
    qint64 sonrakiId = 1;
    int sonrakiGrup = 1;
};

// Rounds to cents with halves away from zero: 0.125 becomes 0.13.
double pgYuvarla(double x) {
    return std::round(x * 100) / 100;
}

// Numbers months without a gap at the year's end: December 2023 is 2023 * 12 + 11 = 24287 and
// January 2024 is 24288. A loop over a period can therefore simply count up.
int pgAyNo(const QDate &g) {
    return g.year() * 12 + g.month() - 1;
}

// Compares codes exactly, so "trendyol" is known while the display name "Trendyol" is not.
bool pgPazaryeriVar(const QString &k) {
    for (const auto &[kod, ad] : kPgPazaryerleri)
        if (k == QLatin1String(kod))
            return true;
    return false;
}

// Text, or a number written as text. Fractions keep four decimals, so 20.5 gives "20.5000"; null,
// booleans and lists give an empty text.
QString pgMetin(const Json &v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed();
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    if (v.is_number())
        return QString::number(v.get<double>(), 'f', 4);
    return {};
}

// A date as the desktop sends it: "2024-03-05", optionally with a time after it.
std::optional<QDate> pgTarihOku(const QString &t) {
    // The pattern checks the shape and QDate the calendar. "2024-03-05T10:00" gives 5 March 2024
    // with the time dropped, "2024-03-05x" fails the pattern, and "2024-02-30" passes it but is no
    // valid date.
    static const QRegularExpression re(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})([T ].*)?$"));
    const auto m = re.match(t.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate g(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return g.isValid() ? std::optional<QDate>(g) : std::nullopt;
}

// A JSON number is taken as it is. Text has to use a decimal point: "12.5" is read, while "12,5"
// and an empty text give nullopt.
std::optional<double> pgSayiOku(const Json &v) {
    if (v.is_number())
        return v.get<double>();
    bool tamam = false;
    const double x = pgMetin(v).toDouble(&tamam);
    return tamam && std::isfinite(x) ? std::optional<double>(x) : std::nullopt;
}

// Makes the accounts, invoices, turnover and spends once; later calls return at the flag, so
// matches and entered spends survive. Each handler calls it before touching the state.
void pgUret(PgDurum &p) {
    if (p.hazir)
        return;
    p.hazir = true;
    p.cariler = {{9101, QStringLiteral("DSM Grup Danışmanlık (Trendyol)"), QStringLiteral("trendyol")},
                 {9102, QStringLiteral("D Market Elektronik (Hepsiburada)"), QStringLiteral("hepsiburada")},
                 {9103, QStringLiteral("Doğan Elektronik Ticaret (n11)"), QStringLiteral("n11")},
                 {9104, QStringLiteral("Pazarama Teknoloji A.Ş."), QStringLiteral("pazarama")},
                 {9105, QStringLiteral("PTT AVM Pazaryeri Hizmetleri"), QString()},
                 {9106, QStringLiteral("Trendruum E-Ticaret Ltd."), QString()}};
    // The fixed seed makes the drawn numbers repeat on every run, while the dates move with today.
    // The numbers are drawn in sequence, so adding, removing or reordering a call of arasi changes
    // the amounts that come after it.
    std::mt19937 r(20240517);
    const QDate bugun = demoBugun();
    // Seventeen months back plus the current one make eighteen: in June 2024 the first is January
    // 2023.
    const QDate ilk = QDate(bugun.year(), bugun.month(), 1).addMonths(-17);
    const auto arasi = [&r](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(r);
    };
    for (const PgCari &c : std::as_const(p.cariler)) {
        // Gives the marketplaces different sizes; the unmatched accounts fall under 0.6 as well.
        const double olcek = c.pazaryeri == u"trendyol" ? 1.6 : c.pazaryeri == u"hepsiburada" ? 1.2 : 0.6;
        for (QDate ay = ilk; ay <= bugun; ay = ay.addMonths(1)) {
            // Invoices fall on the 28th, or on today when the 28th is still ahead. With today at
            // 10 June, May's are dated 28 May and June's 10 June, so no invoice lies in the
            // future.
            const QDate gun = ay.addDays(std::min(27, ay.daysTo(bugun) > 0 ? 27 : 0));
            const QDate tarih = gun > bugun ? bugun : gun;
            // Drawn for every account, even the one whose turnover is not recorded, because
            // commission and withholding are figured from it. A draw of 100,000 at scale 1.6 gives
            // 160,000 and so 1,600 of withholding.
            const double ciro = pgYuvarla(arasi(90000, 240000) * olcek);
            // PTT AVM reports no turnover.
            if (c.id != 9105)
                p.ciro[c.pazaryeri.isEmpty() ? QStringLiteral("pttavm") : c.pazaryeri][pgAyNo(ay)] += ciro;
            p.faturalar.append(
                {c.id, tarih, QStringLiteral("komisyon"), pgYuvarla(ciro * arasi(0.12, 0.18))});
            p.faturalar.append({c.id, tarih, QStringLiteral("kargo"), pgYuvarla(arasi(3000, 9000) * olcek)});
            p.faturalar.append({c.id, tarih, QStringLiteral("hizmet"), pgYuvarla(arasi(400, 1200))});
            // One matched account gets no advertising invoices, so its marketplace shows the case
            // where the advertising figure can come from entered spends alone.
            if (c.id != 9104)
                p.faturalar.append(
                    {c.id, tarih, QStringLiteral("reklam"), pgYuvarla(arasi(2000, 8000) * olcek)});
            p.faturalar.append({c.id, tarih, QStringLiteral("stopaj"), pgYuvarla(ciro * 0.01)});
        }
    }
    // Entered spends of the last months, one from the advertising module and two imports.
    const auto harcama = [&p](QDate t, const char *pz, QString kampanya, double tutar, QString kaynak = {},
                              QString grup = {}, bool baska = false) {
        // The fields are given by position, so their order must follow PgHarcamaKaydi. The empty
        // text in the middle is aciklama.
        p.harcamalar.append({p.sonrakiId++, t, QString::fromLatin1(pz), std::move(kampanya), QString(),
                             std::move(kaynak), std::move(grup), tutar, baska});
    };
    harcama(bugun.addDays(-3), "trendyol", QStringLiteral("Sepette indirim"), 1850.40);
    harcama(bugun.addDays(-10), "hepsiburada", QStringLiteral("Öne çıkan ürünler"), 2400);
    harcama(bugun.addDays(-20), "trendyol", QString(), 950);
    // The helper takes no description, so it is filled in on the row just added.
    p.harcamalar.last().aciklama = QStringLiteral("Mağaza reklamı");
    harcama(bugun.addDays(-35), "n11", QStringLiteral("Yaz kampanyası"), 1200,
            QStringLiteral("reklam_modulu"), QString(), true);
    // Two imports of five rows each. The first covers 5 to 9 days ago and the second 19 to 23,
    // because each group is shifted by 14 days. They become pg-ice-1 and pg-ice-2, so the next
    // import is pg-ice-3.
    for (int g = 0; g < 2; ++g) {
        const QString grup = QStringLiteral("pg-ice-%1").arg(p.sonrakiGrup++);
        for (int i = 0; i < 5; ++i)
            harcama(bugun.addDays(-5 - i - 14 * g), g == 0 ? "trendyol" : "hepsiburada",
                    QStringLiteral("Excel kampanya %1").arg(i + 1), pgYuvarla(arasi(150, 900)),
                    QStringLiteral("excel"), grup);
    }
    // A spreadsheet row whose import number was lost: deleted on its own.
    harcama(bugun.addDays(-8), "pazarama", QStringLiteral("Tekil satır"), 300, QStringLiteral("excel"));
}

// The owner passes without the single right being looked up. The is_object test guards value(),
// which throws on anything that is not an object.
bool pgYetkili(const DemoIstek &i, const char *yetki) {
    const bool sahip =
        i.kullanici.is_object() && i.kullanici.value("access", Json::object()).value("is_owner", false);
    return sahip || demoYetkili(i, yetki);
}

DemoYanit pgYetkiYok(const char *yetki) {
    return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok."), Json{{"data", {{"yetki", yetki}}}});
}

DemoYanit pgAlanHatasi(const char *alan, const QString &mesaj) {
    return zarfHata(422, mesaj, Json{{"errors", {{alan, Json::array({mesaj.toStdString()})}}}});
}

// Figures the whole page for one period from the stored rows. It changes nothing, so a match or a
// spend shows up in the next answer without any total to update.
DemoYanit pgOzet(const PgDurum &p, const DemoIstek &i) {
    const QDate bugun = demoBugun();
    QDate bas = QDate::fromString(i.sorguDegeri(QStringLiteral("baslangic")), Qt::ISODate);
    QDate bit = QDate::fromString(i.sorguDegeri(QStringLiteral("bitis")), Qt::ISODate);
    // A missing or unreadable start means the first day of the month two months back: on 10 June
    // 2024 that is 1 April 2024. The end falls back to today.
    if (!bas.isValid())
        bas = QDate(bugun.year(), bugun.month(), 1).addMonths(-2);
    if (!bit.isValid())
        bit = bugun;
    // Dates given the wrong way round are exchanged, since the comparisons below would otherwise
    // find nothing.
    if (bit < bas)
        std::swap(bas, bit);
    Json kategoriAdlari = Json::object();
    for (const auto &[k, ad] : kPgKategoriler)
        kategoriAdlari[k] = ad;
    Json adlar = Json::object();
    for (const auto &[k, ad] : kPgPazaryerleri)
        adlar[k] = ad;
    Json pazaryerleri = Json::array();
    for (const auto &[kod, ad] : kPgPazaryerleri) {
        const QString k = QString::fromLatin1(kod);
        bool eslesmis = false;
        QHash<QString, double> kat;
        for (const PgCari &c : p.cariler) {
            // Several accounts can be matched to the same marketplace; their invoices add up in
            // kat.
            if (c.pazaryeri != k)
                continue;
            eslesmis = true;
            for (const PgFatura &f : p.faturalar)
                if (f.cariId == c.id && f.tarih >= bas && f.tarih <= bit)
                    kat[f.kategori] += f.matrah;
        }
        // A marketplace without a matched account is left out, even if spends were entered for it.
        // Those spends still appear in the list further down.
        if (!eslesmis)
            continue;
        Json kategoriler = Json::object();
        double gelen = 0, gider = 0;
        for (const auto &[kk, kad] : kPgKategoriler) {
            // A category without invoices reads as 0, so each key is present. The amounts are
            // rounded before they are added, so that the totals agree with the figures shown
            // beside them.
            const double x = pgYuvarla(kat.value(QString::fromLatin1(kk)));
            kategoriler[kk] = x;
            gelen += x;
            // Withholding counts as received but not as expense. With 100 of commission and 10 of
            // withholding, gelen is 110 and gider 100.
            if (QLatin1String(kk) != QLatin1String("stopaj"))
                gider += x;
        }
        double harcama = 0;
        for (const PgHarcamaKaydi &h : p.harcamalar)
            if (h.pazaryeri == k && h.tarih >= bas && h.tarih <= bit)
                harcama += h.tutar;
        const double fatura = pgYuvarla(kat.value(QStringLiteral("reklam")));
        // Entered spends replace the invoiced advertising and are not added to it, since both may
        // describe the same cost. With 800 invoiced and 500 entered, the effective amount is 500
        // with the source "harcama"; without spends in the period it is 800 with "fatura". The
        // gider total above uses the invoices either way.
        Json reklam{{"fatura_matrah", fatura},
                    {"harcama_matrah", pgYuvarla(harcama)},
                    {"etkin_matrah", harcama > 0 ? pgYuvarla(harcama) : fatura},
                    {"etkin_kaynak", harcama > 0 ? "harcama" : "fatura"}};
        // Where no turnover is kept the key is missing, which a client can tell apart from a
        // turnover of 0.
        if (p.ciro.contains(k)) {
            double c = 0;
            // Turnover is kept by month, so the months at both ends count in full. A period from
            // 15 May to 3 June takes all of May and June, while the invoices above are cut at the
            // day.
            for (int ay = pgAyNo(bas); ay <= pgAyNo(bit); ++ay)
                c += p.ciro.value(k).value(ay);
            reklam["ciro"] = pgYuvarla(c);
        }
        pazaryerleri.push_back({{"pazaryeri", kod},
                                {"ad", ad},
                                {"kategoriler", kategoriler},
                                {"gelen", {{"matrah", pgYuvarla(gelen)}}},
                                {"gider", {{"matrah", pgYuvarla(gider)}}},
                                {"reklam", reklam}});
    }
    Json oneriler = Json::array();
    // Suggests a marketplace for each unmatched account whose name contains a marketplace's
    // display name, whatever its case. "PTT AVM Pazaryeri Hizmetleri" leads to "pttavm". Once
    // matched, the account drops out of this list.
    for (const PgCari &c : p.cariler) {
        if (!c.pazaryeri.isEmpty())
            continue;
        for (const auto &[kod, ad] : kPgPazaryerleri)
            if (c.ad.contains(QString::fromUtf8(ad), Qt::CaseInsensitive)) {
                oneriler.push_back({{"cari_id", c.id}, {"ad", c.ad.toStdString()}, {"pazaryeri", kod}});
                // Stops at the first hit in table order, so an account gets at most one
                // suggestion.
                break;
            }
    }
    Json harcamalar = Json::array();
    for (const PgHarcamaKaydi &h : p.harcamalar) {
        if (h.tarih < bas || h.tarih > bit)
            continue;
        // Empty texts for source and group go out as null, so a client can tell a row entered by
        // hand from an imported one. "modul_aktarim" marks the rows that cannot be deleted here.
        Json j{{"id", h.id},
               {"tarih", h.tarih.toString(Qt::ISODate).toStdString()},
               {"pazaryeri", h.pazaryeri.toStdString()},
               {"kampanya", h.kampanya.toStdString()},
               {"aciklama", h.aciklama.toStdString()},
               {"tutar", pgYuvarla(h.tutar)},
               {"kaynak", h.kaynak.isEmpty() ? Json(nullptr) : Json(h.kaynak.toStdString())},
               {"aktarim_grup", h.grup.isEmpty() ? Json(nullptr) : Json(h.grup.toStdString())},
               {"modul_aktarim", h.baskaModul ? Json{{"modul", "reklam"}} : Json(nullptr)}};
        harcamalar.push_back(std::move(j));
    }
    return zarfBasari(Json{{"bas", bas.toString(Qt::ISODate).toStdString()},
                           {"bit", bit.toString(Qt::ISODate).toStdString()},
                           {"yazabilir", pgYetkili(i, "accounting.edit")},
                           {"kategori_adlari", kategoriAdlari},
                           {"gider_disi", Json::array({"stopaj"})},
                           {"pazaryerleri", pazaryerleri},
                           {"oneriler", oneriler},
                           {"harcamalar", harcamalar},
                           {"pazaryeri_adlari", adlar}});
}

DemoYanit pgEslestir(PgDurum &p, const DemoIstek &i) {
    // An unreadable id becomes 0, which no account has, and so ends in the 404 below.
    const qint64 id = pgSayiOku(i.alan("cari_id")).value_or(0);
    const QString pz = pgMetin(i.alan("pazaryeri"));
    if (!pgPazaryeriVar(pz))
        return pgAlanHatasi("pazaryeri", QStringLiteral("Geçerli bir pazaryeri seçin."));
    for (PgCari &c : p.cariler)
        if (c.id == id) {
            // An existing match is not overwritten, not even by the same marketplace. A client
            // repeating its own request gets the stored answer only if it sends the request id
            // again.
            if (!c.pazaryeri.isEmpty())
                return zarfHata(409, QStringLiteral("Bu cari zaten bir pazaryerine eşli."));
            c.pazaryeri = pz;
            return zarfBasari(Json{{"cari_id", id}}, QStringLiteral("Cari pazaryerine eşlendi."));
        }
    return zarfHata(404, QStringLiteral("Cari bulunamadı."));
}

// The VAT taken out of an amount typed with it.
std::optional<double> pgKdvHaric(const DemoIstek &i, double tutar) {
    // A rate that is left out means 20. One that is given may use a comma or a point and has to
    // lie between 0 and 100, both included; nullopt tells the caller to refuse the request.
    const QString oran = pgMetin(i.alan("kdv_orani"));
    double o = 20;
    if (!oran.isEmpty()) {
        bool tamam = false;
        o = QString(oran).replace(u',', u'.').toDouble(&tamam);
        if (!tamam || o < 0 || o > 100)
            return std::nullopt;
    }
    // The amount counts as including VAT for 1, "1" or true. At 20 percent, 120 then becomes 120 /
    // 1.2 = 100; otherwise the amount is taken as already without VAT.
    const bool dahil = pgMetin(i.alan("kdv_dahil")) == u"1" || i.alan("kdv_dahil") == Json(true);
    return dahil ? tutar / (1 + o / 100) : tutar;
}

// Stores one spend entered by hand. The checks come first, so a refused request takes no id. The
// amount is kept without VAT, which makes it comparable with imported rows.
DemoYanit pgHarcamaEkle(PgDurum &p, const DemoIstek &i) {
    const QString pz = pgMetin(i.alan("pazaryeri"));
    if (!pgPazaryeriVar(pz))
        return pgAlanHatasi("pazaryeri", QStringLiteral("Geçerli bir pazaryeri seçin."));
    const std::optional<QDate> t = pgTarihOku(pgMetin(i.alan("tarih")));
    if (!t)
        return pgAlanHatasi("tarih", QStringLiteral("Tarih YYYY-AA-GG biçiminde olmalı."));
    const std::optional<double> tutar = pgSayiOku(i.alan("tutar"));
    if (!tutar || *tutar <= 0)
        return pgAlanHatasi("tutar", QStringLiteral("Tutar sıfırdan büyük olmalı."));
    const std::optional<double> haric = pgKdvHaric(i, *tutar);
    if (!haric)
        return pgAlanHatasi("kdv_orani", QStringLiteral("KDV oranı 0 ile 100 arasında olmalı."));
    // Source and group stay empty, which marks the row as entered by hand and lets pgSil remove it
    // by its id alone.
    p.harcamalar.append({p.sonrakiId++, *t, pz, pgMetin(i.alan("kampanya")), QString(), QString(), QString(),
                         pgYuvarla(*haric), false});
    return zarfBasari(Json{{"id", p.harcamalar.last().id}}, QStringLiteral("Reklam harcaması kaydedildi."));
}

// Removes a whole import when "grup" is given and a single row otherwise; if both are sent the
// group wins and the id is ignored.
DemoYanit pgSil(PgDurum &p, const DemoIstek &i) {
    const QString grup = pgMetin(i.alan("grup"));
    if (!grup.isEmpty()) {
        const qsizetype once = p.harcamalar.size();
        // Looked through before anything is removed, so an import goes as a whole or not at all.
        for (const PgHarcamaKaydi &h : p.harcamalar)
            if (h.grup == grup && h.baskaModul)
                return zarfHata(409,
                                QStringLiteral("Bu aktarım başka bir modülden geldi; burada silinemez."));
        p.harcamalar.removeIf([&](const PgHarcamaKaydi &h) { return h.grup == grup; });
        // The difference in size gives the number of removed rows; 0 means that no row carried
        // this group.
        const qsizetype silinen = once - p.harcamalar.size();
        if (silinen == 0)
            return zarfHata(404, QStringLiteral("Aktarım bulunamadı."));
        return zarfBasari(Json{{"silinen", silinen}},
                          QStringLiteral("Aktarım silindi (%1 satır).").arg(silinen));
    }
    // Ids start at 1, so the 0 of a missing or unreadable id finds no row.
    const qint64 id = pgSayiOku(i.alan("id")).value_or(0);
    for (qsizetype k = 0; k < p.harcamalar.size(); ++k)
        if (p.harcamalar[k].id == id) {
            if (p.harcamalar[k].baskaModul)
                return zarfHata(409,
                                QStringLiteral("Bu harcama başka bir modülden geldi; burada silinemez."));
            // Removing shifts the rows behind it, which is harmless here because the function
            // returns at once.
            p.harcamalar.removeAt(k);
            return zarfBasari(Json{{"silinen", 1}}, QStringLiteral("Harcama silindi."));
        }
    return zarfHata(404, QStringLiteral("Harcama bulunamadı."));
}

// Adds the rows of a spreadsheet under one group. Each row is counted as added, already there or
// skipped, so the three counts sum to the number of rows sent and one bad row does not stop the
// rest.
DemoYanit pgToplu(PgDurum &p, const DemoIstek &i) {
    const QString pz = pgMetin(i.alan("pazaryeri"));
    if (!pgPazaryeriVar(pz))
        return pgAlanHatasi("pazaryeri", QStringLiteral("Geçerli bir pazaryeri seçin."));
    const Json satirlar = i.alan("satirlar");
    if (!satirlar.is_array() || satirlar.empty())
        return pgAlanHatasi("satirlar", QStringLiteral("Aktarılacak satır yok."));
    // The number is only read here and is used up at the end if at least one row was added, so an
    // import that adds nothing leaves no gap.
    const QString grup = QStringLiteral("pg-ice-%1").arg(p.sonrakiGrup);
    int eklenen = 0, vardi = 0, atlanan = 0;
    for (const Json &s : satirlar) {
        // A row that is not an object has no fields to read, and value() would throw on it; it
        // ends up among the skipped ones.
        const std::optional<QDate> t =
            s.is_object() ? pgTarihOku(pgMetin(s.value("tarih", Json()))) : std::nullopt;
        const std::optional<double> tutar =
            s.is_object() ? pgSayiOku(s.value("tutar", Json())) : std::nullopt;
        if (!t || !tutar || *tutar <= 0) {
            ++atlanan;
            continue;
        }
        // The VAT settings come from the request and hold for all rows. A wrong rate therefore
        // shows at the first readable row, before anything has been stored.
        const std::optional<double> haric = pgKdvHaric(i, *tutar);
        if (!haric)
            return pgAlanHatasi("kdv_orani", QStringLiteral("KDV oranı 0 ile 100 arasında olmalı."));
        const QString kampanya = pgMetin(s.value("kampanya", Json()));
        bool once = false;
        // A row is known when source, marketplace, date, campaign and amount agree. Rows entered
        // by hand do not count. The amounts are compared after VAT and rounding, with less than
        // half a cent between them. Rows added earlier in this same loop are seen too, so two
        // equal rows in one sheet give one added and one already there.
        for (const PgHarcamaKaydi &h : p.harcamalar)
            once = once || (h.kaynak == u"excel" && h.pazaryeri == pz && h.tarih == *t &&
                            h.kampanya == kampanya && std::abs(h.tutar - pgYuvarla(*haric)) < 0.005);
        if (once) {
            ++vardi;
            continue;
        }
        p.harcamalar.append({p.sonrakiId++, *t, pz, kampanya, QString(), QStringLiteral("excel"), grup,
                             pgYuvarla(*haric), false});
        ++eklenen;
    }
    // Without an added row the answer carries a null group, as there would be nothing to delete
    // under it.
    if (eklenen > 0)
        ++p.sonrakiGrup;
    QString mesaj = QStringLiteral("%1 satır aktarıldı.").arg(eklenen);
    if (vardi > 0)
        mesaj += QStringLiteral(" %1 satır daha önce aktarılmıştı.").arg(vardi);
    return zarfBasari(Json{{"eklenen", eklenen},
                           {"vardi", vardi},
                           {"atlanan", atlanan},
                           {"aktarim_grup", eklenen > 0 ? Json(grup.toStdString()) : Json(nullptr)}},
                      mesaj);
}

using PgIs = std::function<DemoYanit(PgDurum &, const DemoIstek &)>;

// Wraps a handler as sar does: old-server answer, then the data, then the right, then the work. A
// route that passes no tur is a read and skips the repeat protection. The Durum is shared for its
// switch and the server, while the handler itself works on the PgDurum.
DemoIsleyici pgSar(std::shared_ptr<Durum> d, std::shared_ptr<PgDurum> p, const char *yetki, PgIs is,
                   const QString &tur = {}) {
    return [d, p, yetki, is, tur](const DemoIstek &i) {
        if (d->eskiSunucu)
            return DemoYanit::ham("<html><body><h1>404 Not Found</h1></body></html>",
                                  "text/html; charset=utf-8", 404);
        pgUret(*p);
        if (!pgYetkili(i, yetki))
            return pgYetkiYok(yetki);
        const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        // A write without an id is carried out each time it arrives. For an import this is caught
        // by the row comparison in pgToplu; a spend entered by hand would be stored twice.
        if (tur.isEmpty() || kimlik.isEmpty())
            return is(*p, i);
        // A repeat answers the first write's data with this message.
        return tekrarsizYaz(d->sunucu->veri(), kPgIstekler, tur, kimlik, i,
                            QStringLiteral("Bu işlem daha önce kaydedilmiş."), [&] { return is(*p, i); });
    };
}

} // namespace
} // namespace pazar_gider

void pazarGiderleriniKaydet(DemoSunucu &s, const std::shared_ptr<Durum> &d) {
    using namespace pazar_gider;
    // Created once and captured by every handler below, so reads and writes see the same rows. The
    // data is filled in at the first request that needs it.
    auto p = std::make_shared<PgDurum>();
    s.yol("GET", QStringLiteral("/pazar-giderleri"), pgSar(d, p, "reports.view", pgOzet));
    const std::pair<const char *, PgIs> yazmalar[] = {{"eslestir", pgEslestir},
                                                      {"harcama", pgHarcamaEkle},
                                                      {"harcama-sil", pgSil},
                                                      {"harcama-toplu", pgToplu}};
    for (const auto &[ad, is] : yazmalar) {
        // The same short name forms the path and the kind under which request ids are kept, so an
        // id used for "harcama" does not clash with one used for "harcama-sil".
        const QString yol = QStringLiteral("/pazar-giderleri/") + QLatin1String(ad);
        s.yol("POST", yol,
              pgSar(d, p, "accounting.edit", is, QStringLiteral("pazar-gider:") + QLatin1String(ad)));
    }
    // For tests: the entered spends as stored, without the period.
    s.kokYol("GET", "/_demo/pazar-giderleri", [p](const DemoIstek &) {
        // Needed here because this route does not pass through pgSar. For the same reason it asks
        // for no right and answers in old-server mode too.
        pgUret(*p);
        Json l = Json::array();
        for (const PgHarcamaKaydi &h : p->harcamalar)
            l.push_back({{"id", h.id},
                         {"pazaryeri", h.pazaryeri.toStdString()},
                         {"kampanya", h.kampanya.toStdString()},
                         {"grup", h.grup.toStdString()},
                         {"tutar", h.tutar}});
        return zarfBasari(Json{{"harcamalar", l}});
    });
}

} // namespace tarvix::demo::muhasebe
