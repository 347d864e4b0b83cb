// The special days of the stand-in's report: the public holidays of Türkiye (with the religious
// holidays over several days) and of twenty other countries for the demo's year and two years
// either side (source "api_cache"), and the company's own days (source "manual", some yearly).
// GET "/calendar/report/holidays" filters them by year, country, type, source and a search of
// the names, and pages them; each row carries its days left from the demo's today. The export of
// type "holidays" is answered here too (takvim_rapor.cpp hands it on).
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/takvim/takvim_veri.h"

#include <algorithm>
#include <vector>

namespace tarvix::demo::takvim {

namespace {

// One special day of the list. bas and bit are both inside the day's range, so a one-day holiday
// has them equal. gunleriUret names just the fields that differ from these defaults, so a changed
// default of yillik or aktif changes the rows that leave them out. An empty ingilizce or renk goes
// out as null.
struct Gun {
    qint64 id = 0;
    QString baslik{};
    QString ingilizce{};
    QDate bas{};
    QDate bit{};
    QString ulke{};
    QString tur{};
    QString kaynak{};
    bool yillik = true;
    bool aktif = true;
    QString renk{};
};

// A holiday on the same date each year. The texts are UTF-8 literals, which live as long as the
// program, so the bare pointers never dangle.
struct Sabit {
    int ay;
    int gun;
    const char *ad;
    const char *en;
};

// kod is written in capitals, because uyar turns the asked country code into capitals before it
// compares them.
struct Ulke {
    const char *kod;
    const char *ad;
    QList<Sabit> gunler;
};

// Built on the first call and kept until the program ends, so the reference can be held. The order
// of the rows counts: ulkeler sends the countries in it, and holidays that start on the same date
// are listed in it.
const QList<Ulke> &ulkeTablosu() {
    static const QList<Ulke> t{
        {"TR",
         "Türkiye",
         {{1, 1, "Yılbaşı", "New Year's Day"},
          {4, 23, "Ulusal Egemenlik ve Çocuk Bayramı", "National Sovereignty and Children's Day"},
          {5, 1, "Emek ve Dayanışma Günü", "Labour Day"},
          {5, 19, "Atatürk'ü Anma, Gençlik ve Spor Bayramı", "Youth and Sports Day"},
          {7, 15, "Demokrasi ve Milli Birlik Günü", "Democracy and National Unity Day"},
          {8, 30, "Zafer Bayramı", "Victory Day"},
          {10, 29, "Cumhuriyet Bayramı", "Republic Day"}}},
        {"DE",
         "Almanya",
         {{1, 1, "Yılbaşı", "Neujahr"},
          {5, 1, "İşçi Bayramı", "Tag der Arbeit"},
          {10, 3, "Birlik Günü", "Tag der Deutschen Einheit"},
          {12, 25, "Noel", "Weihnachten"},
          {12, 26, "Noel'in İkinci Günü", "Zweiter Weihnachtstag"}}},
        {"GB",
         "Birleşik Krallık",
         {{1, 1, "Yılbaşı", "New Year's Day"},
          {12, 25, "Noel", "Christmas Day"},
          {12, 26, "Boxing Day", "Boxing Day"}}},
        {"US",
         "Amerika Birleşik Devletleri",
         {{1, 1, "Yılbaşı", "New Year's Day"},
          {7, 4, "Bağımsızlık Günü", "Independence Day"},
          {11, 11, "Gaziler Günü", "Veterans Day"},
          {12, 25, "Noel", "Christmas Day"}}},
        {"FR",
         "Fransa",
         {{1, 1, "Yılbaşı", "Jour de l'an"},
          {5, 1, "İşçi Bayramı", "Fête du Travail"},
          {5, 8, "Zafer Günü", "Victoire 1945"},
          {7, 14, "Ulusal Bayram", "Fête nationale"},
          {11, 11, "Ateşkes Günü", "Armistice"},
          {12, 25, "Noel", "Noël"}}},
        {"NL",
         "Hollanda",
         {{1, 1, "Yılbaşı", "Nieuwjaarsdag"},
          {4, 27, "Kral Günü", "Koningsdag"},
          {5, 5, "Kurtuluş Günü", "Bevrijdingsdag"},
          {12, 25, "Noel", "Eerste Kerstdag"}}},
        {"IT",
         "İtalya",
         {{1, 1, "Yılbaşı", "Capodanno"},
          {4, 25, "Kurtuluş Günü", "Festa della Liberazione"},
          {6, 2, "Cumhuriyet Bayramı", "Festa della Repubblica"},
          {12, 25, "Noel", "Natale"}}},
        {"ES",
         "İspanya",
         {{1, 1, "Yılbaşı", "Año Nuevo"},
          {10, 12, "Ulusal Gün", "Fiesta Nacional"},
          {12, 6, "Anayasa Günü", "Día de la Constitución"},
          {12, 25, "Noel", "Navidad"}}},
        {"AT",
         "Avusturya",
         {{1, 1, "Yılbaşı", "Neujahr"},
          {10, 26, "Ulusal Bayram", "Nationalfeiertag"},
          {12, 25, "Noel", "Christtag"}}},
        {"BE",
         "Belçika",
         {{1, 1, "Yılbaşı", "Nieuwjaar"},
          {7, 21, "Ulusal Gün", "Nationale feestdag"},
          {12, 25, "Noel", "Kerstmis"}}},
        {"CH",
         "İsviçre",
         {{1, 1, "Yılbaşı", "Neujahr"},
          {8, 1, "Ulusal Gün", "Bundesfeiertag"},
          {12, 25, "Noel", "Weihnachten"}}},
        {"SE",
         "İsveç",
         {{1, 1, "Yılbaşı", "Nyårsdagen"},
          {6, 6, "Ulusal Gün", "Sveriges nationaldag"},
          {12, 25, "Noel", "Juldagen"}}},
        {"NO",
         "Norveç",
         {{1, 1, "Yılbaşı", "Første nyttårsdag"},
          {5, 17, "Anayasa Günü", "Grunnlovsdagen"},
          {12, 25, "Noel", "Første juledag"}}},
        {"DK",
         "Danimarka",
         {{1, 1, "Yılbaşı", "Nytårsdag"},
          {6, 5, "Anayasa Günü", "Grundlovsdag"},
          {12, 25, "Noel", "Juledag"}}},
        {"PL",
         "Polonya",
         {{1, 1, "Yılbaşı", "Nowy Rok"},
          {5, 3, "Anayasa Günü", "Święto Konstytucji"},
          {11, 11, "Bağımsızlık Günü", "Narodowe Święto Niepodległości"}}},
        {"GR",
         "Yunanistan",
         {{1, 1, "Yılbaşı", "Protochronia"},
          {3, 25, "Bağımsızlık Günü", "Independence Day"},
          {10, 28, "Ohi Günü", "Ohi Day"}}},
        {"BG",
         "Bulgaristan",
         {{1, 1, "Yılbaşı", "Nova Godina"},
          {3, 3, "Kurtuluş Günü", "Liberation Day"},
          {9, 6, "Birleşme Günü", "Unification Day"}}},
        {"AZ",
         "Azerbaycan",
         {{1, 1, "Yılbaşı", "New Year"},
          {3, 21, "Nevruz", "Novruz"},
          {5, 28, "Bağımsızlık Günü", "Independence Day"}}},
        {"RU",
         "Rusya",
         {{1, 1, "Yılbaşı", "Novy God"},
          {5, 9, "Zafer Günü", "Victory Day"},
          {6, 12, "Rusya Günü", "Russia Day"}}},
        {"AE",
         "Birleşik Arap Emirlikleri",
         {{1, 1, "Yılbaşı", "New Year's Day"}, {12, 2, "Ulusal Gün", "National Day"}}},
        {"SA",
         "Suudi Arabistan",
         {{2, 22, "Kuruluş Günü", "Founding Day"}, {9, 23, "Ulusal Gün", "National Day"}}},
    };
    return t;
}

// The first days of the religious holidays, which move with the lunar calendar.
const std::pair<QDate, int> kRamazan[] = {
    {QDate(2024, 4, 10), 3}, {QDate(2025, 3, 30), 3}, {QDate(2026, 3, 20), 3}, {QDate(2027, 3, 9), 3},
    {QDate(2028, 2, 26), 3}, {QDate(2029, 2, 14), 3}, {QDate(2030, 2, 4), 3}};
// The number beside each date is the length in days. Both tables must keep seven rows, since
// gunleriUret walks them with a fixed count of 7. They reach from 2024 to 2030, and a year outside
// that range simply gets no religious holiday.
const std::pair<QDate, int> kKurban[] = {
    {QDate(2024, 6, 16), 4}, {QDate(2025, 6, 6), 4},  {QDate(2026, 5, 27), 4}, {QDate(2027, 5, 16), 4},
    {QDate(2028, 5, 5), 4},  {QDate(2029, 4, 24), 4}, {QDate(2030, 4, 13), 4}};

// Builds the whole list from the year of bugun alone; its month and day play no part. The listing
// and the export each call this for a list of their own, and the two agree, ids included, when
// both are built in the same year. With 2026 a year gives 74 fixed, 2 religious and 3 company
// rows, so 395 in all.
std::vector<Gun> gunleriUret(const QDate &bugun) {
    std::vector<Gun> l;
    const auto ekle = [&l](Gun g) {
        // The id is taken before the row goes in, so the first row gets 1. Ids follow the order of
        // making, not the order of dates that the sort below gives.
        g.id = qint64(l.size()) + 1;
        l.push_back(std::move(g));
    };
    // Both ends are included: with 2026 the loop runs from 2024 to 2028.
    for (int yil = bugun.year() - 2; yil <= bugun.year() + 2; ++yil) {
        for (const Ulke &u : ulkeTablosu())
            for (const Sabit &s : u.gunler) {
                // No row of the table falls on 29 February, so the date is valid in each year. A
                // row for that day would give an invalid date in the other years.
                const QDate g(yil, s.ay, s.gun);
                ekle({.baslik = QString::fromUtf8(s.ad),
                      .ingilizce = QString::fromUtf8(s.en),
                      .bas = g,
                      .bit = g,
                      .ulke = QString::fromLatin1(u.kod),
                      .tur = QStringLiteral("national"),
                      .kaynak = QStringLiteral("api_cache")});
            }
        // std::data turns both arrays into plain pointers, which gives the two tuples one type and
        // lets a single loop walk them. The last day is the first plus the length less one: 20
        // March 2026 with 3 days ends on 22 March.
        for (const auto &[tablo, ad, en] : {std::tuple{std::data(kRamazan), "Ramazan Bayramı", "Eid al-Fitr"},
                                            std::tuple{std::data(kKurban), "Kurban Bayramı", "Eid al-Adha"}})
            for (int i = 0; i < 7; ++i)
                if (tablo[i].first.year() == yil)
                    ekle({.baslik = QString::fromUtf8(ad),
                          .ingilizce = QString::fromUtf8(en),
                          .bas = tablo[i].first,
                          .bit = tablo[i].first.addDays(tablo[i].second - 1),
                          .ulke = QStringLiteral("TR"),
                          .tur = QStringLiteral("religious"),
                          .kaynak = QStringLiteral("api_cache"),
                          .yillik = false});
        // The company's own days.
        ekle({.baslik = QStringLiteral("Şirket kuruluş yıldönümü"),
              .bas = QDate(yil, 3, 12),
              .bit = QDate(yil, 3, 12),
              .ulke = QStringLiteral("TR"),
              .tur = QStringLiteral("custom"),
              .kaynak = QStringLiteral("manual"),
              .renk = QStringLiteral("#8B5CF6")});
        // This one runs over the turn of the year. uyar looks at the first day only, so the row
        // from 30 December 2026 to 2 January 2027 is found under 2026 and not under 2027.
        ekle({.baslik = QStringLiteral("Yıl sonu envanter sayımı"),
              .bas = QDate(yil, 12, 30),
              .bit = QDate(yil + 1, 1, 2),
              .ulke = QStringLiteral("TR"),
              .tur = QStringLiteral("workday"),
              .kaynak = QStringLiteral("manual")});
        // Passive in the years before the current one: with 2026 the rows of 2024 and 2025 are
        // passive and those of 2026 to 2028 active.
        ekle({.baslik = QStringLiteral("Yaz bakım haftası"),
              .bas = QDate(yil, 8, 4),
              .bit = QDate(yil, 8, 8),
              .ulke = QStringLiteral("TR"),
              .tur = QStringLiteral("custom"),
              .kaynak = QStringLiteral("manual"),
              .yillik = false,
              .aktif = yil >= bugun.year()});
    }
    // Neither the listing nor the export sorts again, so their order is made here. The sort has to
    // be stable to keep the table's order within a date: 1 January is a holiday of every country
    // but SA, and the row of TR comes first.
    std::stable_sort(l.begin(), l.end(), [](const Gun &a, const Gun &b) { return a.bas < b.bas; });
    return l;
}

// The listing and the export both ask this, so the same query picks the same rows in both. A
// filter left empty lets everything through, and those given must all hold.
bool uyar(const Gun &g, const DemoIstek &i) {
    const QString yil = i.sorguDegeri(QStringLiteral("year")).trimmed();
    // "tr" finds "TR" this way, while the type and the source below must be written exactly as
    // stored.
    const QString ulke = i.sorguDegeri(QStringLiteral("country_code")).trimmed().toUpper();
    const QString tur = i.sorguDegeri(QStringLiteral("holiday_type")).trimmed();
    const QString kaynak = i.sorguDegeri(QStringLiteral("source")).trimmed();
    const QString q = i.sorguDegeri(QStringLiteral("q")).trimmed();
    // A year that is no number reads as 0 and so matches no row.
    if (!yil.isEmpty() && g.bas.year() != yil.toInt())
        return false;
    if (!ulke.isEmpty() && g.ulke != ulke)
        return false;
    if (!tur.isEmpty() && g.tur != tur)
        return false;
    if (!kaynak.isEmpty() && g.kaynak != kaynak)
        return false;
    // A company day has no English name, and an empty text never contains a search that isn't
    // empty, so it is found by its title alone.
    return q.isEmpty() || g.baslik.contains(q, Qt::CaseInsensitive) ||
           g.ingilizce.contains(q, Qt::CaseInsensitive);
}

Json gunJson(const Gun &g, const QDate &bugun) {
    // Counted to the first day, so it turns negative once the holiday has begun. For 20 to 22
    // March 2026, the 21st gives -1 and still under way, and the 23rd gives -3 and over.
    const qint64 kalan = bugun.daysTo(g.bas);
    return Json{{"id", g.id},
                {"title", g.baslik.toStdString()},
                {"title_en", g.ingilizce.isEmpty() ? Json() : Json(g.ingilizce.toStdString())},
                {"holiday_date", g.bas.toString(Qt::ISODate).toStdString()},
                {"end_date", g.bit.toString(Qt::ISODate).toStdString()},
                {"country_code", g.ulke.toStdString()},
                {"holiday_type", g.tur.toStdString()},
                {"source", g.kaynak.toStdString()},
                {"yearly_repeat", g.yillik},
                {"is_active", g.aktif},
                {"color", g.renk.isEmpty() ? Json() : Json(g.renk.toStdString())},
                {"kalan", kalan},
                {"devam_ediyor", kalan <= 0 && bugun <= g.bit}};
}

} // namespace

// Reads the same table as the rows, so a country added there appears here with the code that the
// country filter takes.
Json ulkeler() {
    Json l = Json::array();
    for (const Ulke &u : ulkeTablosu())
        l.push_back(Json{{"code", u.kod}, {"name", u.ad}});
    return Json{{"countries", std::move(l)}};
}

// The list is made once, when this is called, and copies of the handler share it. The caller
// answers for the permission: the export route checks it before handing the request on.
DemoIsleyici ozelGunIhraci() {
    auto l = std::make_shared<std::vector<Gun>>(gunleriUret(demoBugun()));
    return [l](const DemoIstek &i) {
        // The eight headings must keep the order of the cells put together below.
        QString csv = QStringLiteral("\uFEFFTarih;Bitiş;Tatil Adı;Ülke;Tür;Kaynak;Yıllık;Durum\r\n");
        int n = 0, eslesen = 0;
        for (const Gun &g : *l) {
            if (!uyar(g, i))
                continue;
            // Goes on counting past the limit instead of leaving the loop, so that eslesen ends as
            // the number of all matches and n as the rows written. The two differ only when rows
            // were left out, which is what sets the header at the end.
            if (++eslesen > 5000)
                continue;
            ++n;
            QString ad = g.baslik;
            // A spreadsheet would take a name with such a first character as a formula. ad is a
            // copy, so the shared row stays as it was.
            if (!ad.isEmpty() && QStringView(u"=+-@").contains(ad.front()))
                ad.prepend(u'\'');
            // Only the name is quoted, with its inner quotes doubled. The other cells are dates,
            // codes and fixed words of this file, none of which holds a semicolon or a quote.
            csv += QStringList{g.bas.toString(QStringLiteral("dd.MM.yyyy")),
                               g.bit.toString(QStringLiteral("dd.MM.yyyy")),
                               u'"' + ad.replace(u'"', QStringLiteral("\"\"")) + u'"',
                               g.ulke,
                               g.tur,
                               g.kaynak,
                               g.yillik ? QStringLiteral("Evet") : QStringLiteral("Hayır"),
                               g.aktif ? QStringLiteral("Aktif") : QStringLiteral("Pasif")}
                       .join(u';') +
                   QStringLiteral("\r\n");
        }
        DemoYanit y = DemoYanit::ham(csv.toUtf8(), "text/csv; charset=utf-8");
        y.baslikEkle("Content-Disposition", "attachment; filename=\"ozel_gunler_" +
                                                demoBugun().toString(QStringLiteral("yyyyMMdd")).toUtf8() +
                                                ".csv\"");
        if (eslesen > n)
            y.baslikEkle("x-satir-siniri", "5000");
        return y;
    };
}

void ozelGunYollariniKaydet(DemoSunucu &sunucu, std::shared_ptr<Takvim> t) {
    auto l = std::make_shared<std::vector<Gun>>(gunleriUret(demoBugun()));
    takvimYolu(sunucu, t, "GET", "/calendar/report/holidays", [l](const DemoIstek &i) {
        if (!demoYetkili(i, "calendar.view"))
            return zarfHata(403, kYetkiYok);
        const int sayfa = std::max(1, i.sorguDegeri(QStringLiteral("page")).toInt());
        const int adet0 = i.sorguDegeri(QStringLiteral("per_page")).toInt();
        // A size that is missing, not a number, zero or negative becomes 25, and 200 is the most.
        const int adet = adet0 <= 0 ? 25 : std::min(adet0, 200);
        // Read anew for each request, so the days left follow the demo's date while the list stays
        // as it was made.
        const QDate bugun = demoBugun();
        Json rows = Json::array();
        qint64 toplam = 0;
        // Widened before the multiplication, since a very high page number times 200 would
        // overflow an int.
        const qint64 bas = qint64(sayfa - 1) * adet;
        for (const Gun &g : *l) {
            if (!uyar(g, i))
                continue;
            // toplam is the position of the current match here and the total at the end, so it
            // grows after the test and the loop runs on when the page is full. Page 2 of 25 takes
            // the positions 25 to 49; a page past the end has no rows but the right total.
            if (toplam >= bas && toplam < bas + adet)
                rows.push_back(gunJson(g, bugun));
            ++toplam;
        }
        return zarfBasari(
            Json{{"rows", std::move(rows)}, {"total", toplam}, {"page", sayfa}, {"per_page", adet}});
    });
}

} // namespace tarvix::demo::takvim
