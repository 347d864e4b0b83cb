// The order-check client against the stand-in: an order in each state found by its label, a label
// on two orders, the packing station's finished order seen as packed, the late-cancellation list
// with its ceiling and scope, and the back-on-shelf mark once per order under the edit right.
#include "app/ekranlar/siparis_kontrol/siparis_kontrol_istemci.h"
#include "app/ekranlar/siparis_kontrol/sk_hata.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_siparis_kontrol_demo {

class TstSiparisKontrolDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ara_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("karar");
        QTest::addColumn<bool>("paketlenmisIptal");
        // The code is sent in lower case and must still find its order.
        QTest::newRow("yeni") << "tye7330012458821"
                              << "gecerli" << false;
        QTest::newRow("iptal") << "N11YK208834551"
                               << "iptal" << false;
        QTest::newRow("iade") << "AR6119044"
                              << "iade" << false;
        QTest::newRow("kargoda") << "TYE7330012470032"
                                 << "kargoda" << false;
        // A delivered order gives the same decision as one still on its way.
        QTest::newRow("teslim") << "HJ4417701188"
                                << "kargoda" << false;
        // The decision is the same as for a plain cancellation; only the flag tells that the goods
        // were already packed.
        QTest::newRow("paketlendikten sonra iptal") << "TY10465577"
                                                    << "iptal" << true;
        QTest::newRow("bilinmiyor") << "N11YK209901774"
                                    << "bilinmiyor" << false;
        QTest::newRow("çoklu") << "COKLU-001"
                               << "coklu" << false;
        // A code with no match is an ordinary result with its own decision, not an exception, and
        // differs from "bilinmiyor".
        QTest::newRow("yok") << "YOK-1"
                             << "bulunamadi" << false;
    }
    void ara() {
        QFETCH(QString, kod);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur());
        SiparisKontrolIstemci istemci(*d.auth->client);
        const SkSonuc s = bekle(istemci.ara(kod, QStringLiteral("1")));
        // QTEST compares with the data column of the given name, which is why only kod is fetched
        // above.
        QTEST(sk_karar::ad(s.karar), "karar");
        QTEST(s.paketlenmisIptal, "paketlenmisIptal");
    }

    void iptallerVeRafaDondu() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur());
        SiparisKontrolIstemci istemci(*d.auth->client);
        const SkIptalSayfasi p = bekle(istemci.iptaller({}));
        QVERIFY(p.kesildi);
        QCOMPARE(p.kesilenKanallar, QStringList{QStringLiteral("Trendyol")});
        QCOMPARE(p.tavan, qint64(20));
        QCOMPARE(p.kapsamDisi.size(), 1);
        QCOMPARE(p.kapsamDisi.front().ad, QStringLiteral("PTT AVM"));
        QVERIFY(p.sunucuSayfali);
        QVERIFY(p.paketlenmis > 0);
        QVERIFY(p.iptaller.front().paketlendi); // packed first
        // The channel reported as out of scope must not appear among the rows either.
        for (const SkIptalSatiri &r : p.iptaller)
            QVERIFY(r.pazaryeri != u"pttavm");

        // Only packed rows, on the computer's pages while searching.
        SkIptalSorgusu paketli = SkIptalSorgusu{}.kopya({.sadecePaketli = true}, 1);
        const SkIptalSayfasi pp = bekle(istemci.iptaller(paketli));
        QCOMPARE(pp.filtreToplam, p.paketlenmis);
        const SkIptalSayfasi arama = bekle(istemci.iptaller(paketli.kopya({.q = QStringLiteral("ayşe")}, 1)));
        // The size is compared with the packed total from the query without a search text: while
        // searching, the answer carries the whole filtered list instead of one page.
        QCOMPARE(arama.iptaller.size(), int(pp.filtreToplam));

        // Taking the first row relies on the checks above: the packed count is over 0 and equals
        // this query's total.
        const SkIptalSatiri hedef = pp.iptaller.front();
        QVERIFY(!bekle(istemci.rafaDondu(hedef.pazaryeri, hedef.siparisNo)).tekrar);
        // A second press after a lost answer settles it without a second mark.
        QVERIFY(bekle(istemci.rafaDondu(hedef.pazaryeri, hedef.siparisNo)).tekrar);
        // Two presses lower the packed total by exactly one, so the repeated mark changed nothing.
        const SkIptalSayfasi sonra = bekle(istemci.iptaller(paketli));
        QCOMPARE(sonra.filtreToplam, pp.filtreToplam - 1);
        // The order leaves the packed list but stays among the cancellations, now marked as back
        // on the shelf. The flag keeps the loop from passing when the search brings no such row.
        bool bulundu = false;
        for (const SkIptalSatiri &r :
             bekle(istemci.iptaller(SkIptalSorgusu{}.kopya({.q = hedef.siparisNo}, 1))).iptaller)
            if (r.siparisNo == hedef.siparisNo) {
                bulundu = true;
                QVERIFY(!r.paketlendi);
                QVERIFY(r.rafaDondu);
            }
        QVERIFY(bulundu);

        const std::optional<SkHata> yok =
            istisna<SkHata>(bekle(hatasi(istemci.rafaDondu(QStringLiteral("n11"), QStringLiteral("YOK")))));
        QVERIFY(yok);
        QCOMPARE(yok->kod(), std::optional<int>(404));
    }

    void yetki() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(11)); // may look, may not mark
        SiparisKontrolIstemci istemci(*d.auth->client);
        QCOMPARE(bekle(istemci.ara(QStringLiteral("TY10465577"), {})).karar, SkKarar::iptal);
        // The search above has just found this same order, so the refusal comes from the missing
        // right and not from an unknown number.
        const std::optional<SkHata> h = istisna<SkHata>(
            bekle(hatasi(istemci.rafaDondu(QStringLiteral("trendyol"), QStringLiteral("TY10465577")))));
        QVERIFY(h);
        QCOMPARE(h->kind(), ApiErrorKind::forbidden);
        // A refusal is a definite answer: it must not be reported as uncertain, as a lost answer
        // would be.
        QVERIFY(!h->belirsiz());
    }
};

} // namespace tst_siparis_kontrol_demo

#include "tests/destek/test_kaydi.h"
// Runs without a GUI application, so no test in this class may create a widget.
QTEST_GUILESS_MAIN(tst_siparis_kontrol_demo::TstSiparisKontrolDemo)
#include "tst_siparis_kontrol_demo.moc"
