/*
 * Checks the special days of the calendar on three levels. Table-driven tests feed small JSON
 * records to the date and colour helpers, a second table turns query objects into request
 * parameters, and the last test drives the whole screen over a signed-in demo session. That
 * session records its requests, which lets the screen test tell a redraw from a reload. Each
 * change of filter there has to be followed by a wait for the list before its page is read.
 */
#include "app/ekranlar/takvim/ozel_gunler/ozel_gun_karti.h"
#include "app/ekranlar/takvim/ozel_gunler/ozel_gunler_ekrani.h"
#include "app/ekranlar/takvim/rapor/tk_csv_dugmesi.h"
#include "app/ekranlar/takvim/rapor/tk_rapor_parcalari.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_tablo.h"
#include "demo_sunucu/demo_saat.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/sessiz_bildirim_merkezi.h"

#include <nlohmann/json.hpp>

#include <QtTest>

#include <ctime>

// QTest::addColumn and QFETCH need the query type as a metatype, and the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(tarvix::TkOzelGunSorgusu)

using namespace tarvix;
using namespace tarvix::test;

namespace tst_ozel_gunler {

namespace {

// An empty end leaves the end_date key out altogether, so the rows with "" test a day without an
// end, not one with an empty end.
TkOzelGun gun(const QString &bas, const QString &bit = {}) {
    Json j{{"holiday_date", bas.toStdString()}};
    if (!bit.isEmpty())
        j["end_date"] = bit.toStdString();
    return TkOzelGun(std::move(j));
}

struct Ortam : DemoOturumu {
    using DemoOturumu::DemoOturumu;
    // Hides the base's kur to pass the silent notification centre along with the user.
    bool kur(qint64 kullanici = 1) { return DemoOturumu::kur(kullanici, sessizBildirimMerkezi); }
    // Matches on method and path prefix, so requests count whatever their query string is.
    QStringList ozelGunIstekleri() const {
        QStringList l;
        for (const QString &i : istekler)
            if (i.startsWith(QStringLiteral("GET /api/mobile/calendar/report/holidays")))
                l << i;
        return l;
    }
};

// The list is asked for anew on each poll because it may not exist yet. It has to be both current
// and no longer loading; false comes back after ten seconds.
bool geldi(OzelGunlerEkrani &e) {
    return QTest::qWaitFor([&] { return e.liste() && e.liste()->guncel() && !e.liste()->yukleniyor(); },
                           10000);
}

} // namespace

class TstOzelGunler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // Set before any test runs; tzset makes the C library take up the new zone.
        qputenv("TZ", "Europe/Istanbul");
        tzset();
    }

    // (start, end, today) → the range and the days-left line, counted in calendar days.
    void aralikVeKalan_data() {
        QTest::addColumn<QString>("bas");
        QTest::addColumn<QString>("bit");
        QTest::addColumn<QDate>("bugun");
        QTest::addColumn<QString>("aralik");
        QTest::addColumn<QString>("kalan");
        const QDate g(2025, 5, 2);
        QTest::newRow("bugün") << "2025-05-02"
                               << "" << g << "2 May 2025"
                               << "Bugün";
        QTest::newRow("dün") << "2025-05-01"
                             << "" << g << "1 May 2025"
                             << "Dün";
        QTest::newRow("üç gün önce") << "2025-04-29"
                                     << "" << g << "29 Nis 2025"
                                     << "3 gün önce";
        QTest::newRow("yarın") << "2025-05-03"
                               << "" << g << "3 May 2025"
                               << "Yarın";
        QTest::newRow("on gün sonra") << "2025-05-12"
                                      << "" << g << "12 May 2025"
                                      << "10 gün sonra";
        QTest::newRow("sürüyor") << "2025-05-01"
                                 << "2025-05-03" << g << "1–3 May 2025"
                                 << "Devam ediyor";
        // The end day itself still counts as running: today is 3 May and so is the end.
        QTest::newRow("son gününde") << "2025-05-01"
                                     << "2025-05-03" << QDate(2025, 5, 3) << "1–3 May 2025"
                                     << "Devam ediyor";
        // Once over, the distance is taken from the end: 3 May to 4 May gives "Dün", where the
        // start would have given three days.
        QTest::newRow("bittikten sonra") << "2025-05-01"
                                         << "2025-05-03" << QDate(2025, 5, 4) << "1–3 May 2025"
                                         << "Dün";
        // With two different years both are written out; the rows within one year show it once, at
        // the end.
        QTest::newRow("yıl dönümü") << "2024-12-30"
                                    << "2025-01-02" << QDate(2025, 1, 1) << "30 Ara 2024 – 2 Oca 2025"
                                    << "Devam ediyor";
        // Before the start the distance runs to the first day: 1 April to 30 April is 29 days,
        // whatever the end is.
        QTest::newRow("ay dönümü") << "2024-04-30"
                                   << "2024-05-02" << QDate(2024, 4, 1) << "30 Nis – 2 May 2024"
                                   << "29 gün sonra";
        QTest::newRow("yaz saati gecesi") << "2025-03-31"
                                          << "" << QDate(2025, 3, 30) << "31 Mar 2025"
                                          << "Yarın";
        // An end equal to the start reads as a single day, with neither a dash nor "Devam ediyor".
        QTest::newRow("aynı bitiş") << "2025-05-02"
                                    << "2025-05-02" << g << "2 May 2025"
                                    << "Bugün";
        // A zero date and an empty one are both treated as no date: a dash for the range and no
        // days-left text.
        QTest::newRow("0000") << "0000-00-00"
                              << "" << g << "—"
                              << "";
        QTest::newRow("boş") << ""
                             << "" << g << "—"
                             << "";
    }
    void aralikVeKalan() {
        QFETCH(QString, bas);
        QFETCH(QString, bit);
        QFETCH(QDate, bugun);
        QFETCH(QString, aralik);
        QFETCH(QString, kalan);
        const TkOzelGun g = gun(bas, bit);
        QCOMPARE(OzelGunKarti::_aralik(g), aralik);
        // Only the text of the returned pair is compared, not its second part.
        QCOMPARE(OzelGunKarti::_kalan(g, bugun).first, kalan);
    }

    void haftaGunuVeRenk() {
        QCOMPARE(tkOzelGunHaftaGunu(gun(QStringLiteral("2025-04-23"))), QStringLiteral("ÇARŞAMBA"));
        QCOMPARE(tkOzelGunHaftaGunu(gun(QStringLiteral("0000-00-00"))), QString());
        // The short colour form doubles each digit, so #abc becomes aa, bb, cc.
        TkOzelGun renkli(Json{{"holiday_date", "2025-01-01"}, {"color", "#abc"}});
        QCOMPARE(QColor::fromRgba(tkOzelGunRengi(renkli)), QColor(0xaa, 0xbb, 0xcc));
        // The count is read leniently: digits in a string are accepted, 12.7 is cut to 12 rather
        // than rounded to 13, and a word gives 0.
        QCOMPARE(TkOzelGun(Json{{"kalan", "12"}}).kalan(), 12);
        QCOMPARE(TkOzelGun(Json{{"kalan", 12.7}}).kalan(), 12);
        QCOMPARE(TkOzelGun(Json{{"kalan", "on"}}).kalan(), 0);
    }

    // The special days' query → the request map (empty values left out by the client).
    void sorgu_data() {
        QTest::addColumn<TkOzelGunSorgusu>("sorgu");
        QTest::addColumn<QStringList>("harita");
        const TkOzelGunSorgusu ilk{.yil = QStringLiteral("2026"), .ulke = QStringLiteral("TR")};
        QTest::newRow("açılış") << ilk
                                << QStringList{"year=2026", "country_code=TR", "page=1", "per_page=25"};
        QTest::newRow("tüm ülkeler, tüm yıllar")
            << ilk.kopya({.yil = QString(), .ulke = QString()}) << QStringList{"page=1", "per_page=25"};
        // The page is set to 3 first and the filters afterwards, yet page=1 is expected: changing
        // a filter goes back to the first page, since page 3 of the old result means nothing in
        // the new one.
        QTest::newRow("tür, kaynak, arama, sayfa 3'ten")
            << ilk.kopya({.sayfa = 3})
                   .kopya({.tur = QStringLiteral("religious"),
                           .kaynak = QStringLiteral("manual"),
                           .q = QStringLiteral("Bayram")})
            << QStringList{"year=2026",       "holiday_type=religious",
                           "country_code=TR", "source=manual",
                           "q=Bayram",        "page=1",
                           "per_page=25"};
    }
    void sorgu() {
        QFETCH(TkOzelGunSorgusu, sorgu);
        QFETCH(QStringList, harita);
        QStringList l;
        // The pairs are joined in the order they come, so the comparison covers the order of the
        // parameters as well as their values.
        for (const auto &[a, d] : tkSorguTemizle(sorgu.harita()))
            l << a + u'=' + d;
        QCOMPARE(l, harita);
    }

    // On the stand-in: the settings' country is asked for; "Tümü" drops it and shows "Temizle",
    // which brings the default back; a long search goes as its first 100 characters; the cards
    // take the table's place without a request.
    void ekran() {
        Ortam o;
        QVERIFY(o.kur());
        OzelGunlerEkrani e(*o.oturum, nullptr, demo::demoBugun());
        e.resize(1400, 860);
        e.show();
        QVERIFY(geldi(e));
        QCOMPARE(e._varsayilanUlke(), std::optional<QString>(QStringLiteral("TR")));
        QCOMPARE(e._sorgu()->ulke, QStringLiteral("TR"));
        QCOMPARE(e._sorgu()->yil, QString::number(demo::demoBugun().year()));
        QVERIFY(e.suzgecler()->temizleDugmesi()->isHidden());
        for (const TkOzelGun &g : e.liste()->sonSayfa()->satirlar)
            QCOMPARE(g.ulke(), QStringLiteral("TR"));
        // Kept before the country filter is dropped, as the page it comes from is replaced by the
        // next load.
        const qint64 tr = e.liste()->sonSayfa()->toplam;

        e._suz({.ulke = QString()});
        QVERIFY(geldi(e));
        // More than three times as many days without the filter shows that other countries really
        // came in.
        QVERIFY(e.liste()->sonSayfa()->toplam > tr * 3);
        QVERIFY(!e.suzgecler()->temizleDugmesi()->isHidden());
        e._temizle();
        QVERIFY(geldi(e));
        QCOMPARE(e._sorgu()->ulke, QStringLiteral("TR"));
        QVERIFY(e.suzgecler()->temizleDugmesi()->isHidden());

        // The query is checked before waiting for the answer: the cut from 150 characters happens
        // at once, before the request. No day matches such a text, so the card then shows its
        // empty state.
        e.aramaAyarla(QString(150, u'a'));
        QCOMPARE(e._sorgu()->q.size(), OzelGunlerEkrani::kAramaUzunlugu);
        QVERIFY(geldi(e));
        QCOMPARE(e.kart()->hal(), DpxListeKarti::Hal::bos);
        e._temizle();
        QVERIFY(geldi(e));

        // Counted after the last load has settled, so a request sent by either switch below would
        // show up as a difference.
        const int istek = int(o.ozelGunIstekleri().size());
        e.kartlarAyarla(true);
        QVERIFY(e.kart()->findChild<QWidget *>(QStringLiteral("tk-ozel-gun-kartlari")));
        // One card for each row of the page already loaded.
        QCOMPARE(e.kart()->findChildren<OzelGunKarti *>().size(), e.liste()->sonSayfa()->satirlar.size());
        // The table is hidden, not destroyed, and the same one is shown again on the way back.
        QVERIFY(!e.kart()->tablo()->isVisible());
        e.kartlarAyarla(false);
        QVERIFY(e.kart()->tablo()->isVisible());
        QCOMPARE(int(o.ozelGunIstekleri().size()), istek);
    }
};

} // namespace tst_ozel_gunler

#include "tests/destek/test_kaydi.h"
// The generated moc code is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_ozel_gunler::TstOzelGunler)
#include "tst_ozel_gunler.moc"
