/*
 * Runs the real history client against the demo server and checks paging, filters, access rights
 * and receipt details. Each test builds its own environment, logs in as one demo user through
 * kur(), and then asks for pages or single receipts, blocking until the answer is in. The expected
 * counts rest on the server's built-in history of 45 receipts, so a change to that data means
 * changing them here. Dates are given as days from the test's day, and the server's clock is
 * pinned to the same day, which keeps the results the same whenever the tests run.
 */
#include "app/core/tr_bicim.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/kasa/gecmis/kasa_gecmis_istemci.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_gecmis_demo {

namespace {

const QString kSahip = QStringLiteral("Demo Kullanıcı");
// The cashier name that user 2's receipts carry. The tests on one user's receipts compare each
// returned row with it.
const QString kKasiyer = QStringLiteral("Kasa Personeli");

// The stand-in's history, read through the till client as one of its demo users.
// Its clock stands at noon of the test's day, which the rows below name.
struct GecmisDemoOrtami : DemoOturumu {
    // The clock settings go in through the base constructor, so they are in place before kur()
    // starts the server. At a fixed noon, "today" can't change while a test runs.
    GecmisDemoOrtami() : DemoOturumu(ogleAyarlari()) {}

    // Null until kur() has succeeded, so sayfa() and hata() may only be called after it. The
    // client belongs to the session's provider and is not deleted here.
    KasaIstemci *istemci = nullptr;

    bool kur(qint64 kullanici) {
        if (!DemoOturumu::kur(kullanici))
            return false;
        istemci = &kasaIstemciProvider(*oturum);
        return true;
    }
    // Waits for the answer and lets a server error out as an exception, which fails the test.
    // Where a refusal is expected, hata() is the one to use.
    KasaGecmisSayfasi sayfa(const KasaGecmisSorgusu &sorgu) {
        return bekle(KasaGecmisIstemci(istemci->aktarim()).gecmis(sorgu));
    }
    // Turns the expected failure into a value, so that a test can look at its code. Callers check
    // that there is one before reading it.
    std::optional<KsHata> hata(const KasaGecmisSorgusu &sorgu) {
        return istisna<KsHata>(bekle(hatasi(KasaGecmisIstemci(istemci->aktarim()).gecmis(sorgu))));
    }
};

// The day "fark" days from the test's day, negative for the past. The text has the form the
// history uses for its dates, so it can be compared with the first ten characters of a row's time.
QString gun(int fark) {
    return crGun(DemoOturumu::testGunu().addDays(fark));
}

} // namespace

class TstKasaGecmisDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The demo history ends today, newest first, 20 a page.
    void tumGecmis() {
        GecmisDemoOrtami o;
        QVERIFY(o.kur(1));
        const KasaGecmisSayfasi ilk = o.sayfa({});
        // 45 receipts at 20 a page make two full pages and a third with 5, which is what page 3
        // shows below.
        QCOMPARE(ilk.toplam, qint64(45));
        QCOMPARE(ilk.sayfaSayisi, qint64(3));
        QCOMPARE(ilk.satirlar.size(), 20);
        QCOMPARE(ilk.kapsam, QStringLiteral("tum"));
        // Written in the same format as the rows' times. With year first and fixed widths,
        // comparing the texts orders them by time.
        const QString simdi = demo::demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QVERIFY(ilk.satirlar[0].tarih.startsWith(gun(0)));
        for (qsizetype i = 0; i < ilk.satirlar.size(); ++i) {
            QVERIFY2(ilk.satirlar[i].tarih <= simdi, qPrintable(ilk.satirlar[i].tarih));
            if (i > 0)
                QVERIFY(ilk.satirlar[i - 1].tarih >= ilk.satirlar[i].tarih);
        }
        const KasaGecmisSayfasi son = o.sayfa({.sayfa = 3});
        QCOMPARE(son.sayfa, qint64(3));
        QCOMPARE(son.satirlar.size(), 5);
        // The oldest receipt is 29 days back, so the history covers 30 days with today included.
        QVERIFY(son.satirlar.last().tarih.startsWith(gun(-29)));
        // A page past the end is an empty list, not an error, and a page number below the first is
        // answered with page 1.
        QVERIFY(o.sayfa({.sayfa = 4}).satirlar.isEmpty());
        QCOMPARE(o.sayfa({.sayfa = -2}).sayfa, qint64(1));
    }

    void suzgecler_data() {
        QTest::addColumn<QString>("ilk");
        QTest::addColumn<QString>("son");
        QTest::addColumn<QString>("arama");
        QTest::addColumn<QString>("fisNo");
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<int>("adet");
        QTest::newRow("dün") << gun(-1) << gun(-1) << ""
                             << "" << qint64(0) << "" << 4;
        QTest::newRow("bugün") << gun(0) << gun(0) << ""
                               << "" << qint64(0) << "" << 7;
        // Both ends of the range count: from six days ago to today is seven days.
        QTest::newRow("son 7 gün") << gun(-6) << gun(0) << ""
                                   << "" << qint64(0) << "" << 20;
        QTest::newRow("arama harf büyüklüğüne bakmaz") << ""
                                                       << ""
                                                       << "i-0000"
                                                       << "" << qint64(0) << "" << 4;
        QTest::newRow("arama parçası") << ""
                                       << ""
                                       << "S-00004"
                                       << "" << qint64(0) << "" << 5;
        // The number must match as a whole, but case and outer spaces don't matter. The part
        // "S-00004" finds five receipts as a search and none as a receipt number.
        QTest::newRow("fiş no tam eşleşir") << ""
                                            << ""
                                            << ""
                                            << " s-000045 " << qint64(0) << "" << 1;
        QTest::newRow("fiş no parçası bulmaz") << ""
                                               << ""
                                               << ""
                                               << "S-00004" << qint64(0) << "" << 0;
        QTest::newRow("iadeler") << ""
                                 << ""
                                 << ""
                                 << "" << qint64(0) << "iade" << 4;
        // "REFUND" is accepted as another word for "iade", in capitals too, and finds the same 4.
        // With the 41 sales they make up the full 45.
        QTest::newRow("refund da iade") << ""
                                        << ""
                                        << ""
                                        << "" << qint64(0) << "REFUND" << 4;
        QTest::newRow("satışlar") << ""
                                  << ""
                                  << ""
                                  << "" << qint64(0) << "satis" << 41;
        // An unknown kind matches nothing. It is not dropped, which would have brought back all
        // 45.
        QTest::newRow("bilinmeyen tür") << ""
                                        << ""
                                        << ""
                                        << "" << qint64(0) << "fatura" << 0;
        QTest::newRow("bugünün iadeleri") << gun(0) << gun(0) << ""
                                          << "" << qint64(0) << "iade" << 1;
    }
    void suzgecler() {
        QFETCH(QString, ilk);
        QFETCH(QString, son);
        QFETCH(QString, arama);
        QFETCH(QString, fisNo);
        QFETCH(qint64, kullanici);
        QFETCH(QString, tur);
        QFETCH(int, adet);
        GecmisDemoOrtami o;
        QVERIFY(o.kur(1));
        const KasaGecmisSayfasi p = o.sayfa({.ilkGun = ilk,
                                             .sonGun = son,
                                             .arama = arama,
                                             .fisNo = fisNo,
                                             .kullanici = kullanici,
                                             .tur = tur});
        QCOMPARE(p.toplam, qint64(adet));
        // Only the first page is looked at, so at most 20 rows are checked one by one; the total
        // above covers the rest.
        for (const KasaGecmisSatiri &s : p.satirlar) {
            if (!ilk.isEmpty())
                QVERIFY(s.tarih.left(10) >= ilk && s.tarih.left(10) <= son);
            if (tur == QLatin1String("iade"))
                QVERIFY(s.iadeMi());
        }
    }

    // With the reports right one user's receipts can be picked.
    void kullaniciSuzgeci() {
        GecmisDemoOrtami o;
        QVERIFY(o.kur(1));
        const KasaGecmisSayfasi p = o.sayfa({.kullanici = 2, .sayfa = 1});
        // Both bounds are needed: 45 would mean that the filter was ignored, and with 0 the loop
        // below would pass without checking a row.
        QVERIFY(p.toplam > 0 && p.toplam < 45);
        for (const KasaGecmisSatiri &s : p.satirlar)
            QCOMPARE(s.kasiyer, kKasiyer);
    }

    // Without the reports right the server lists only the user's own receipts of the last 48
    // hours, whatever the query asks, and hides the others' details.
    void kendiFisleri() {
        GecmisDemoOrtami o;
        QVERIFY(o.kur(2));
        // User 2 asks for the receipts of user 1. The server answers with the user's own ones
        // instead of an error, and "kapsam" tells that the list was narrowed.
        const KasaGecmisSayfasi p = o.sayfa({.kullanici = 1});
        QCOMPARE(p.kapsam, QStringLiteral("kendi"));
        QVERIFY(p.toplam > 0);
        // Counted back from the server's pinned clock, not the machine's: with noon as now, the
        // limit is noon two days earlier.
        const QString sinir =
            demo::demoSimdi().addSecs(-48 * 3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        for (const KasaGecmisSatiri &s : p.satirlar) {
            QCOMPARE(s.kasiyer, kKasiyer);
            QVERIFY(s.tarih >= sinir);
        }
        const KasaFisDetayi kendi =
            bekle(KasaGecmisIstemci(o.istemci->aktarim()).fisDetay(p.satirlar[0].satisId));
        QCOMPARE(kendi.satir.satisId, p.satirlar[0].satisId);
        // Someone else's receipt is answered as not found rather than forbidden, so the answer
        // doesn't give away that it exists.
        const std::optional<KsHata> baskasi =
            istisna<KsHata>(bekle(hatasi(KasaGecmisIstemci(o.istemci->aktarim()).fisDetay(42))));
        QVERIFY(baskasi);
        QCOMPARE(baskasi->kod(), std::optional<int>(404));
    }

    void reddedilenler_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<QString>("ilk");
        QTest::addColumn<int>("durum");
        QTest::newRow("kasa hakkı yok") << qint64(4) << "" << 403;
        // Well formed, but February has no 30th. The server has to check the calendar, not just
        // the pattern, and refuse instead of ignoring the filter.
        QTest::newRow("geçersiz tarih") << qint64(1) << "2026-02-30" << 422;
    }
    void reddedilenler() {
        QFETCH(qint64, kullanici);
        QFETCH(QString, ilk);
        QFETCH(int, durum);
        GecmisDemoOrtami o;
        QVERIFY(o.kur(kullanici));
        const std::optional<KsHata> h = o.hata({.ilkGun = ilk});
        QVERIFY(h);
        QCOMPARE(h->kod(), std::optional<int>(durum));
    }

    // A receipt in full: what each line may still return, the payments, and the server's receipt
    // object only when one was kept.
    void detay() {
        GecmisDemoOrtami o;
        QVERIFY(o.kur(1));
        const KasaGecmisSayfasi iadeler = o.sayfa({.tur = "iade"});
        QCOMPARE(iadeler.satirlar.size(), 4);
        bool kaynakBulundu = false;
        for (const KasaGecmisSatiri &iade : iadeler.satirlar) {
            const KasaFisDetayi d = bekle(KasaGecmisIstemci(o.istemci->aktarim()).fisDetay(iade.satisId));
            QVERIFY(d.satir.iadeMi());
            QVERIFY(!d.satirlar.isEmpty());
            for (const KasaFisSatiri &s : d.satirlar)
                QCOMPARE(s.iadeEdilebilir, 0.0);
            // The note names the sale it returned from; that sale's first line is spent.
            const QString kaynakNo = d.not_.section(QLatin1Char(' '), -1);
            const KasaGecmisSayfasi kaynak = o.sayfa({.fisNo = kaynakNo});
            QCOMPARE(kaynak.satirlar.size(), 1);
            const KasaFisDetayi k =
                bekle(KasaGecmisIstemci(o.istemci->aktarim()).fisDetay(kaynak.satirlar[0].satisId));
            QVERIFY(k.satirlar[0].iadeEdilen > 0);
            // Rounded to three decimals, as subtracting doubles leaves a trace: 0.3 - 0.1 gives
            // 0.19999999999999998, which has to count as 0.2.
            QCOMPARE(k.satirlar[0].iadeEdilebilir,
                     ksYuvarla(k.satirlar[0].miktar - k.satirlar[0].iadeEdilen, 3));
            QVERIFY(!k.satirlar[0].tabanBirim.isEmpty());
            kaynakBulundu = true;
        }
        QVERIFY(kaynakBulundu);

        bool elleVar = false;
        // Walks all three pages, so the checks on payments and lines cover the whole history,
        // returns included.
        for (int sayfa = 1; sayfa <= 3; ++sayfa)
            for (const KasaGecmisSatiri &s : o.sayfa({.sayfa = sayfa}).satirlar) {
                const KasaFisDetayi d = bekle(KasaGecmisIstemci(o.istemci->aktarim()).fisDetay(s.satisId));
                // No receipt in the demo history has a stored receipt object, so this part must
                // come back empty and not made up from the lines.
                QVERIFY(d.fis.empty());
                QVERIFY(!d.odemeler.isEmpty());
                double odenen = 0;
                for (const KasaOdeme &p : d.odemeler)
                    odenen += p.tutar;
                // The payments have to add up to the receipt's total. The sum is rounded first,
                // since adding doubles such as 0.1 and 0.2 drifts off the exact amount.
                QCOMPARE(ksYuvarla(odenen), d.satir.toplam);
                for (const KasaFisSatiri &l : d.satirlar)
                    if (l.elle) {
                        elleVar = true;
                        QVERIFY(l.iadeEdilebilirTutar);
                    }
            }
        // Makes sure that the history held at least one such line; otherwise the check inside the
        // loop would never have run and the test would pass for nothing.
        QVERIFY(elleVar);
    }
};

} // namespace tst_kasa_gecmis_demo

#include "tests/destek/test_kaydi.h"
// No widgets are involved, so an application object without a GUI is enough to run the event loop
// that the waits need.
QTEST_GUILESS_MAIN(tst_kasa_gecmis_demo::TstKasaGecmisDemo)
#include "tst_kasa_gecmis_demo.moc"
