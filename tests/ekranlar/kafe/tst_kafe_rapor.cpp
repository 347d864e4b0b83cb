/*
 * Checks how the daily report and the Z closings turn into figures, texts, drawings and files,
 * without a server session. Fixed values or JSON go into free functions, the chart painter and the
 * panels, and the results are compared with literals, pixels or child widgets found by object
 * name. The day's CSV and the reprinted receipt are compared whole with stored files through
 * altinaKarsi, which can also rewrite those files. The slots share no state, so each one can run
 * alone.
 */
#include "app/ekranlar/kafe/kafe_rapor_ekrani.h"
#include "app/ekranlar/kafe/kafe_rapor_grafik.h"
#include "app/ekranlar/kafe/kafe_rapor_parcalari.h"
#include "app/ekranlar/kafe/kafe_rapor_veri.h"
#include "app/ekranlar/kafe/kafe_rapor_z.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_escpos.h"
#include "tests/destek/program_yolu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kafe_rapor {

namespace {

// Each call makes a new shared map, even for equal contents. The redraw check at the end of cizim
// depends on that.
KafeSaatDegerleri degerler(std::initializer_list<std::pair<const int, double>> l) {
    return std::make_shared<const QMap<int, double>>(QMap<int, double>(l));
}

// The bytes readable: printable ASCII as it is, every other byte as \xNN, a line per LF.
QByteArray okunur(const QByteArray &b) {
    // The backslash is escaped as well, so an escape in the result cannot be confused with text
    // from the receipt. For example, the bytes 1B 41 become \x1bA.
    QByteArray s;
    for (const char c : b) {
        // char may be signed; without the cast a byte such as 0x98 would be negative and would not
        // come out as two hex digits.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f && u != '\\')
            s += c;
        else
            s += "\\x" + QByteArray::number(u, 16).rightJustified(2, '0');
        // The line feed is written as \x0a and then followed by a real one, so a difference in the
        // stored file shows up on its own line.
        if (u == '\n')
            s += '\n';
    }
    return s;
}

// Compares bytes with a stored file. A failing check in here returns from this helper only; the
// calling slot goes on with its next line.
void altinaKarsi(const QByteArray &b, const QString &dosya) {
    const QString yol = tarvix::kaynakYolu(QStringLiteral("tests/ekranlar/kafe/altin/")) + dosya;
    // With the variable set, the file is written first and then compared with itself, so such a
    // run says nothing about the content. The inner block closes the file before it is opened
    // again for reading.
    if (qEnvironmentVariableIsSet("TARVIX_ALTIN_YAZ")) {
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QFile f(yol);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(yol));
    QCOMPARE(b, f.readAll());
}

KafeGunRaporu csvRaporu() {
    return KafeGunRaporu::json(Json::parse(R"({"tarih":"2025-03-07",
        "ozet":{"adisyon_adedi":3,"ciro":1000,"kdv":90.91,"net":909.09,"indirim":-12.5,"ikram":20,
                "iptal_kalem_tutari":0.004,"iptal_adisyon_adedi":1,"misafir":7,"ortalama_adisyon":333.33},
        "saatlik":[{"saat":9,"adisyon":2,"ciro":600},{"saat":23,"adisyon":1,"ciro":400}],
        "odeme_dagilimi":[{"tip":"nakit","etiket":"Nakit","tutar":1000,"adet":3}],
        "urunler":[{"menu_urun_id":4,"ad":"-Çay \u0022ince\u0022","adet":1.5,"ciro":0}],
        "kategoriler":[{"kategori_id":1,"ad":"+Sıcak","adet":2,"ciro":0}],
        "garsonlar":[{"ad":"=Ayşe K.","adisyon":2,"ciro":600}],
        "masalar":[{"ad":"Bahçe 4","adisyon":1,"ciro":250}],
        "kdv_dokum":[{"oran":8.5,"matrah":100,"kdv":8.5,"toplam":108.5},{"oran":10,"matrah":1234.5,"kdv":123.45,"toplam":1357.95}],
        "z_kapanislari":[{"id":3,"z_no":"Z-0003","fark":-12.5}]})"));
}

KafeZDetay detay(const char *metin) {
    return KafeZDetay::json(Json::parse(metin));
}

// Collects the texts of the KfYazi widgets below w at any depth, so a test need not know the
// layout.
template <class T> QStringList yazilar(QWidget *w) {
    QStringList l;
    for (const KfYazi *y : w->findChildren<KfYazi *>())
        l << y->metin();
    return l;
}

} // namespace

class TstKafeRapor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The top of the chart's axis for the largest value. The expected tops are 1, 2, 4 or 8 times
    // a power of ten: 40 fits exactly and stays, 41 moves up to 80, 1234 to 2000. A day with
    // nothing sold still gets a top of 4, so the scale never divides by zero.
    void tavan_data() {
        QTest::addColumn<double>("enBuyuk");
        QTest::addColumn<double>("ust");
        for (const auto &[g, b] : std::initializer_list<std::pair<double, double>>{{0, 4},
                                                                                   {3, 4},
                                                                                   {7, 8},
                                                                                   {40, 40},
                                                                                   {41, 80},
                                                                                   {1234, 2000},
                                                                                   {9999, 10000},
                                                                                   {900, 1000},
                                                                                   {0.3, 0.4}})
            QTest::addRow("%g", g) << g << b;
    }
    void tavan() {
        QFETCH(double, enBuyuk);
        QTEST(kafe::SaatlikBoyaci::tavan(enBuyuk), "ust");
    }

    // Below a thousand the number stays whole; above, it is divided and keeps one decimal only if
    // that is not zero: 1500 gives "1,5 B" but 2000 gives "2 B".
    void kisaSayi_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("metin");
        QTest::newRow("950") << 950.0 << "950";
        QTest::newRow("1500") << 1500.0 << "1,5 B";
        QTest::newRow("2000") << 2000.0 << "2 B";
        QTest::newRow("2500000") << 2500000.0 << "2,5 Mn";
    }
    void kisaSayi() {
        QFETCH(double, x);
        QTEST(kafeKisaSayi(x), "metin");
        // The last hour of the day ends at 00:00, not at 24:00.
        QCOMPARE(kafeSaatAraligi(23), QStringLiteral("23:00 – 00:00"));
    }

    // 14 hours on a 392 px plot: 28 px slots, every second hour labelled, the bars at their share
    // of the slot, and the peak's value drawn only while no hour is focused.
    void cizim_data() {
        QTest::addColumn<bool>("karsilastirma");
        QTest::addColumn<double>("gunPayi");
        QTest::addColumn<double>("oncekiPayi");
        // A single bar takes 0.56 of its slot: 0.56 * 28 = 15.68 px.
        QTest::newRow("tek") << false << 0.56 << 0.0;
        // Two bars share 0.7 of the slot, split 62 to 38, and the 3 px between them come off the
        // day's bar: 0.62 * 0.7 * 28 - 3 = 9.152 px next to 7.448 px for the earlier day.
        QTest::newRow("karsilastirmali") << true << 0.62 * 0.7 - 3.0 / 28 << 0.38 * 0.7;
    }
    void cizim() {
        QFETCH(bool, karsilastirma);
        QFETCH(double, gunPayi);
        QFETCH(double, oncekiPayi);
        // The peak hour is handed in here along with the values.
        kafe::SaatlikBoyaci::Girdi g{
            .ilkSaat = 9, .sonSaat = 22, .gun = degerler({{12, 800}, {19, 400}}), .zirve = 12};
        if (karsilastirma)
            g.onceki = degerler({{12, 300}});
        // The 48 px are the gutter left of the plot; the rest gives 392 / 14 = 28 px for each hour
        // from 9 to 22.
        const QSizeF boyut(392 + 48, 200);
        const kafe::SaatlikBoyaci boyaci(g);
        const kafe::SaatlikBoyaci::Yerlesim y = boyaci.yerlesim(boyut);
        QCOMPARE(y.dilim, 28.0);
        QCOMPARE(y.etiketliSaatler, (QList<int>{9, 11, 13, 15, 17, 19, 21}));
        // The widths are products of fractions, so they are compared with a tolerance.
        QVERIFY(qAbs(y.gunCubuklari[12].width() - gunPayi * 28) < 1e-9);
        QCOMPARE(y.oncekiCubuklari.contains(12), karsilastirma);
        if (karsilastirma)
            QVERIFY(qAbs(y.oncekiCubuklari[12].width() - oncekiPayi * 28) < 1e-9);

        // Painted: the bar in the brand colour, the peak's label above it in the dark brand colour.
        const auto ciz = [&](std::optional<int> odak) {
            // Works on a copy, so the focus does not leak into g, which the redraw checks below
            // still use.
            kafe::SaatlikBoyaci::Girdi gi = g;
            gi.odak = odak;
            QImage resim(boyut.toSize(), QImage::Format_ARGB32);
            // On a transparent ground, any pixel with alpha above 0 was painted.
            resim.fill(Qt::transparent);
            QPainter p(&resim);
            kafe::SaatlikBoyaci(gi).ciz(p, boyut);
            return resim;
        };
        const QRectF cubuk = y.gunCubuklari[12];
        const QImage bos = ciz(std::nullopt);
        QCOMPARE(bos.pixel(cubuk.center().toPoint()), KfPalet::marka);
        // Looks for paint in a strip from 18 to 2 px above the peak's bar and 8 px wider on both
        // sides. The 2 px left out keep the bar's own edge from passing for a label.
        const auto etiketVar = [&](const QImage &r) {
            for (int x = int(cubuk.left()) - 8; x < int(cubuk.right()) + 8; ++x)
                for (int yy = int(cubuk.top()) - 18; yy < int(cubuk.top()) - 2; ++yy)
                    if (qAlpha(r.pixel(x, yy)) > 0)
                        return true;
            return false;
        };
        QVERIFY(etiketVar(bos));
        // The focus is on hour 19, not on the peak, so the vanished label is the effect of the
        // focus elsewhere. The focused bar turns to the dark brand colour.
        const QImage odakli = ciz(19);
        QVERIFY(!etiketVar(odakli));
        QCOMPARE(odakli.pixel(y.gunCubuklari[19].center().toPoint()), KfPalet::markaKoyu);
        // Another map redraws; the same inputs do not.
        QVERIFY(!kafe::SaatlikBoyaci(g).yenidenCizilmeli(boyaci));
        // The values are equal but the map is a new one, and that alone asks for a redraw: maps
        // are told apart by identity, not by content. Code that wants to avoid repainting has to
        // pass the same pointer again.
        kafe::SaatlikBoyaci::Girdi baska = g;
        baska.gun = degerler({{12, 800}, {19, 400}});
        QVERIFY(kafe::SaatlikBoyaci(baska).yenidenCizilmeli(boyaci));
    }

    // The range widens with either day's active hours; the pointer finds nothing over the gutter.
    void grafikAraligi() {
        // Hour 3 has neither bills nor turnover and does not widen the range; hour 7 counts
        // although only the earlier day has it. The result is 7 to 23, which is 17 hours.
        KafeSaatlikGrafik grafik(
            {.saatlik = {{8, 1, 50}, {3, 0, 0}, {23, 2, 90}}, .onceki = QList<KafeRaporSaat>{{7, 1, 10}}});
        QCOMPARE(grafik.aralik(), std::make_pair(7, 23));
        // At 500 px the plot has 452 px, about 26.6 px an hour. 47 is still in the gutter, 48 is
        // the first pixel of hour 7, and 499.9 falls into the 17th slot, hour 23.
        QCOMPARE(grafik.saatBul(47, 500), std::nullopt);
        QCOMPARE(grafik.saatBul(48, 500), std::optional<int>(7));
        QCOMPARE(grafik.saatBul(499.9, 500), std::optional<int>(23));
        // With no hour focused, the information box describes the peak.
        QCOMPARE(grafik.bilgi().anahtar, QStringLiteral("kafe-rapor-saat-zirve"));
        grafik.odakla(8);
        QCOMPARE(grafik.bilgi().baslik, QStringLiteral("08:00 – 09:00"));
        QCOMPARE(grafik.bilgi().ogeler.size(), 3);
        // The new data has no hour 8 and no earlier day, yet the focus must stay where the user
        // put it.
        grafik.ayarla({.saatlik = {{10, 2, 0}}, .olcut = KafeGrafikOlcut::ciro});
        QCOMPARE(grafik.odak(), std::optional<int>(8)); // kept over new data
        // Without the focus the box returns to the peak. Hour 10 has two bills but no turnover, so
        // by turnover there is no peak and the box says so.
        grafik.odakla(std::nullopt);
        QCOMPARE(grafik.bilgi().baslik, QStringLiteral("Bu gün ciro yok"));
    }

    // The day's CSV byte for byte: empty shares, waiter and table shares of the day's turnover, a
    // negative amount bare, names starting "-", "+" and "=" guarded, rates with their decimals, CR LF.
    void csvAltin() {
        const QString csv = kafeRaporCsv(csvRaporu());
        // The apostrophe makes a spreadsheet take the name as text instead of a formula. The last
        // field is 600 of 1000.
        QVERIFY(csv.contains(QStringLiteral("\"Garson\";\"'=Ayşe K.\";\"\";\"2\";\"600,00\";\"60,0\"")));
        // The CSV writes a rate with only the decimals it has, "%8,5" and "%10", unlike
        // kafeKdvOrani, which gives "%8,50".
        QVERIFY(csv.contains(QStringLiteral("\"%8,5 matrah\"")));
        QVERIFY(csv.contains(QStringLiteral("\"%10 KDV\"")));
        // A negative amount gets no apostrophe, although it starts with "-": it has to stay a
        // number for the spreadsheet.
        QVERIFY(csv.contains(QStringLiteral("\"Z-0003 sayım farkı\";\"\";\"\";\"-12,50\"")));
        // Equal counts mean that no line feed stands without its carriage return.
        QCOMPARE(csv.count(QStringLiteral("\r\n")), csv.count(QLatin1Char('\n')));
        altinaKarsi(csv.toUtf8(), QStringLiteral("kafe_gun_raporu.csv"));
        QCOMPARE(kafeRaporCsvAdi(csvRaporu()), QStringLiteral("kafe-gun-raporu-2025-03-07.csv"));
    }

    // The ending is recognised in either case and then left as typed. Another ending is kept and
    // ".csv" added after it, so the chosen name is never cut.
    void csvYolu_data() {
        QTest::addColumn<QString>("secilen");
        QTest::addColumn<QString>("yol");
        QTest::newRow("buyuk harf") << "/t/rapor.CSV"
                                    << "/t/rapor.CSV";
        QTest::newRow("uzantisiz") << "/t/rapor"
                                   << "/t/rapor.csv";
        QTest::newRow("baska uzanti") << "/t/rapor.txt"
                                      << "/t/rapor.txt.csv";
    }
    void csvYolu() {
        QFETCH(QString, secilen);
        QTEST(kafeCsvYolu(secilen), "yol");
    }

    // A write that cannot be done says why and leaves nothing behind.
    void csvYazilamaz() {
        QTemporaryDir klasor;
        // The folder "yok" does not exist, so opening the file must fail. The function returns the
        // reason as a text; an empty optional means success.
        const QString yol = klasor.filePath(QStringLiteral("yok/rapor.csv"));
        QVERIFY(kafeCsvYaz(yol, QStringLiteral("x")).has_value());
        QVERIFY(!QFileInfo::exists(yol));
        // Neither a temporary file nor the missing folder may have been created on the way.
        QVERIFY(QDir(klasor.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
        const QString iyi = klasor.filePath(QStringLiteral("rapor.csv"));
        // The file holds exactly the two UTF-8 bytes of the letter, so the writer puts no byte
        // order mark in front by itself.
        QVERIFY(!kafeCsvYaz(iyi, QStringLiteral("ş")).has_value());
        QFile f(iyi);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("\xc5\x9f"));
    }

    void farkCipi_data() {
        QTest::addColumn<double>("simdi");
        QTest::addColumn<double>("onceki");
        QTest::addColumn<bool>("dusukIyi");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("yon");
        QTest::addColumn<bool>("iyi");
        // 4 in 10000 is 0.04 percent, which would show as 0,0; it counts as no change, with no
        // direction and a neutral tone.
        QTest::newRow("aynı") << 10004.0 << 10000.0 << false << "aynı" << 0 << false;
        QTest::newRow("artış") << 120.0 << 100.0 << false << "%20,0" << 1 << true;
        // dusukIyi is for amounts that are better low: 150 after 200 is a fall of 25 percent and
        // still gets the success tone. The text has no sign, the direction is carried by yon.
        QTest::newRow("iptal düştü") << 150.0 << 200.0 << true << "%25,0" << -1 << true;
        QTest::newRow("indirim arttı") << 50.0 << 40.0 << true << "%25,0" << 1 << false;
    }
    void farkCipi() {
        QFETCH(double, simdi);
        QFETCH(double, onceki);
        QFETCH(bool, dusukIyi);
        QFETCH(int, yon);
        QFETCH(bool, iyi);
        // kafeRaporFark is empty when there is nothing to compare with; the rows all have a real
        // earlier value, so it can be dereferenced.
        const KafeFarkCipi c = kafeFarkCipi(*kafeRaporFark(simdi, onceki), dusukIyi);
        QTEST(c.metin, "metin");
        QCOMPARE(c.yon, yon);
        // "iyi" matters only when there is a direction; the unchanged row expects the neutral tone
        // whatever it says.
        if (yon != 0)
            QCOMPARE(c.ton, iyi ? kfTonBasari : kfTonTehlike);
        else
            QCOMPARE(c.ton, kfTonNotr);
        // A previous value of practically zero gives no change at all.
        QCOMPARE(kafeRaporFark(50, 0.004), std::nullopt);
    }

    void yerlesimVeOdeme() {
        // 1100 is the first width that gives the box a size of its own; one pixel less gives none
        // at all instead of a narrower box.
        QCOMPARE(kafeCiroKutusuGenisligi(1100), std::optional<int>(340));
        QCOMPARE(kafeCiroKutusuGenisligi(1600), std::optional<int>(460));
        QCOMPARE(kafeCiroKutusuGenisligi(1099), std::nullopt);
        // The payment of 0 is dropped, leaving two slices. 99999 of 100000 rounds to 1000 parts in
        // a thousand, and the other rounds to 0 but is raised to 1, or its slice would have no
        // width.
        const QList<KafeOdemeDilimi> d = kafeOdemeDilimleri(
            {{"kart", "Kart", 99999, 40}, {"havale", "Havale", 1, 1}, {"cari", "Cari", 0, 0}});
        QCOMPARE(d.size(), 2);
        QCOMPARE(d[0].esneklik, 1000);
        QCOMPARE(d[1].esneklik, 1);
        // A negative amount cannot be drawn as a share, so it gives no slice either.
        QVERIFY(kafeOdemeDilimleri({{"nakit", "Nakit", -5, 1}}).isEmpty());
        // Less than half a kuruş counts as an exact match. A shortage is told by the word "açık"
        // and has no minus, a surplus keeps its plus.
        QCOMPARE(kafeFarkRozetMetni(0.004).metin, QStringLiteral("Tam"));
        QCOMPARE(kafeFarkRozetMetni(-12.5).metin, QStringLiteral("12,50 ₺ açık"));
        QCOMPARE(kafeFarkRozetMetni(3).metin, QStringLiteral("+3,00 ₺ fazla"));
    }

    // The rank stays the report's after a name sort and a filter; Turkish capitals fold both ways.
    void urunSatirlari() {
        // The rank is the place in this list, counted from 1, not a rank by turnover: tea is first
        // here with the smallest amount.
        const QList<KafeRaporKalem> urunler = {{1, QStringLiteral("Çay"), 5, 100},
                                               {2, QStringLiteral("ISLAK KEK"), 1, 300},
                                               {3, QStringLiteral("İRMİK HELVASI"), 2, 200}};
        const QList<KafeSiraliUrun> ada = kafeUrunSatirlari(urunler, {}, KafeUrunSira::ad);
        // By character code of the folded names: "i" before "ç" before "ı".
        QCOMPARE(ada[0].urun.ad, QStringLiteral("İRMİK HELVASI"));
        QCOMPARE(ada[0].sira, 3);
        QCOMPARE(ada[2].sira, 2);
        // Tea leads by quantity with 5 and keeps rank 1.
        QCOMPARE(kafeUrunSatirlari(urunler, {}, KafeUrunSira::adet)[0].sira, 1);
        // Both spellings fold to "ıslak". value(0) gives a default row if nothing is found, so a
        // miss fails the comparison instead of reading past the end.
        for (const QString &aranan : {QStringLiteral("ISLAK"), QStringLiteral("ıslak")})
            QCOMPARE(kafeUrunSatirlari(urunler, aranan, KafeUrunSira::ciro).value(0).sira, 2);
        // The search text is trimmed, and "İ" folds to a dotted "i".
        QCOMPARE(kafeUrunSatirlari(urunler, QStringLiteral(" irmik "), KafeUrunSira::ciro).value(0).sira, 3);
        // The dotted "i" and the dotless "ı" are different letters, so "islak" must not find
        // "ISLAK". Folding with the usual non-Turkish rules would break this.
        QVERIFY(kafeUrunSatirlari(urunler, QStringLiteral("islak"), KafeUrunSira::ciro).isEmpty());
    }

    void zMetinleri() {
        QCOMPARE(kafeFinansDurumu(QStringLiteral("kismi")).second, QStringLiteral("uyari"));
        QCOMPARE(kafeFinansTonu(QStringLiteral("eslesme_yok")), kfTonUyari);
        // The status codes are matched by exact case: in capitals the code is unknown and falls
        // back to "Aktarılmadı".
        QCOMPARE(kafeFinansDurumu(QStringLiteral("ISLENDI")).first, QStringLiteral("Aktarılmadı"));
        QCOMPARE(kafeFinansTonu(QString()), kfTonNotr);
        QCOMPARE(kafeSaatDakika(QStringLiteral("2024-03-05 14:07:00")), QStringLiteral("14:07"));
        QCOMPARE(kafeSaatDakika(QString()), QString());
        // A time that cannot be read is returned as it came, so the user sees the stored text and
        // not an invented hour.
        QCOMPARE(kafeSaatDakika(QStringLiteral("0000-00-00 00:00:00")),
                 QStringLiteral("0000-00-00 00:00:00"));
        // Whole rates have no decimals, others have two.
        QCOMPARE(kafeKdvOrani(8), QStringLiteral("%8"));
        QCOMPARE(kafeKdvOrani(8.5), QStringLiteral("%8,50"));
    }

    // The detail: "Z #" and the id without a number, the reconciliation box by the difference,
    // the reprint button only with a payload.
    void zDetayPaneli_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<QString>("cumle");
        QTest::addColumn<bool>("yazdirilir");
        // There is no number, so the title uses the id, and 0.004 rounds to an amount without a
        // sign. The empty "z" object counts as no payload.
        QTest::newRow("fark yok") << QByteArray(R"({"kapanis":{"id":12,"fark":0.004},"z":{}})") << "Z #12"
                                  << "0,00 ₺"
                                  << "Sayılan nakit beklenenle aynı." << false;
        QTest::newRow("fazla")
            << QByteArray(R"({"kapanis":{"id":5,"z_no":"Z-0005","fark":12.5},"z":{"z_no":"Z-0005"}})")
            << "Z-0005"
            << "+12,50 ₺"
            << "Kasada beklenenden fazla nakit var." << true;
    }
    void zDetayPaneli() {
        QFETCH(QByteArray, veri);
        QFETCH(bool, yazdirilir);
        // Both rows pass a print hook, so only the payload can make the difference in the button.
        KafeZDetayPaneli panel({.detay = detay(veri.constData()), .yazdir = [] {
                                }});
        QTEST(panel.findChild<KfYazi *>(QStringLiteral("kafe-rapor-z-baslik"))->metin(), "baslik");
        QTEST(panel.findChild<KfYazi *>(QStringLiteral("kafe-rapor-z-fark-tutar"))->metin(), "tutar");
        QTEST(panel.findChild<KfYazi *>(QStringLiteral("kafe-rapor-z-fark-cumle"))->metin(), "cumle");
        QWidget *dugme = panel.findChild<QWidget *>(QStringLiteral("kafe-rapor-z-yazdir"));
        // The button is looked up in both rows; its tooltip tells whether a reprint is possible.
        QCOMPARE(dugme->toolTip(), yazdirilir
                                       ? QStringLiteral("Z fişini bu PC'nin fiş yazıcısından yeniden basar")
                                       : QStringLiteral("Bu kapanışın yazdırma yükü yok"));
    }

    // 50 of 120 loaded: 50 rows and the more button; all loaded: none.
    void zListesiPaneli() {
        KafeZListesi l;
        for (int i = 1; i <= 50; ++i)
            l.items.append(KafeZOzeti{.id = i});
        // toplam is the number of closings in all, items only those loaded so far; the more button
        // depends on the difference.
        l.toplam = 120;
        KafeZListesiPaneli panel({.liste = l,
                                  .secili = 3,
                                  .sec = [](qint64) {},
                                  .daha =
                                      [] {
                                      }});
        // The pattern wants digits up to the end of the name, so the more button, whose name ends
        // in "daha", is not counted as a row.
        QCOMPARE(
            panel.findChildren<QWidget *>(QRegularExpression(QStringLiteral("^kafe-rapor-z-\\d+$"))).size(),
            50);
        QVERIFY(panel.findChild<QWidget *>(QStringLiteral("kafe-rapor-z-daha")));
        // A closing without a number is listed by its id, as in the detail panel's title.
        QVERIFY(yazilar<KfYazi>(&panel).contains(QStringLiteral("Z #3")));
        // As many loaded as there are in all, which is the border where the button has to go.
        l.toplam = 50;
        KafeZListesiPaneli tam({.liste = l});
        QVERIFY(!tam.findChild<QWidget *>(QStringLiteral("kafe-rapor-z-daha")));
    }

    // A reprint from the reports carries the reprint mark: a payload with its Z number as stored,
    // another payload from the closing's figures.
    void zYenidenBasim() {
        // The payload has its own z_no, so it is used as it is and only the reprint mark is added
        // to it.
        const KafeZDetay yuklu = detay(R"({"kapanis":{"id":7,"z_no":"Z-0007","beklenen_nakit":500,
            "counted_balance":480,"difference_balance":-20,"kapanis":"2025-03-07 23:10:00"},
            "z":{"z_no":"Z-0007","firma":"Tarvix Kafe","tarih":"2025-03-07 23:10:00","kapatan":"Can Kasiyer",
                 "net_satis":4200,"adisyon_adedi":31}})");
        const KafeKapanisSonucu s = kafeRaporZSonucu(yuklu);
        QCOMPARE(s.fis.value("yeniden_basim", false), true);
        const QByteArray b = KasaEscPos::fis(kafeRaporZFisi(yuklu), 32, false);
        // "İ" is the single byte 0x98 in the receipt's encoding. The literal is split because \x
        // takes every hex digit that follows, and the "D" and "E" of "DEN" would be read as part
        // of the number.
        QVERIFY(b.contains(QByteArray("*** YEN\x98"
                                      "DEN BASIM ***")));
        altinaKarsi(okunur(b), QStringLiteral("z_yeniden_basim_32.txt"));
        // This payload has no z_no, so the result carries no receipt data and the receipt is built
        // from the closing's figures, with its number from there.
        const KafeZDetay numarasiz = detay(R"({"kapanis":{"id":8,"z_no":"Z-0008","beklenen_nakit":100,
            "counted_balance":100,"difference_balance":0},"z":{"kasa":"Kafe Kasası"}})");
        QVERIFY(kafeRaporZSonucu(numarasiz).fis.empty());
        const KasaFis f = kafeRaporZFisi(numarasiz);
        QCOMPARE(f.fisNo, QStringLiteral("Z-0008"));
        // The mark must be on this path as well. Here it is still Unicode text, because the
        // receipt has not been turned into printer bytes yet.
        QVERIFY(f.ustSatirlar.contains(QStringLiteral("*** YENİDEN BASIM ***")));
    }
};

} // namespace tst_kafe_rapor

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kafe_rapor::TstKafeRapor)
#include "tst_kafe_rapor.moc"
