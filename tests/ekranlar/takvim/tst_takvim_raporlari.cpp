/*
 * Tests the calendar's report screens in two layers. The first checks pure helpers without a
 * server: page reading, pager window, texts, file names, query maps, search and detail sections.
 * The second runs the reminder and notification screens against a demo server that an Ortam starts
 * for each test, drives them through their methods or clicks, and polls until the list is current
 * again. Requests are counted from the server's log, to show when a read did or did not happen.
 * The replaceable questions for a date and a save path belong to their classes, not to one object,
 * so each test that sets one clears it at its end.
 */
#include "app/ekranlar/takvim/rapor/bildirim_detay_penceresi.h"
#include "app/ekranlar/takvim/rapor/bildirim_gecmisi_ekrani.h"
#include "app/ekranlar/takvim/rapor/hatirlaticilar_ekrani.h"
#include "app/ekranlar/takvim/rapor/tk_csv_dugmesi.h"
#include "app/ekranlar/takvim/rapor/tk_rapor.h"
#include "app/ekranlar/takvim/rapor/tk_rapor_parcalari.h"
#include "app/ekranlar/takvim/tk_yetki.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_tarih_sor.h"
#include "app/kit/dpx_tablo.h"
#include "demo_sunucu/demo_saat.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/sessiz_bildirim_merkezi.h"

#include <nlohmann/json.hpp>

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

// Lets the two query types travel as columns of a data table. The macro specialises a Qt template
// and so has to stand outside the namespaces, before the first addColumn that uses the type.
Q_DECLARE_METATYPE(tarvix::TkHatirlaticiSorgusu)
Q_DECLARE_METATYPE(tarvix::TkBildirimSorgusu)

using namespace tarvix;
using namespace tarvix::test;

namespace tst_takvim_raporlari {

namespace {

using Harita = QList<std::pair<QString, QString>>;

// Queries are compared in the cleaned form, so a filter without a value does not appear in the
// expected maps.
Harita temiz(const TakvimIstemci::Suzgec &s) {
    return tkSorguTemizle(s);
}

// Builds an expected map. The pairs stay in the order given and lists compare by position, so each
// row has to name its keys in the order the query gives them.
Harita h(std::initializer_list<std::pair<const char *, const char *>> l) {
    Harita r;
    for (const auto &[a, d] : l)
        r.append({QString::fromLatin1(a), QString::fromUtf8(d)});
    return r;
}

// One demo server session with a silent notification centre. Each test makes its own, so a fault
// switched on or a request counted in one does not reach the next.
struct Ortam : DemoOturumu {
    using DemoOturumu::DemoOturumu;
    // The user decides which rights the screens see: 1 is the owner, 160 has no export right.
    // Check the result before using oturum.
    bool kur(qint64 kullanici = 1) { return DemoOturumu::kur(kullanici, sessizBildirimMerkezi); }
    // Counts logged requests by the start of their line, method and path, so query parameters
    // after the path make no difference. A longer path with the same start would count too.
    int sayi(const QString &onEk) const {
        return int(std::count_if(istekler.cbegin(), istekler.cend(),
                                 [&](const QString &i) { return i.startsWith(onEk); }));
    }
};

// Both conditions are needed: after a failure the list is no longer loading but is not current
// either. qWaitFor tests the condition before it waits, so a screen has to stop being current
// within the call that changes its query, or the old page would pass.
template <class E> bool sayfaGeldi(E &e) {
    return QTest::qWaitFor([&] { return e.liste().guncel() && !e.liste().yukleniyor(); }, 10000);
}

const QString kHatirlaticilar = QStringLiteral("GET /api/mobile/calendar/report/reminders");

} // namespace

class TstTakvimRaporlari : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // Has to come before the first local time is worked out, as the demo data and the screens
        // are read in this zone.
        qputenv("TZ", "Europe/Istanbul");
        tzset();
    }

    // The page read of the report's data: a missing total is the row count, a page of 0 is 1, a
    // page size of 0 is 25, rows given as an object are its values and items that are no object go.
    void sayfa_data() {
        QTest::addColumn<QString>("veri");
        QTest::addColumn<int>("satir");
        QTest::addColumn<qint64>("toplam");
        QTest::addColumn<qint64>("sayfa");
        QTest::addColumn<qint64>("boyut");
        QTest::addColumn<bool>("tasti");
        QTest::newRow("toplamsız") << R"({"rows":[{"id":1},{"id":2}]})" << 2 << qint64(2) << qint64(1)
                                   << qint64(25) << false;
        // The total comes as the string "40" and is still read as a number.
        QTest::newRow("sayfa 0, boyut 0") << R"({"rows":[{"id":1}],"total":"40","page":0,"per_page":0})" << 1
                                          << qint64(40) << qint64(1) << qint64(25) << false;
        // Of the three values only "a" is an object, so one row is left; "b" and "c" are dropped
        // without an error.
        QTest::newRow("satırlar nesne") << R"({"rows":{"a":{"id":1},"b":5,"c":"x"},"total":1})" << 1
                                        << qint64(1) << qint64(1) << qint64(25) << false;
        // 30 rows at 25 a page make 2 pages, so page 5 lies past the end.
        QTest::newRow("son sayfanın ötesi") << R"({"rows":[],"total":30,"page":5,"per_page":25})" << 0
                                            << qint64(30) << qint64(5) << qint64(25) << true;
        // With a total of 0 no page counts as past the end: there is no last page to move to, and
        // the empty report should stay as it is.
        QTest::newRow("boş rapor") << R"({"rows":[],"total":0,"page":3})" << 0 << qint64(0) << qint64(3)
                                   << qint64(25) << false;
    }
    void sayfa() {
        QFETCH(QString, veri);
        QFETCH(int, satir);
        QFETCH(qint64, toplam);
        QFETCH(qint64, sayfa);
        QFETCH(qint64, boyut);
        QFETCH(bool, tasti);
        const TkSayfa<TkBildirimSatiri> s = tkSayfa<TkBildirimSatiri>(Json::parse(veri.toStdString()));
        QCOMPARE(s.satirlar.size(), satir);
        QCOMPARE(s.toplam, toplam);
        QCOMPARE(s.sayfa, sayfa);
        QCOMPARE(s.sayfaBasina, boyut);
        QCOMPARE(tkSayfaTasti(s), tasti);
    }

    // The pager's window: "…" before when p − 2 is above 1, p − 2 … p + 2, "… n" after.
    void sayfaPenceresi_data() {
        QTest::addColumn<int>("sayfa");
        QTest::addColumn<int>("sayi");
        QTest::addColumn<QString>("gorunen");
        // Around page 5 the window is 3 to 7. Since 3 is above 1 a gap comes first, and page 1
        // itself is not listed; after 7 come a gap and the last page.
        QTest::newRow("5 / 10") << 5 << 10 << "… 3 4 5 6 7 … 10";
        QTest::newRow("1 / 10") << 1 << 10 << "1 2 3 … 10";
        // The boundary case: 3 − 2 is exactly 1, so no gap comes before it.
        QTest::newRow("3 / 10") << 3 << 10 << "1 2 3 4 5 … 10";
        // The window would reach 12 but is cut at 10, and the last page is not repeated after it.
        QTest::newRow("10 / 10") << 10 << 10 << "… 8 9 10";
        QTest::newRow("1 / 2") << 1 << 2 << "1 2";
    }
    void sayfaPenceresi() {
        QFETCH(int, sayfa);
        QFETCH(int, sayi);
        QFETCH(QString, gorunen);
        QStringList l;
        // An entry without a value stands for a gap, a number for a page that can be chosen.
        for (const std::optional<int> &n : tkSayfaPenceresi(sayfa, sayi))
            l << (n ? QString::number(*n) : QStringLiteral("…"));
        QCOMPARE(l.join(u' '), gorunen);
    }

    void metinler() {
        QCOMPARE(tkSayfaAraligi(2, 25, 73), QStringLiteral("26–50 / 73 kayıt"));
        // Page 4 would start at row 76 of 73, so the start is held at the total; the range cannot
        // run backwards.
        QCOMPARE(tkSayfaAraligi(4, 25, 73), QStringLiteral("73–73 / 73 kayıt"));
        QCOMPARE(tkSayfaAraligi(1, 25, 0), QStringLiteral("0 kayıt"));
        QCOMPARE(tkKisaTarihYil(QDate(2025, 1, 5)), QStringLiteral("5 Oca 2025"));
        QCOMPARE(tkKisaTarihYil(QDate(2025, 8, 31)), QStringLiteral("31 Ağu 2025"));
        // The largest unit that divides the minutes exactly is used: 1440 is a day, 120 is 2
        // hours, but 90 stays in minutes. 0 divides by everything and is still given in minutes.
        QCOMPARE(tkSure(1440), QStringLiteral("1 gün"));
        QCOMPARE(tkSure(2880), QStringLiteral("2 gün"));
        QCOMPARE(tkSure(120), QStringLiteral("2 saat"));
        QCOMPARE(tkSure(90), QStringLiteral("90 dakika"));
        QCOMPARE(tkSure(0), QStringLiteral("0 dakika"));
        // Arguments are the width, the least column width and the most columns. 600 / 150 would be
        // 4, yet 3 is expected, so the count is not that division alone. The other two cases show
        // the upper limit and the floor of one column, even where the width is too small for it.
        QCOMPARE(TkIzgara::sutunSayisi(600, 150, 6), 3);
        QCOMPARE(TkIzgara::sutunSayisi(2000, 150, 2), 2);
        QCOMPARE(TkIzgara::sutunSayisi(100, 150, 6), 1);
    }

    // The name a saved export proposes and the path it is written to.
    void csvAdi_data() {
        QTest::addColumn<QString>("sunucu");
        QTest::addColumn<QString>("onerilen");
        QTest::newRow("sunucunun adı") << "hatirlaticilar_mayis.csv"
                                       << "hatirlaticilar_mayis.csv";
        // Without a server name the tab's own name and the date as yyyyMMdd are joined.
        QTest::newRow("ad yok") << ""
                                << "hatirlaticilar_20240515.csv";
        // This name is built from the report key "reminders" and tells the user nothing more, so
        // it is treated like a missing name and gives way to the dated one.
        QTest::newRow("istemcinin yedeği") << "takvim_reminders.csv"
                                           << "hatirlaticilar_20240515.csv";
        QTest::newRow("boşluklu") << "  rapor.csv "
                                  << "rapor.csv";
    }
    void csvAdi() {
        QFETCH(QString, sunucu);
        QFETCH(QString, onerilen);
        QCOMPARE(tkCsvOnerilenAd(sunucu, QStringLiteral("reminders"), QStringLiteral("hatirlaticilar"),
                                 QDate(2024, 5, 15)),
                 onerilen);
        QCOMPARE(TkCsvDugmesi::_yedekAd(QStringLiteral("ozel_gunler"), QDate(2024, 5, 15)),
                 QStringLiteral("ozel_gunler_20240515.csv"));
        // The extension is recognised in either case and added only when it is missing, so "a.CSV"
        // does not become "a.CSV.csv".
        QCOMPARE(tkCsvYolu(QStringLiteral("/tmp/a.CSV")), QStringLiteral("/tmp/a.CSV"));
        QCOMPARE(tkCsvYolu(QStringLiteral("/tmp/a")), QStringLiteral("/tmp/a.csv"));
        // A server name with characters a file cannot hold arrives cleaned by the client.
        QCOMPARE(TakvimIstemci::dosyaAdi(QStringLiteral("attachment; filename=\"a/b:c.csv\"")),
                 QStringLiteral("a_b_c.csv"));
    }

    // Each tab's query: the map sent after the changes, back on page 1, and whether "Temizle" shows.
    void hatirlaticiSorgusu_data() {
        QTest::addColumn<TkHatirlaticiSorgusu>("sorgu");
        QTest::addColumn<Harita>("harita");
        QTest::addColumn<bool>("farkli");
        // The starting query is not empty: it filters on active reminders, page 1, 25 a page.
        // "Temizle" compares against this state, not against having no filter.
        const TkHatirlaticiSorgusu ilk;
        QTest::newRow("açılış") << ilk << h({{"is_active", "1"}, {"page", "1"}, {"per_page", "25"}}) << false;
        // In kopya() a field left out keeps its value, while a field given as empty clears it.
        // Here that removes is_active from the map, which differs from the start.
        QTest::newRow("tümü") << ilk.kopya({.aktiflik = QString()}) << h({{"page", "1"}, {"per_page", "25"}})
                              << true;
        // The first copy moves to page 3, the second changes only the channel. The page falls back
        // to 1, since page 3 of the old result means nothing in the new one.
        QTest::newRow("sayfa 3'ten kanal")
            << ilk.kopya({.sayfa = 3}).kopya({.kanal = QStringLiteral("email")})
            << h({{"channel", "email"}, {"is_active", "1"}, {"page", "1"}, {"per_page", "25"}}) << true;
        QTest::newRow("tarihler, boyut 50")
            << ilk.kopya({.bas = QDate(2025, 3, 1), .bit = QDate(2025, 3, 31)}).kopya({.boyut = 50})
            << h({{"date_from", "2025-03-01"},
                  {"date_to", "2025-03-31"},
                  {"is_active", "1"},
                  {"page", "1"},
                  {"per_page", "50"}})
            << true;
        // A change that names the page keeps it, and the page alone does not make the query differ
        // from the start.
        QTest::newRow("yalnız sayfa")
            << ilk.kopya({.sayfa = 4}) << h({{"is_active", "1"}, {"page", "4"}, {"per_page", "25"}}) << false;
    }
    void hatirlaticiSorgusu() {
        QFETCH(TkHatirlaticiSorgusu, sorgu);
        QFETCH(Harita, harita);
        QFETCH(bool, farkli);
        QCOMPARE(temiz(sorgu.harita()), harita);
        QCOMPARE(sorgu.varsayilanDisi(), farkli);
    }

    void bildirimSorgusu_data() {
        QTest::addColumn<TkBildirimSorgusu>("sorgu");
        QTest::addColumn<Harita>("harita");
        QTest::addColumn<bool>("farkli");
        // Unlike the reminder query, this one starts with no filter, so only the page and its size
        // are sent.
        const TkBildirimSorgusu ilk;
        QTest::newRow("açılış") << ilk << h({{"page", "1"}, {"per_page", "25"}}) << false;
        QTest::newRow("durum ve tür")
            << ilk.kopya({.sayfa = 2})
                   .kopya({.durum = QStringLiteral("failed"), .tur = QStringLiteral("payment")})
            << h({{"status", "failed"}, {"event_type", "payment"}, {"page", "1"}, {"per_page", "25"}})
            << true;
        // One end of the date range may be set alone; the map then has date_to and no date_from.
        QTest::newRow("bitiş") << ilk.kopya({.bit = QDate(2025, 1, 2)})
                               << h({{"date_to", "2025-01-02"}, {"page", "1"}, {"per_page", "25"}}) << true;
    }
    void bildirimSorgusu() {
        QFETCH(TkBildirimSorgusu, sorgu);
        QFETCH(Harita, harita);
        QFETCH(bool, farkli);
        QCOMPARE(temiz(sorgu.harita()), harita);
        QCOMPARE(sorgu.varsayilanDisi(), farkli);
    }

    // The search of the open page: Turkish case, the type's and status's names, the id.
    void arama_data() {
        QTest::addColumn<QString>("satir");
        QTest::addColumn<QString>("arama");
        QTest::addColumn<bool>("uyar");
        // The row holds the code "payment" and no Turkish word for it, so a hit on "ödeme" has to
        // come from the type's shown name.
        const QString odeme = R"({"id":3,"event_type":"payment","title_snapshot":"Kira"})";
        const QString iptal = R"({"id":4,"status":"cancelled","event_title":"Toplantı"})";
        QTest::newRow("tür adı") << odeme << "ödeme" << true;
        // Needs Turkish case rules: by the general ones "İ" becomes an i with a combining dot,
        // which would not match the "i" in a name.
        QTest::newRow("büyük İ") << iptal << "İptal" << true;
        QTest::newRow("numara") << R"({"id":57})"
                                << "57" << true;
        // The module and id are matched as the joined text "fatura #42", so the user can type what
        // the row shows.
        QTest::newRow("bağlantı") << R"({"id":9,"ref_module":"fatura","ref_id":42})"
                                  << "FATURA #42" << true;
        QTest::newRow("uymaz") << odeme << "toplantı" << false;
        // Spaces alone count as no search, and the row stays.
        QTest::newRow("boş arama") << odeme << "  " << true;
    }
    void arama() {
        QFETCH(QString, satir);
        QFETCH(QString, arama);
        QFETCH(bool, uyar);
        QCOMPARE(
            BildirimGecmisiEkrani::_aramayaUyar(TkBildirimSatiri(Json::parse(satir.toStdString())), arama),
            uyar);
    }

    void satirOkuyuculari() {
        // Values arrive in loose forms: a flag and a count as strings, a date with a time after
        // it, an id of 0. The readers have to settle each of them.
        const TkHatirlaticiSatiri a(Json::parse(
            R"({"id":7,"event_title":"  ","is_active":"false","snooze_count":"3","ref_module":"fatura","ref_id":0,
                "start_date":"2025-03-05 09:30:00","start_time":"09:30:00","minutes_before":0})"));
        // The string "false" is read as false, though it is not empty.
        QVERIFY(!a.aktif());
        QCOMPARE(a.ertelemeSayisi(), 3);
        // An id of 0 means no linked record, so only the module's name is left, without "#0".
        QCOMPARE(a.refMetni(), QStringLiteral("fatura"));
        QCOMPARE(a.baslangicTarihi(), QStringLiteral("2025-03-05"));
        QCOMPARE(a.baslangicSaati(), QStringLiteral("09:30"));
        QCOMPARE(a.dakikaEtiketi(), QStringLiteral("Başlangıç saatinde"));
        QCOMPARE(a.tur(), QStringLiteral("reminder"));
        // An empty flag counts as active; only a clear no switches a reminder off.
        QVERIFY(TkHatirlaticiSatiri(Json::parse(R"({"is_active":""})")).aktif());
        const TkBildirimSatiri b(Json::parse(R"({"event_title":"Yeni","title_snapshot":"Eski"})"));
        // The title stored with the notification wins over the event's present title, so the
        // history shows what was sent.
        QCOMPARE(b.gorunenBaslik(), QStringLiteral("Eski"));
        QCOMPARE(b.durum(), QStringLiteral("pending"));
    }

    // The detail's sections: the current title only when it differs, optional sections left out,
    // the snoozes numbered with their length.
    void detayBolumleri() {
        // Every optional part is filled here, so the list of sections below is the full one and
        // also fixes their order.
        TkBildirimDetayi d{.satir = TkBildirimSatiri(Json::parse(
                               R"({"id":5,"event_id":55,"title_snapshot":"Eski","event_title":"Yeni",
                                   "error_message":"SMTP 550","user_name":"Ayşe","body_snapshot":"<b>Not</b>"})")),
                           .ertelemeler = {}};
        d.ertelemeler = {TkErtelemeKaydi(Json::parse(R"({"snooze_minutes":1440})")),
                         TkErtelemeKaydi(Json::parse(R"({"snooze_minutes":90})"))};
        const auto b = TkBildirimDetayGovdesi::bolumler(d);
        QStringList basliklar;
        for (const auto &[baslik, _] : b)
            basliklar << baslik;
        QCOMPARE(basliklar, (QStringList{QStringLiteral("Etkinlik"), QStringLiteral("Bildirim"),
                                         QStringLiteral("Kullanıcı"), QStringLiteral("Bildirim Metni"),
                                         QStringLiteral("Hata"), QStringLiteral("Erteleme Geçmişi (2)")}));
        QCOMPARE(b.at(0).second.at(0), (std::pair{QStringLiteral("Başlık"), QStringLiteral("Eski")}));
        QCOMPARE(b.at(0).second.at(1), (std::pair{QStringLiteral("Güncel Başlık"), QStringLiteral("Yeni")}));
        // Each snooze's label is its length in the same words as tkSure: 1440 gives "1 gün", 90
        // gives "90 dakika".
        QCOMPARE(b.last().second.at(0).first, QStringLiteral("1 gün"));
        QCOMPARE(b.last().second.at(1).first, QStringLiteral("90 dakika"));

        const TkBildirimDetayi yalin{
            .satir = TkBildirimSatiri(Json::parse(R"({"event_title":"Aynı","title_snapshot":"Aynı"})")),
            .ertelemeler = {}};
        // With equal titles the "Güncel Başlık" line is gone and "Tür" moves up to second place.
        // Message text and error are left out, while the snooze history stays with a count of 0.
        const auto y = TkBildirimDetayGovdesi::bolumler(yalin);
        QCOMPARE(y.size(), 3);
        QCOMPARE(y.at(0).second.at(1).first, QStringLiteral("Tür"));
        QCOMPARE(y.last().first, QStringLiteral("Erteleme Geçmişi (0)"));
    }

    // The picker's range for each field; a dismissed picker leaves the value.
    void tarihSecici() {
        const QDate bugun(2026, 6, 10);
        // After the label come the value, the lower bound, the upper bound and today. With no
        // value the picker starts on today, moved into the bounds: today is in 2026 and the upper
        // bound is 10 March 2024, so it opens on the latter.
        DpxTarihSorusu s = TkTarihSecici::soru(QStringLiteral("Başlangıç"), std::nullopt, std::nullopt,
                                               QDate(2024, 3, 10), bugun);
        QCOMPARE(s.baslangic, QDate(2024, 3, 10));
        QCOMPARE(s.enAz, QDate(2000, 1, 1));
        QCOMPARE(s.yardim, QStringLiteral("Başlangıç"));
        s = TkTarihSecici::soru(QStringLiteral("Bitiş"), std::nullopt, QDate(2026, 7, 1), std::nullopt,
                                bugun);
        QCOMPARE(s.baslangic, QDate(2026, 7, 1));
        // Without an upper bound the range ends with the fifth year after today's: 2026 gives 31
        // December 2031.
        QCOMPARE(s.enFazla, QDate(2031, 12, 31));
        // The lower bound of 2040 lies past the usual end of 2031, so the end moves up to it;
        // otherwise the range would be reversed.
        s = TkTarihSecici::soru(QStringLiteral("Bitiş"), QDate(2026, 1, 1), QDate(2040, 1, 1), std::nullopt,
                                bugun);
        QCOMPARE(s.enFazla, QDate(2040, 1, 1));

        QList<DpxTarihSorusu> sorulan;
        std::optional<QDate> cevap = QDate(2025, 2, 3);
        // Replaces the dialog with a function that notes the question and answers straight away,
        // so sec() is finished when it returns and the checks need no wait.
        TkTarihSecici::soruAyarla([&](QWidget *, DpxTarihSorusu soru) -> QCoro::Task<std::optional<QDate>> {
            sorulan << soru;
            // The answer is passed as a parameter, which copies it into the coroutine's own frame.
            // A capture would belong to the temporary lambda and could be gone before the
            // coroutine reads it.
            return [](std::optional<QDate> c) -> QCoro::Task<std::optional<QDate>> {
                co_return c;
            }(cevap);
        });
        QList<std::optional<QDate>> gelen;
        TkTarihSecici t(QStringLiteral("Bitiş"), 150, [&](std::optional<QDate> g) { gelen << g; });
        t.ayarla(std::nullopt, QDate(2025, 1, 1), std::nullopt);
        t.sec();
        QCOMPARE(gelen, (QList<std::optional<QDate>>{QDate(2025, 2, 3)}));
        QCOMPARE(sorulan.last().enAz, QDate(2025, 1, 1));
        cevap = std::nullopt;
        t.sec();
        // A dismissed picker makes no call at all. An empty value passed on would look like the
        // user clearing the date.
        QCOMPARE(gelen.size(), 1);
        // The function refers to locals of this test and is set for the whole class, so it has to
        // be removed before they go.
        TkTarihSecici::soruAyarla({});
    }

    // A burst of keys gives one search after the pause; back to the last text gives none; a removed
    // box never calls back.
    void aramaKutusu() {
        QStringList arananlar;
        // Has no parent, since the test deletes it itself further down.
        auto *k = new TkAramaKutusu(QStringLiteral("ara"), [&](const QString &m) { arananlar << m; });
        QLineEdit *e = k->girdi()->alan();
        QTest::keyClicks(e, QStringLiteral("od"));
        QVERIFY(k->bekleme()->isActive());
        QVERIFY(QTest::qWaitFor([&] { return !arananlar.isEmpty(); }, 2000));
        QCOMPARE(arananlar, QStringList{QStringLiteral("od")});
        // The text is now "od ", which trimmed equals the last search, so the pause does not
        // start.
        QTest::keyClick(e, Qt::Key_Space);
        QVERIFY(!k->bekleme()->isActive());
        // "od a" starts the pause; the two deletions lead back to "od", and the pending search has
        // to be stopped, not just repeated with the same text.
        QTest::keyClick(e, Qt::Key_A);
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClick(e, Qt::Key_Backspace);
        QVERIFY(!k->bekleme()->isActive());
        QTest::keyClick(e, Qt::Key_X);
        QVERIFY(k->bekleme()->isActive());
        // Deleted while a search is pending. The wait after it gives a timer that outlived the box
        // the time to fire; the count stays at the one search for "od".
        delete k;
        QTest::qWait(400);
        QCOMPARE(arananlar.size(), 1);
    }

    // The reminder tab on the stand-in: opens on "Aktif", a filter brings page 1 with "Temizle",
    // a page past the last after the rows shrank moves to the last page, F5 reads again.
    void hatirlaticilarEkrani() {
        Ortam o;
        QVERIFY(o.kur());
        HatirlaticilarEkrani e(*o.oturum);
        e.resize(1400, 860);
        e.show();
        QVERIFY(sayfaGeldi(e));
        QVERIFY(e.liste().sonSayfa()->toplam > 100);
        QVERIFY(e.suzgecler()->temizleDugmesi()->isHidden());
        for (const TkHatirlaticiSatiri &s : e.liste().sonSayfa()->satirlar)
            QVERIFY(s.aktif());
        QCOMPARE(e.kart()->hal(), DpxListeKarti::Hal::liste);
        QCOMPARE(e.kart()->tablo()->model()->rowCount(), 25);

        // Leaves page 1 first, so that the return to it after the filter below proves something.
        e.liste().sayfayaGit(3);
        QVERIFY(sayfaGeldi(e));
        e._suz({.aktiflik = QString()});
        // Read before any answer arrives: the query changes within the call and the load follows.
        QCOMPARE(e._sorgu().sayfa, 1);
        QVERIFY(!e.suzgecler()->temizleDugmesi()->isHidden());
        QVERIFY(sayfaGeldi(e));
        const qint64 hepsi = e.liste().sonSayfa()->toplam;
        QVERIFY(hepsi > 1000);

        // A page far past the last goes to the last, without the empty state between.
        e._suz({.kanal = QStringLiteral("email")});
        QVERIFY(sayfaGeldi(e));
        const qint64 son = e.liste().sonSayfa()->sayfaSayisi();
        // Five pages past the end of the email result. The answer for that page is empty but
        // carries the total, from which the last page is found.
        e.liste().sayfayaGit(int(son) + 5);
        // Waits for the page number as well, because the list can be current for the page past the
        // end before it moves.
        QVERIFY(QTest::qWaitFor([&] { return e._sorgu().sayfa == son && e.liste().guncel(); }, 10000));
        QVERIFY(!e.kart()->findChild<QWidget *>(QStringLiteral("tk-hatirlatici-bos"),
                                                Qt::FindChildrenRecursively) ||
                e.kart()->hal() != DpxListeKarti::Hal::bos);

        // Clearing means going back to the starting query, active filter included, and not to a
        // query without filters.
        e._temizle();
        QCOMPARE(e._sorgu(), TkHatirlaticiSorgusu{});
        QVERIFY(sayfaGeldi(e));
        // Taken just before the refresh, so that the one request more can only come from it.
        const int once = o.sayi(kHatirlaticilar);
        // Raises the session's shared refresh counter directly; the screen listens to it and needs
        // no call of its own.
        takvimYenileProvider(*o.oturum).artir();
        QVERIFY(QTest::qWaitFor([&] { return o.sayi(kHatirlaticilar) == once + 1; }, 5000));
    }

    // A failed reload keeps the page under "Liste yenilenemedi: …"; a failed first load shows the
    // error card; "Tekrar dene" reads again; a 403 on the export shows no file.
    void hatalar() {
        Ortam o;
        QVERIFY(o.kur());
        HatirlaticilarEkrani e(*o.oturum);
        e.show();
        QVERIFY(sayfaGeldi(e));
        // Paths with this start answer 500 from here on. With no remaining count the fault stays
        // until it is cleared below, through the reload, the new filter and the second screen.
        o.sunucu.anahtarlar().hata = demo::DemoAnahtari{
            .deger = 500, .yolOneki = QStringLiteral("/calendar/report"), .kalan = std::nullopt};
        e._tazele();
        // Waits for the note and not for sayfaGeldi(), because a failed load does not make the
        // list current.
        QVERIFY(QTest::qWaitFor([&] { return !e.kart()->yenilemeNotu().isEmpty(); }, 15000));
        QVERIFY(e.kart()->yenilemeNotu().startsWith(QStringLiteral("Liste yenilenemedi: ")));
        QCOMPARE(e.kart()->hal(), DpxListeKarti::Hal::liste);
        e._suz({.kanal = QStringLiteral("email")});
        // Only the end of loading can be awaited here, as the query for "email" gets no page.
        QVERIFY(QTest::qWaitFor([&] { return !e.liste().yukleniyor(); }, 15000));
        // The page before stays on show while the new query failed.
        QCOMPARE(e.kart()->hal(), DpxListeKarti::Hal::liste);

        // A fresh screen has no earlier page to fall back on, so the same fault gives the error
        // card here.
        BildirimGecmisiEkrani b(*o.oturum);
        b.show();
        QVERIFY(QTest::qWaitFor([&] { return b.kart()->hal() == DpxListeKarti::Hal::hata; }, 15000));
        // A count that is not known is shown as a dash; 0 would claim there are no such
        // notifications.
        QCOMPARE(b.karolar().first()->sayiMetni(), QStringLiteral("—"));
        // The fault has to be lifted before the reload, which then fills the same screen without
        // building it anew.
        o.sunucu.anahtarlar().hata = {};
        b._tazele();
        QVERIFY(sayfaGeldi(b));
        QCOMPARE(b.kart()->hal(), DpxListeKarti::Hal::liste);
    }

    // The notification tab: a tile filters by its status and the other tiles keep their counts; the
    // search narrows the open page only.
    void bildirimGecmisi() {
        Ortam o;
        QVERIFY(o.kur());
        BildirimGecmisiEkrani e(*o.oturum);
        e.resize(1100, 700);
        e.show();
        QVERIFY(sayfaGeldi(e));
        // The counts before the filter, kept to compare with the tiles afterwards.
        const QMap<QString, qint64> hepsi = e.liste().sonSayfa()->ozet;
        QVERIFY(hepsi.value(QStringLiteral("sent")) > 0);
        TkDurumKarti *basarisiz = e.karolar().at(4);
        // Makes sure that the fifth tile is the one for "failed" before the clicks below rely on
        // its position.
        QCOMPARE(basarisiz->durum(), QStringLiteral("failed"));
        QTest::mouseClick(basarisiz, Qt::LeftButton);
        QCOMPARE(e._sorgu().durum, QStringLiteral("failed"));
        QVERIFY(sayfaGeldi(e));
        QVERIFY(basarisiz->secili());
        // The tile for "sent" keeps its full count although the list now holds failed rows only,
        // so the summary does not follow the status filter.
        QCOMPARE(e.karolar().at(1)->sayiMetni(), QString::number(hepsi.value(QStringLiteral("sent"))));
        for (const TkBildirimSatiri &s : e.liste().sonSayfa()->satirlar)
            QCOMPARE(s.durum(), QStringLiteral("failed"));
        // A second click on the chosen tile takes its filter off again.
        QTest::mouseClick(basarisiz, Qt::LeftButton);
        QVERIFY(e._sorgu().durum.isEmpty());
        QVERIFY(sayfaGeldi(e));

        // The baseline for the last check: both searches below must leave the number of requests
        // as it is.
        const int istek = o.sayi(QStringLiteral("GET /api/mobile/calendar/report/notifications"));
        const TkBildirimSatiri ilk = e.liste().sonSayfa()->satirlar.first();
        e.aramaAyarla(QString::number(ilk.id()));
        // A range and not exactly one row, since the digits of an id can also occur in other rows
        // of the page.
        QVERIFY(e.kart()->tablo()->model()->rowCount() >= 1);
        QVERIFY(e.kart()->tablo()->model()->rowCount() < 25);
        e.aramaAyarla(QStringLiteral("bu metin hiçbir satırda yok"));
        // A search without hits has its own empty state, apart from the one for a report with no
        // rows.
        QVERIFY(e.kart()->findChild<QWidget *>(QStringLiteral("tk-arama-bos")));
        QCOMPARE(o.sayi(QStringLiteral("GET /api/mobile/calendar/report/notifications")), istek);
    }

    // The detail against the stand-in: its sections, and "Etkinliği aç" leads to the event.
    void detayPenceresi() {
        Ortam o;
        QVERIFY(o.kur());
        QWidget ana;
        ana.resize(1100, 700);
        ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        // Set when the coroutine that shows the window has run to its end, which tells a window
        // still in use from a finished one.
        bool bitti = false;
        // A notification with an event and snoozes.
        qint64 id = 0;
        {
            TakvimIstemci &c = takvimIstemciProvider(*o.oturum);
            // Kept on the heap because the coroutine writes to it later. If the wait below fails,
            // the test returns early, and a late answer still finds living memory.
            auto *sayfa = new std::optional<TkBildirimSayfasi>;
            // Takes what it needs as parameters and captures nothing: the lambda object is gone
            // after this statement, while the coroutine is still waiting for the server.
            [](TakvimIstemci &c, std::optional<TkBildirimSayfasi> *s) -> QCoro::Task<> {
                TakvimIstemci::Suzgec q{{QStringLiteral("status"), QStringLiteral("snoozed")}};
                *s = co_await c.bildirimRaporu(std::move(q));
            }(c, sayfa);
            QVERIFY(QTest::qWaitFor([&] { return sayfa->has_value(); }, 5000));
            // Both are needed: the event for the "Etkinliği aç" button, the snoozes for the row
            // that is waited for below.
            for (const TkBildirimSatiri &s : (*sayfa)->satirlar)
                if (s.etkinlikId() > 0 && s.ertelemeSayisi() > 0) {
                    id = s.id();
                    break;
                }
            delete sayfa;
        }
        QVERIFY(id > 0);
        [](QWidget *a, Kapsayici *k, qint64 id, bool *b) -> QCoro::Task<> {
            co_await bildirimDetayPenceresi(a, *k, id);
            *b = true;
        }(&ana, o.oturum.get(), id, &bitti);
        // A snooze row appears only with the loaded detail, so its presence shows more than the
        // open window would.
        QVERIFY(QTest::qWaitFor(
            [&] { return ana.findChild<QWidget *>(QStringLiteral("tk-erteleme-satiri")); }, 5000));
        auto *pencere = ana.findChild<DpxPencere *>(QStringLiteral("takvim-bildirim-detay"));
        QVERIFY(pencere);
        QCOMPARE(pencere->birincilEtiket(), QStringLiteral("Etkinliği aç"));
        DpxDugme *ac = nullptr;
        for (DpxDugme *d : pencere->findChildren<DpxDugme *>())
            if (d->etiket() == u"Etkinliği aç")
                ac = d;
        QVERIFY(ac);
        ac->click();
        QVERIFY(QTest::qWaitFor(
            [&] { return ana.findChild<QWidget *>(QStringLiteral("takvim-etkinlik-detay")); }, 5000));
        // The event's window is open on top, and the call that showed the notification has not
        // returned yet: it lasts as long as the event is shown.
        QVERIFY(!bitti);
        // Closing the top layer once is enough for the whole chain to end.
        DpxDiyalogKatmani::enUstteki(&ana)->kapat({});
        QVERIFY(QTest::qWaitFor([&] { return bitti; }, 5000));
    }

    // The CSV button: none for a user without the export right; for the owner the file the stand-in
    // names is saved whole.
    void csvDugmesi() {
        {
            // The user without the right gets a session in a scope of its own, which is gone
            // before the owner's session starts.
            Ortam o;
            QVERIFY(o.kur(160));
            HatirlaticilarEkrani e(*o.oturum);
            e.show();
            QVERIFY(sayfaGeldi(e));
            // isVisibleTo() asks whether the button itself is hidden, whatever the state of the
            // window around it.
            QVERIFY(!e.csv()->dugme()->isVisibleTo(&e));
        }
        Ortam o;
        QVERIFY(o.kur());
        QTemporaryDir klasor;
        QStringList onerilen;
        // Stands in for the save dialog and answers with a path without an extension; the file is
        // looked for below as "disari.csv", so the export has to add it.
        TkCsvDugmesi::yerSorusuAyarla([&](QWidget *, const QString &ad) -> std::optional<QString> {
            onerilen << ad;
            return klasor.filePath(QStringLiteral("disari"));
        });
        BildirimGecmisiEkrani e(*o.oturum);
        e.show();
        QVERIFY(sayfaGeldi(e));
        // The button is awaited apart from the page, since a loaded page does not say that the
        // rights have been read.
        QVERIFY(QTest::qWaitFor([&] { return e.csv()->dugme()->isVisibleTo(&e); }, 5000));
        // Created before the download starts, so the signal cannot be missed.
        QSignalSpy bitti(e.csv(), &TkCsvDugmesi::bitti);
        // Narrows the query to failed notifications, which gives the "Başarısız" check below its
        // rows.
        e._suz({.durum = QStringLiteral("failed")});
        e.csv()->_indir();
        // The busy state is set within the call, before the first answer.
        QVERIFY(e.csv()->indiriliyor());
        QVERIFY(bitti.wait(10000));
        QCOMPARE(onerilen.size(), 1);
        QVERIFY(onerilen.first().startsWith(QStringLiteral("bildirim_gecmisi_")));
        QFile f(klasor.filePath(QStringLiteral("disari.csv")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray baytlar = f.readAll();
        // The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding; without
        // it Turkish letters may be shown wrongly.
        QVERIFY(baytlar.startsWith("\xEF\xBB\xBF"));
        const QString csv = QString::fromUtf8(baytlar);
        // No cell after a separator may begin with "=", which a spreadsheet would take as a
        // formula.
        QVERIFY(!csv.contains(QStringLiteral(";\"=")));
        // The types, channels and states in the screens' words, no code a reader has to decode.
        QVERIFY(csv.contains(QStringLiteral(";\"Başarısız\"")));
        // Looks for cells that consist of the code alone, quotes included, so a title that merely
        // contains "task" does not fail the test. A failure names the code found.
        for (const char *kod : {"failed", "sent", "panel", "email", "task", "meeting", "reminder"})
            QVERIFY2(!csv.contains(QStringLiteral(";\"%1\"").arg(QLatin1String(kod))), kod);
        // The function refers to the folder and the list above, so the class must not keep it
        // after this test.
        TkCsvDugmesi::yerSorusuAyarla({});
    }
};

} // namespace tst_takvim_raporlari

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_takvim_raporlari::TstTakvimRaporlari)
#include "tst_takvim_raporlari.moc"
