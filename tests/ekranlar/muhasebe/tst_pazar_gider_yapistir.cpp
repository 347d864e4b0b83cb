// The spreadsheet paste of advertising spend: dates in both orders, header folding, the
// separator, the header row and the columns found by name and by content, the rows to import.
#include "app/ekranlar/muhasebe/raporlar/pazar_gider_yapistir.h"

#include <QtTest>

using namespace tarvix;

namespace tst_pazar_gider_yapistir {

// Feeds literal texts to the paste reader: pgTarih for one cell, _sade for header folding,
// pgCozumle for a whole paste and pgToplanacak for the rows to import. The first three run from
// tables, where a _data slot fills the slot of the same name, so the column names must agree
// between the two. Column positions count from 0, and -1 means that no such column was found. The
// last test chains the calls, handing the columns that pgCozumle picked to pgToplanacak.
class TstPazarGiderYapistir : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tarih_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("iso"); // empty: none
        QTest::newRow("iso saatli") << "2024-1-5 10:30"
                                    << "2024-01-05";
        QTest::newRow("noktalı gün önce") << " 5.1.2024 "
                                          << "2024-01-05";
        // Slashes are read day first as well, so 1/5/2024 is 1 May and not 5 January.
        QTest::newRow("eğik gün önce") << "1/5/2024"
                                       << "2024-05-01";
        QTest::newRow("tire gün önce") << "05-01-2024"
                                       << "2024-01-05";
        // A year needs four digits; a short one gives no date and is not widened to a century.
        QTest::newRow("iki haneli yıl") << "5.1.24"
                                        << "";
        // Only the shape is converted, so the result may name a day that does not exist.
        QTest::newRow("takvim denetlenmez") << "31.02.2024"
                                            << "2024-02-31";
        QTest::newRow("sayı") << "1.250,50"
                              << "";
        QTest::newRow("boş") << ""
                             << "";
    }
    void tarih() {
        QFETCH(QString, metin);
        QFETCH(QString, iso);
        // No date is folded into the empty text that the rows use for it.
        QCOMPARE(pgTarih(metin).value_or(QString()), iso);
    }

    void sade_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("sade");
        QTest::newRow("büyük I") << "REKLAM ADI"
                                 << "reklam adi";
        QTest::newRow("bütçe") << " Bütçe "
                               << "butce";
        QTest::newRow("İ ve ş") << "GÜNLÜK İŞLEM"
                                << "gunluk islem";
    }
    void sade() {
        QFETCH(QString, metin);
        QTEST(_sade(metin), "sade");
    }

    void cozumle_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("basliklar");
        QTest::addColumn<int>("satir");
        QTest::addColumn<int>("tarih");
        QTest::addColumn<int>("tutar");
        QTest::addColumn<int>("kampanya");
        // The blank line between the rows is dropped and not counted, so two rows remain.
        QTest::newRow("sekmeli başlıklı")
            << "Tarih\tKampanya\tHarcama\r\n05.01.2024\tBahar\t1.250,50 ₺\r\n\r\n06.01.2024\tYaz\t300\n"
            << QStringList{"Tarih", "Kampanya", "Harcama"} << 2 << 0 << 2 << 1;
        // Without a header the first line counts as data and the titles are made up. Date and
        // amount are told by content, while the campaign stays at -1.
        QTest::newRow("başlıksız içerikten")
            << "Bahar;2024-01-05;12,5\nYaz;2024-01-06;7\n"
            << QStringList{"Sütun 1", "Sütun 2", "Sütun 3"} << 2 << 1 << 2 << -1;
        // The row splits into three cells under two titles, so an empty title is added, and the
        // amount column holds just the 1.
        QTest::newRow("virgül 1,5'i böler") << "gun,spend\n2024-01-05,1,5\n"
                                            << QStringList{"gun", "spend", ""} << 1 << 0 << 1 << -1;
        // The first title fits both date and campaign, so column 0 takes both roles and "Reklam
        // Adı" is passed over.
        QTest::newRow("bir sütun iki rol")
            << "Kampanya Tarihi\tReklam Adı\tCost\n2024-01-05\tX\t5\n"
            << QStringList{"Kampanya Tarihi", "Reklam Adı", "Cost"} << 1 << 0 << 2 << 0;
        QTest::newRow("tırnaklar düşer") << "\"Date\";\"Tutar\"\n\"2024-01-05\";\"10\"\n"
                                         << QStringList{"Date", "Tutar"} << 1 << 0 << 1 << -1;
        QTest::newRow("boş") << "  \n\t\n" << QStringList{} << 0 << -1 << -1 << -1;
        // An amount column by content skips the date column, which also reads as digits.
        QTest::newRow("tutar tarih değil") << "a\tb\tc\n2024-01-05\tx\t9\n2024-01-06\ty\t8\n"
                                           << QStringList{"a", "b", "c"} << 2 << 0 << 2 << -1;
    }
    void cozumle() {
        QFETCH(QString, metin);
        const PgTablo t = pgCozumle(metin);
        QTEST(t.basliklar, "basliklar");
        QTEST(int(t.satirlar.size()), "satir");
        QTEST(t.tarihSutunu, "tarih");
        QTEST(t.tutarSutunu, "tutar");
        QTEST(t.kampanyaSutunu, "kampanya");
    }

    void toplanacak() {
        const PgTablo t =
            pgCozumle(QStringLiteral("Tarih\tKampanya\tHarcama\n05.01.2024\tBahar\t1.250,50 ₺\n"
                                     "dün\tA\t5\n06.01.2024\tB\t0\n07.01.2024\tC\t-3\n08.01.2024\n"));
        const QList<PgSatir> l = pgToplanacak(t, t.tarihSutunu, t.tutarSutunu, t.kampanyaSutunu);
        // Rejected rows stay in the list; aktarilir() tells them apart.
        QCOMPARE(l.size(), 5);
        QCOMPARE(l[0].tarih, std::optional<QString>(QStringLiteral("2024-01-05")));
        // The dot groups thousands, the comma starts the decimals and the currency sign is
        // ignored: 1.250,50 ₺ reads as 1250.5.
        QCOMPARE(l[0].tutar, std::optional<double>(1250.5));
        QCOMPARE(l[0].kampanya, QStringLiteral("Bahar"));
        QList<bool> aktarilir;
        for (const PgSatir &s : l)
            aktarilir << s.aktarilir();
        // Unreadable date, zero, negative and a short row are not imported.
        QCOMPARE(aktarilir, (QList<bool>{true, false, false, false, false}));
        // The last row has a date cell only; columns past its end read as no amount and an empty
        // name.
        QVERIFY(!l[4].tutar);
        QCOMPARE(l[4].kampanya, QString());
        // No column chosen: nothing read.
        QVERIFY(!pgToplanacak(t, -1, -1, -1).first().tarih);
    }
};

} // namespace tst_pazar_gider_yapistir

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_pazar_gider_yapistir::TstPazarGiderYapistir)
#include "tst_pazar_gider_yapistir.moc"
