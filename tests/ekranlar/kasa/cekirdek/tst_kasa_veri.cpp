#include "app/core/tr_bicim.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

#include <QSet>
#include <QtTest>

using namespace tarvix;

namespace tst_kasa_veri {

namespace {

Json oku(const QByteArray &metin) {
    return Json::parse(metin.toStdString());
}

QString sayiYaz(std::optional<double> d) {
    return d ? QString::number(*d, 'g', 12) : QStringLiteral("yok");
}

} // namespace

class TstKasaVeri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One JSON value through every scalar reader; ksI's default is -7 so that a fallback shows.
    void okuyucular_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("s");
        QTest::addColumn<qint64>("i");
        QTest::addColumn<QString>("dn");
        QTest::addColumn<bool>("b");
        QTest::newRow("null") << QByteArray("null") << "" << qint64(-7) << "yok" << false;
        QTest::newRow("metin 12") << QByteArray(R"("12")") << "12" << qint64(12) << "12" << false;
        QTest::newRow("sayı 12.9") << QByteArray("12.9") << "12.9" << qint64(12) << "12.9" << false;
        QTest::newRow("sayı -12.9") << QByteArray("-12.9") << "-12.9" << qint64(-12) << "-12.9" << false;
        QTest::newRow("abc") << QByteArray(R"("abc")") << "abc" << qint64(-7) << "yok" << false;
        QTest::newRow("1.234") << QByteArray(R"("1.234")") << "1.234" << qint64(-7) << "1.234" << false;
        QTest::newRow("12,5") << QByteArray(R"("12,5")") << "12,5" << qint64(-7) << "12.5" << false;
        QTest::newRow("1.234,56") << QByteArray(R"("1.234,56")") << "1.234,56" << qint64(-7) << "1234.56"
                                  << false;
        QTest::newRow("boş metin") << QByteArray(R"("")") << "" << qint64(-7) << "yok" << false;
        QTest::newRow("boşluklu") << QByteArray(R"("  5 ")") << "5" << qint64(5) << "5" << false;
        QTest::newRow("işaretli") << QByteArray(R"("+4")") << "+4" << qint64(4) << "4" << false;
        QTest::newRow("true") << QByteArray("true") << "true" << qint64(-7) << "yok" << true;
        QTest::newRow("false") << QByteArray("false") << "false" << qint64(-7) << "yok" << false;
        QTest::newRow("sayı 1.0") << QByteArray("1.0") << "1.0" << qint64(1) << "1" << true;
        QTest::newRow("sayı 5.0") << QByteArray("5.0") << "5.0" << qint64(5) << "5" << false;
        QTest::newRow("metin 1") << QByteArray(R"("1")") << "1" << qint64(1) << "1" << true;
        QTest::newRow("metin true") << QByteArray(R"("true")") << "true" << qint64(-7) << "yok" << true;
        QTest::newRow("metin True") << QByteArray(R"("True")") << "True" << qint64(-7) << "yok" << false;
        QTest::newRow("metin TRUE") << QByteArray(R"("TRUE")") << "TRUE" << qint64(-7) << "yok" << false;
        QTest::newRow("metin yes") << QByteArray(R"("yes")") << "yes" << qint64(-7) << "yok" << false;
        QTest::newRow("metin nan") << QByteArray(R"("nan")") << "nan" << qint64(-7) << "yok" << false;
        QTest::newRow("liste") << QByteArray("[1]") << "[1]" << qint64(-7) << "yok" << false;
        QTest::newRow("nesne") << QByteArray(R"({"a":1})") << R"({"a":1})" << qint64(-7) << "yok" << false;
    }
    void okuyucular() {
        QFETCH(QByteArray, json);
        QFETCH(QString, s);
        QFETCH(qint64, i);
        QFETCH(QString, dn);
        QFETCH(bool, b);
        const Json v = oku(json);
        QCOMPARE(ksS(v), s);
        QCOMPARE(ksI(v, -7), i);
        QCOMPARE(sayiYaz(ksDn(v)), dn);
        QCOMPARE(ksD(v, -1.5), ksDn(v).value_or(-1.5));
        QCOMPARE(ksB(v), b);
        QCOMPARE(ksI(v), i == -7 ? 0 : i);
    }

    void haritaVeListe() {
        QCOMPARE(azM(oku(R"({"a":1})")), oku(R"({"a":1})"));
        for (const char *v : {"null", "[1]", "\"x\"", "3"})
            QVERIFY(azM(oku(v)).is_object() && azM(oku(v)).empty());
        const QList<Json> l = ksL(oku(R"([{"a":1}, 2, "x", null, [], {"b":2}])"));
        QCOMPARE(l.size(), 2);
        QCOMPARE(l[0], oku(R"({"a":1})"));
        QCOMPARE(l[1], oku(R"({"b":2})"));
        QVERIFY(ksL(oku(R"({"a":{"b":1}})")).isEmpty());
        QVERIFY(ksL(oku("null")).isEmpty());
    }

    void ilk_data() {
        QTest::addColumn<QByteArray>("harita");
        QTest::addColumn<QByteArray>("beklenen");
        QTest::newRow("boşluklu başlık atlanır")
            << QByteArray(R"({"title":"  ","ad":" Ali "})") << QByteArray(R"(" Ali ")");
        QTest::newRow("sıfır sayılır") << QByteArray(R"({"title":0,"ad":"x"})") << QByteArray("0");
        QTest::newRow("false sayılır") << QByteArray(R"({"title":false,"ad":"x"})") << QByteArray("false");
        QTest::newRow("null atlanır") << QByteArray(R"({"title":null,"ad":"x"})") << QByteArray(R"("x")");
        QTest::newRow("hiçbiri") << QByteArray(R"({"title":"","ad":null,"baska":1})") << QByteArray("null");
        QTest::newRow("nesne değil") << QByteArray(R"(["title"])") << QByteArray("null");
    }
    void ilk() {
        QFETCH(QByteArray, harita);
        QFETCH(QByteArray, beklenen);
        QCOMPARE(ksIlk(oku(harita), {"title", "ad"}), oku(beklenen));
    }

    void yuvarla_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("beklenen");
        QTest::newRow("1.005") << 1.005 << 2 << 1.01;
        QTest::newRow("-1.005") << -1.005 << 2 << -1.01;
        QTest::newRow("2.675") << 2.675 << 2 << 2.68;
        QTest::newRow("-2.5 tam") << -2.5 << 0 << -3.0;
        QTest::newRow("2.5 tam") << 2.5 << 0 << 3.0;
        QTest::newRow("onluğa") << 1235.0 << -1 << 1240.0;
        QTest::newRow("üç hane") << 0.0005 << 3 << 0.001;
    }
    void yuvarla() {
        QFETCH(double, x);
        QFETCH(int, n);
        QFETCH(double, beklenen);
        QCOMPARE(ksYuvarla(x, n), beklenen);
    }

    void sayi_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("ondalik");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("binlikler") << 1234567.891 << 2 << "1.234.567,89";
        QTest::newRow("ondalıksız") << 5.0 << 0 << "5";
        QTest::newRow("eksi sıfır") << -0.004 << 2 << "0,00";
        QTest::newRow("eksi") << -5.0 << 2 << "-5,00";
        QTest::newRow("eksi binlik") << -1234.5 << 2 << "-1.234,50";
        QTest::newRow("yukarı taşar") << 999.995 << 2 << "1.000,00";
        QTest::newRow("sıfır") << 0.0 << 2 << "0,00";
        QTest::newRow("üç hane") << 100.0 << 2 << "100,00";
        QTest::newRow("yarım kuruş") << 1.005 << 2 << "1,01";
    }
    void sayi() {
        QFETCH(double, x);
        QFETCH(int, ondalik);
        QFETCH(QString, beklenen);
        QCOMPARE(ksSayi(x, ondalik), beklenen);
    }

    void paraVeMiktar() {
        QCOMPARE(ksPara(0), QStringLiteral("0,00 ₺"));
        QCOMPARE(ksPara(1250), QStringLiteral("1.250,00 ₺"));
        const QList<std::pair<double, QString>> miktarlar{
            {0.0004, "0"},      {3, "3"},       {2.0, "2"},       {1.5, "1,5"},       {0.125, "0,125"},
            {1234.5, "1234,5"}, {-0.0004, "0"}, {-1.25, "-1,25"}, {0.1 + 0.2, "0,3"}, {2.0005, "2,001"},
        };
        for (const auto &[x, beklenen] : miktarlar)
            QCOMPARE(ksMiktar(x), beklenen);
    }

    void tarih_data() {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("beklenen");
        QTest::addColumn<bool>("okunur");
        QTest::newRow("gün") << "2025-03-01"
                             << "01.03.2025" << true;
        QTest::newRow("boşlukla saat") << "2025-03-01 14:05:00"
                                       << "01.03.2025 14:05" << true;
        QTest::newRow("T ile saat, kenar boşluklu") << "  2025-03-01T14:05:00 "
                                                    << "01.03.2025 14:05" << true;
        QTest::newRow("sıfır tarih") << "0000-00-00 00:00:00"
                                     << "0000-00-00 00:00:00" << false;
        QTest::newRow("kelime") << " dün "
                                << "dün" << false;
        QTest::newRow("boş") << ""
                             << "" << false;
    }
    void tarih() {
        QFETCH(QString, girdi);
        QFETCH(QString, beklenen);
        QFETCH(bool, okunur);
        QCOMPARE(ksTarihSaat(girdi), beklenen);
        QCOMPARE(ksTarihOku(girdi).has_value(), okunur);
    }

    void tarihBolgeli() {
        // A zone moves the time to local time; without one the time is local already.
        const QDateTime utc(QDate(2025, 3, 1), QTime(23, 30), Qt::UTC);
        const auto okunan = ksTarihOku(QStringLiteral("2025-03-01T23:30:00Z"));
        QVERIFY(okunan);
        QCOMPARE(okunan->toMSecsSinceEpoch(), utc.toMSecsSinceEpoch());
        QCOMPARE(okunan->timeSpec(), Qt::LocalTime);
        QCOMPARE(ksTarihSaat(QStringLiteral("2025-03-01T23:30:00Z")),
                 utc.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
        QCOMPARE(ksTarihOku(QStringLiteral("2025-03-01 14:05"))->time(), QTime(14, 5));
        QCOMPARE(crGun(QDate(2025, 3, 1)), QStringLiteral("2025-03-01"));
    }

    void aramaAnahtari_data() {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("Çİğ Köfte") << "Çİğ Köfte"
                                   << "cig kofte";
        QTest::newRow("cig kofte") << "cig kofte"
                                   << "cig kofte";
        QTest::newRow("büyük I ve boşluklar") << "  IŞIK\t\n ÜNLÜ  "
                                              << "isik unlu";
        QTest::newRow("başka aksan kalır") << "Éclair"
                                           << "éclair";
    }
    void aramaAnahtari() {
        QFETCH(QString, girdi);
        QFETCH(QString, beklenen);
        QCOMPARE(ksAramaAnahtari(girdi), beklenen);
    }

    void agirlik_data() {
        QTest::addColumn<QString>("urunBirimi");
        QTest::addColumn<QString>("satisBirimi");
        QTest::addColumn<double>("beklenen");
        QTest::newRow("kg fiyatı gramla") << " KG "
                                          << "gram" << 0.25;
        QTest::newRow("gram fiyatı kiloyla") << "g"
                                             << "Kilo gram" << 250000.0;
        QTest::newRow("ikisi aynı") << "kilo"
                                    << "kg" << 250.0;
        QTest::newRow("biri ağırlık değil") << "kg"
                                            << "adet" << 250.0;
    }
    void agirlik() {
        QFETCH(QString, urunBirimi);
        QFETCH(QString, satisBirimi);
        QFETCH(double, beklenen);
        QCOMPARE(ksFiyatCevir(urunBirimi, satisBirimi, 250.0), beklenen);
        QCOMPARE(ksAgirlikTuru(QStringLiteral("Gr")), std::optional<QString>(QStringLiteral("gr")));
        QCOMPARE(ksAgirlikTuru(QStringLiteral("litre")), std::nullopt);
    }

    void islemIdleri() {
        QSet<QString> gorulen;
        for (int i = 0; i < 2000; ++i) {
            const QString id = ksIslemIdUret();
            QVERIFY2(ksIslemIdGecerli(id), qPrintable(id));
            QCOMPARE(id.size(), 36);
            QCOMPARE(id[14], QLatin1Char('4'));
            QVERIFY(QStringLiteral("89ab").contains(id[19]));
            gorulen.insert(id);
        }
        QCOMPARE(gorulen.size(), 2000);
    }

    void reddedilenIdler_data() {
        QTest::addColumn<QString>("id");
        const QString gecerli = QStringLiteral("3f2b8c1e-7a4d-4e2b-9c1a-0d5e6f7a8b9c");
        QVERIFY(ksIslemIdGecerli(gecerli));
        QTest::newRow("büyük harf") << gecerli.toUpper();
        QTest::newRow("süslü parantez") << "{" + gecerli + "}";
        QTest::newRow("sürüm 1") << QStringLiteral("3f2b8c1e-7a4d-1e2b-9c1a-0d5e6f7a8b9c");
        QTest::newRow("yanlış varyant") << QStringLiteral("3f2b8c1e-7a4d-4e2b-7c1a-0d5e6f7a8b9c");
        QTest::newRow("tiresiz") << QString(gecerli).remove(QLatin1Char('-'));
        QTest::newRow("sonda satır sonu") << gecerli + "\n";
        QTest::newRow("boş") << QString();
    }
    void reddedilenIdler() {
        QFETCH(QString, id);
        QVERIFY(!ksIslemIdGecerli(id));
    }
};

} // namespace tst_kasa_veri

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kasa_veri::TstKasaVeri)
#include "tst_kasa_veri.moc"
