// The order screens' formats and rules without a window: money, counts, dates, the page window,
// the status badge, the profit rows and the address, the re-shipment helpers.
#include "app/ekranlar/eticaret/site_siparis_bicim.h"
#include "app/ekranlar/eticaret/site_siparis_islem.h"
#include "app/ekranlar/eticaret/site_siparis_liste.h"
#include "app/ekranlar/eticaret/site_siparis_panel.h"
#include "app/ekranlar/eticaret/site_siparis_yg.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

#include <ctime>

using namespace tarvix;

namespace tst_eticaret_parcalar {

// A slot ending in _data fills a table, and Qt Test then runs the slot of the same name once per
// row; the other slots run once. The class has no fields, so no slot depends on another having
// run. The one process-wide setting touched is TZ, which destekTarihYerelSaat puts back.
class TstEticaretParcalar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void para_data() {
        QTest::addColumn<double>("tutar");
        QTest::addColumn<QString>("para");
        QTest::addColumn<QString>("tl");
        // Both texts come from one amount: ssPara puts ₺ after the number, ssTl before it, and a
        // minus goes in front of everything, the ₺ included.
        QTest::newRow("binlik") << 1234.5 << "1.234,50 ₺"
                                << "₺1.234,50";
        QTest::newRow("eksi") << -12.0 << "-12,00 ₺"
                              << "-₺12,00";
        QTest::newRow("sıfır") << 0.0 << "0,00 ₺"
                               << "₺0,00";
        // This row and the next pin where the sign comes from. -0.0 is not below zero, so it shows
        // no minus; -0.004 is, and keeps its minus although its digits round to 0,00.
        QTest::newRow("eksi sıfır") << -0.0 << "0,00 ₺"
                                    << "₺0,00";
        QTest::newRow("sıfıra yuvarlanan eksi") << -0.004 << "-0,00 ₺"
                                                << "-₺0,00";
        QTest::newRow("milyon") << 1234567.891 << "1.234.567,89 ₺"
                                << "₺1.234.567,89";
    }
    void para() {
        QFETCH(double, tutar);
        QFETCH(QString, para);
        QFETCH(QString, tl);
        QCOMPARE(ssPara(tutar), para);
        QCOMPARE(ssTl(tutar), tl);
    }

    void bicimler() {
        QCOMPARE(ssSayi(12345), QStringLiteral("12.345"));
        QCOMPARE(ssSayi(999), QStringLiteral("999"));
        QCOMPARE(ssTarih(QStringLiteral("2025-03-05 14:07:00")), QStringLiteral("05.03.2025 14:07"));
        // ssTarih only rearranges the text: the Z does not shift the hour, so 14:07 is expected in
        // whatever zone the test runs. destekTarih differs here and converts.
        QCOMPARE(ssTarih(QStringLiteral("2025-03-05T14:07:00Z")), QStringLiteral("05.03.2025 14:07"));
        // Text that is no date comes back unchanged, so the user still sees what the server sent;
        // only an empty one becomes a dash.
        QCOMPARE(ssTarih(QStringLiteral("dün")), QStringLiteral("dün"));
        QCOMPARE(ssTarih(QString()), QStringLiteral("-"));
        QCOMPARE(destekTarih(QStringLiteral("2025-03-05 14:07:00")), QStringLiteral("05.03.2025 14:07"));
        QCOMPARE(destekTarih(QStringLiteral("x")), QStringLiteral("x"));
        // A rate with a fraction gets two decimals, a whole one none.
        QCOMPARE(ssOran(2.5), QStringLiteral("2,50"));
        QCOMPARE(ssOran(18), QStringLiteral("18"));
        QCOMPARE(ssYgBedelMetni(12.5), QStringLiteral("12,50"));
        // An absent price gives an empty text, which keeps it apart from a price of 0.
        QCOMPARE(ssYgBedelMetni(std::nullopt), QString());
    }

    // The order panel's times with a zone show on the computer's clock, as those without one do.
    void destekTarihYerelSaat() {
        // qgetenv gives an empty array for an unset variable, which is why the restore below
        // chooses between unsetting and writing back.
        const QByteArray eski = qgetenv("TZ");
        // POSIX counts the offset westwards, so -3 means three hours ahead of UTC. The zone is
        // spelled out in full, so no time zone database is needed and no summer time applies.
        qputenv("TZ", "<+03>-3");
        // The C library keeps the zone it has read; without this call it could go on using the old
        // one after the variable changed.
        tzset();
        QCOMPARE(destekTarih(QStringLiteral("2025-03-05T11:07:00Z")), QStringLiteral("05.03.2025 14:07"));
        // 23:30 at +01:00 is 22:30 UTC, thus 01:30 on the next day at +3. The case crosses
        // midnight so that the date has to move along with the hour.
        QCOMPARE(destekTarih(QStringLiteral("2025-03-05 23:30:00+01:00")),
                 QStringLiteral("06.03.2025 01:30"));
        QCOMPARE(destekTarih(QStringLiteral("2025-03-05 14:07:00")), QStringLiteral("05.03.2025 14:07"));
        if (eski.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", eski);
        tzset();
    }

    void sayfaPenceresi_data() {
        QTest::addColumn<int>("sayfa");
        QTest::addColumn<int>("son");
        QTest::addColumn<QString>("dugmeler");
        // The window is the current page with two on each side, 3 to 7, plus the first and last
        // page. A gap is drawn even where it hides a single page, here 2 and 8.
        QTest::newRow("9 sayfanın 5'i") << 5 << 9 << "1 … 3 4 5 6 7 … 9";
        QTest::newRow("9 sayfanın 1'i") << 1 << 9 << "1 2 3 … 9";
        // The window around 2 already reaches both ends, so no gap appears and neither 1 nor 4 is
        // repeated.
        QTest::newRow("4 sayfanın 2'si") << 2 << 4 << "1 2 3 4";
        QTest::newRow("tek sayfa") << 1 << 1 << "1";
    }
    void sayfaPenceresi() {
        QFETCH(int, sayfa);
        QFETCH(int, son);
        QFETCH(QString, dugmeler);
        QStringList l;
        // An element without a value marks a gap; it is turned into … so that a whole row can be
        // compared as one text.
        for (const auto &s : ssSayfaPenceresi(sayfa, son))
            l << (s ? QString::number(*s) : QStringLiteral("…"));
        QCOMPARE(l.join(u' '), dugmeler);
    }

    void durumRozeti_data() {
        QTest::addColumn<QString>("sekme");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<bool>("iptal");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QString>("renk");
        // The cancelled flag beats both the tab and the state name, and brings its own colour.
        QTest::newRow("iptal her şeyin önünde") << "kargoda"
                                                << "Kargoya Verildi" << true << "İptal"
                                                << "#dc2626";
        // With an empty name the tab's own label is used. The next row gives a name, which
        // replaces the label but leaves the tab's colour as it is.
        QTest::newRow("kargoda boş ad") << "kargoda"
                                        << "" << false << "Kargoda"
                                        << "#0891b2";
        QTest::newRow("kargoda adıyla") << "kargoda"
                                        << "Yolda" << false << "Yolda"
                                        << "#0891b2";
        QTest::newRow("iade") << "iade"
                              << "" << false << "İade"
                              << "#dc2626";
        // An unknown tab without a name still yields a badge: a dash in grey.
        QTest::newRow("bilinmeyen") << "x"
                                    << "" << false << "—"
                                    << "#64748b";
    }
    void durumRozeti() {
        QFETCH(QString, sekme);
        QFETCH(QString, ad);
        QFETCH(bool, iptal);
        QFETCH(QString, etiket);
        QFETCH(QString, renk);
        const SsRozet r = ssDurumRozeti(sekme, ad, iptal);
        QCOMPARE(r.etiket, etiket);
        QCOMPARE(r.renk.name(), renk);
    }

    // The profit block's rows for the cases that change them.
    void karSatirlari_data() {
        QTest::addColumn<QByteArray>("kar");
        QTest::addColumn<QStringList>("satirlar");
        // An absent cost shows as a dash, not as zero. The flag is accepted as the number 1 here
        // and as true in karNotlari. The margin has one decimal: 12.34 becomes 12,3.
        QTest::newRow("oran tanımsız, kdv yok")
            << QByteArray(R"({"komisyon_tanimsiz":1,"net_kar":-5,"kar_marji":12.34})")
            << QStringList{"Ürün maliyeti=—", "POS komisyonu · oran tanımsız=—", "Kargo gideri=—",
                           "Net kâr=-₺5,00 · %12,3"};
        // With bilinir 0 the VAT difference of 3 is not shown; the row asks for the cost instead.
        // The commission rate takes two decimals, and an absent margin reads as 0,0.
        QTest::newRow("maliyet bilinmiyor")
            << QByteArray(
                   R"({"maliyet":10,"komisyon":2,"komisyon_oran":2.5,"kdv_farki":3,"bilinir":0,"net_kar":1})")
            << QStringList{"Ürün maliyeti=-₺10,00", "POS komisyonu · %2,50=-₺2,00", "Kargo gideri=—",
                           "KDV mahsubu / Stopaj=maliyet girilince", "Net kâr=₺1,00 · %0,0"};
        // A negative VAT difference is a credit: -40 changes the label to Devreden and shows as
        // +₺40,00. A missing commission without the undefined flag is ₺0,00, whereas a missing
        // cost stays a dash. Each re-shipment amount has its own row.
        QTest::newRow("devreden kdv, stopaj, yeniden gönderim")
            << QByteArray(
                   R"({"bilinir":1,"kdv_farki":-40,"stopaj":3,"stopaj_oran":1,"yg_adet":2,"yg_kargo":50,
                              "yg_maliyet":20,"kargo_gider":30,"kargo_gider_kaynak":"elle"})")
            << QStringList{"Ürün maliyeti=—",
                           "POS komisyonu=₺0,00",
                           "Kargo gideri · elle=-₺30,00",
                           "Yeniden gönderim kargosu · 2 gönderim=-₺50,00",
                           "Yeniden gönderilen ürün maliyeti=-₺20,00",
                           "Devreden KDV · mahsup=+₺40,00",
                           "Stopaj · %1=-₺3,00",
                           "Net kâr=₺0,00 · %0,0"};
        // Zero falls on the payable side, as only a difference below zero is carried over. The
        // minus belongs to the row and not to the amount, hence -₺0,00 where ssTl(0) gives ₺0,00.
        QTest::newRow("ödenecek kdv sıfır")
            << QByteArray(R"({"bilinir":1,"kdv_farki":0})")
            << QStringList{"Ürün maliyeti=—", "POS komisyonu=₺0,00", "Kargo gideri=—",
                           "Ödenecek KDV · mahsup=-₺0,00", "Net kâr=₺0,00 · %0,0"};
    }
    void karSatirlari() {
        QFETCH(QByteArray, kar);
        QFETCH(QStringList, satirlar);
        const SsKar k = SsKar::oku(Json::parse(kar.toStdString()));
        // Label and value are joined and the whole list compared, so a missing, extra or misplaced
        // row fails as well as a wrong amount.
        QStringList l;
        for (const SsKarSatiri &s : ssKarSatirlari(k))
            l << s.etiket + u'=' + s.deger;
        QCOMPARE(l, satirlar);
    }
    void karNotlari() {
        const SsKar k = SsKar::oku(Json::parse(R"({"maliyeti_olmayan":2,"komisyon_tanimsiz":true})"));
        QCOMPARE(ssKarNotlari(k).size(), 2);
        // The missing cost note comes before the commission one. Only its beginning is compared,
        // which leaves the rest of the sentence free to change.
        QVERIFY(ssKarNotlari(k)[0].startsWith(QStringLiteral("2 ürünün maliyeti")));
        // Net profit is the last row, and a loss turns it red.
        QCOMPARE(ssKarSatirlari(SsKar::oku(Json::parse(R"({"net_kar":-1})"))).last().renk.name(),
                 QStringLiteral("#dc2626"));
    }

    void adres() {
        SsDetay d;
        // An empty detail gives an empty text, with no stray line break or slash.
        QCOMPARE(ssAdres(d), QString());
        d.adres = QStringLiteral("Gül Sk. 4");
        // The city is read from the order's list row, while street and district belong to the
        // detail. Without a district the city stands alone on its line; with one they are joined
        // by a slash.
        d.satir.sehir = QStringLiteral("İzmir");
        QCOMPARE(ssAdres(d), QStringLiteral("Gül Sk. 4\nİzmir"));
        d.ilce = QStringLiteral("Konak");
        QCOMPARE(ssAdres(d), QStringLiteral("Gül Sk. 4\nKonak / İzmir"));
    }

    void yenidenGonderim() {
        QCOMPARE(ssYgSonrakiDurum(QStringLiteral("hazirlaniyor")), QStringLiteral("kargoda"));
        QCOMPARE(ssYgSonrakiDurum(QStringLiteral("kargoda")), QStringLiteral("teslim"));
        // Delivered is the end of the chain and returns itself, whereas a cancelled re-shipment
        // starts again from preparation.
        QCOMPARE(ssYgSonrakiDurum(QStringLiteral("teslim")), QStringLiteral("teslim"));
        QCOMPARE(ssYgSonrakiDurum(QStringLiteral("iptal")), QStringLiteral("hazirlaniyor"));
        SsYenidenGonderim y;
        // Without a carrier the text says so; once the fields are set, carrier, price and method
        // are joined in that order.
        QCOMPARE(ssYgBilgi(y), QStringLiteral("kargo seçilmedi"));
        y.firma = QStringLiteral("Aras");
        y.kargoBedeli = 12.5;
        y.yontem = QStringLiteral("elle");
        QCOMPARE(ssYgBilgi(y), QStringLiteral("Aras · ₺12,50 · elle"));
    }

    // The questions of the action cards.
    void sorular() {
        SsIslem i;
        i.durumlar = {{3, QStringLiteral("Kargoda")}};
        i.kalemDurumlari = {{QStringLiteral("iade"), QStringLiteral("İade Edildi")}};
        // The state is passed by its id, 3, and its label is looked up in i.durumlar. With the
        // three notification flags off, the question still says that nothing is sent.
        auto s = SsIslemBolumu::durumSorusu(i, 3, false, false, false, true);
        QCOMPARE(s.baslik, QStringLiteral("Sipariş durumu \"Kargoda\" olsun mu?"));
        QCOMPARE(s.maddeler, (QStringList{QStringLiteral("Müşteriye bildirim gönderilmez."),
                                          QStringLiteral("Üye bu siparişi iptal edemez.")}));
        // Only the channels switched on are named: the first and third flags are set, and the
        // sentence lists two.
        s = SsIslemBolumu::durumSorusu(i, 3, true, false, true, false);
        QCOMPARE(s.maddeler[0], QStringLiteral("Müşteriye SMS, site içi bildirim gönderilir."));
        // The two absent options add no lines. Choosing the return state adds the warning that it
        // cannot be changed afterwards.
        QCOMPARE(SsIslemBolumu::kalemSorusu(i, QStringLiteral("iade"), std::nullopt, std::nullopt).maddeler,
                 (QStringList{QStringLiteral("Kalem durumu: İade Edildi"),
                              QStringLiteral("İade / iptal edilmiş kalemler başka duruma çevrilmez.")}));
        // An empty state means the state stays as it is, so it gets no line; the 12 passed along
        // adds none either.
        QCOMPARE(SsIslemBolumu::kalemSorusu(i, QString(), true, 12).maddeler,
                 (QStringList{QStringLiteral("Üye bu ürünü iade edemez.")}));
    }

    // The carrier choice filters the page only, and counts as none on a page it does not fit.
    void kargoSuzgeci() {
        SsPanel p;
        // "Aras" is to match three of these five: case is ignored, and so is whatever follows the
        // name. The row without a carrier matches no chosen one.
        for (const char *k : {"Aras Kargo", "aras kargo a.ş.", "MNG", "", "Aras"}) {
            SsPanelSatir s;
            s.kargoBilgi.firma = QString::fromUtf8(k);
            p.satirlar << s;
        }
        QCOMPARE(SsListeKarti::suzulmus(p, QStringLiteral("Aras")).size(), 3);
        QCOMPARE(SsListeKarti::suzulmus(p, QStringLiteral("PTT")).size(),
                 0); // a fixed carrier always applies
        QCOMPARE(SsListeKarti::suzulmus(p, QStringLiteral("Hiç Yok")).size(), 5);
        QCOMPARE(SsListeKarti::suzulmus(p, std::nullopt).size(), 5);
        SsPanelSorgu q;
        p.durumlar = {{QStringLiteral("3"), QStringLiteral("Kargoda")}};
        q.durum = QStringLiteral("9");
        // A state missing from the panel's list is shown by its raw code, so the label is not
        // blank.
        QCOMPARE(SsListeKarti::durumEtiketi(p, q), QStringLiteral("9"));
        q.durum = QStringLiteral("3");
        QCOMPARE(SsListeKarti::durumEtiketi(p, q), QStringLiteral("Kargoda"));
        // With the state cleared, the tab is what gives the label.
        q.durum.clear();
        q.sekme = QStringLiteral("bekleyen");
        QCOMPARE(SsListeKarti::durumEtiketi(p, q), QStringLiteral("Ödeme Bekleyen"));
        // The scheme is matched without regard to case, and a bare number does not count as a
        // link.
        QVERIFY(ssHttpMi(QStringLiteral("HTTPS://a")));
        QVERIFY(!ssHttpMi(QStringLiteral("12345")));
    }
};

} // namespace tst_eticaret_parcalar

#include "tests/destek/test_kaydi.h"
// The class is declared in this .cpp, so the moc output has to be included here, below the class
// it describes.
QTEST_MAIN(tst_eticaret_parcalar::TstEticaretParcalar)
#include "tst_eticaret_parcalar.moc"
