// The incoming list against the stand-in, printing through a private print scheduler: Ctrl+P on
// an invoice fetches its PDF once, keeps it in the user's cache under its version key and sends
// one job to the default queue, even when the key is pressed twice.
#include "app/ekranlar/fatura/fat_belge_deposu.h"
#include "app/ekranlar/fatura/fat_liste_ekrani.h"
#include "app/ekranlar/fatura/fat_liste_tablosu.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/ozel_yazici_sunucusu.h"

#include <QDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_fatura_liste_demo {

class TstFaturaListeDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ctrlPIkiKez() {
        OzelYaziciSunucusu yazicilar;
        const QString hata = yazicilar.baslat();
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QCOMPARE(yazicilar.kuyrukEkle(QStringLiteral("Ofis")), QString());
        // lpadmin -d makes "Ofis" the default destination, which matters because the key presses
        // below name no printer.
        QCOMPARE(yazicilar.yonet(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("Ofis")}),
                 QString());

        DemoOturumu o;
        QVERIFY(o.kur(1));
        // Invoice 42: a copy of a stand-in invoice that the integrator keeps a PDF of.
        Json &liste = o.sunucu.veri().belge(QStringLiteral("fatura/faturalar"));
        Json kopya;
        for (const Json &f : liste)
            if (f.value("kaynak", "") == "INTEGRATION" && f.value("yon", "") == "gelen") {
                kopya = f;
                break;
            }
        // If no incoming integration invoice was found, kopya is still null and the test stops
        // here.
        QVERIFY(kopya.is_object());
        kopya["id"] = 42;
        kopya["no"] = "TST2024000000042";
        liste.push_back(kopya);
        const QString yon = QStringLiteral("gelen");
        const QString no = QStringLiteral("TST2024000000042");
        QWidget pencere;
        pencere.resize(1400, 860);
        // The window owns the screen, and it is declared after the session, so the screen is
        // destroyed before the session it refers to.
        auto *e = new FatListeEkrani(
            *o.oturum,
            FatListeSorgusu::rotadan(
                yon, {{QStringLiteral("donem"), QStringLiteral("tumu")}, {QStringLiteral("fatura_no"), no}}),
            &pencere);
        e->resize(pencere.size());
        pencere.show();
        pencere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&pencere));
        FatListeDenetleyici &d = e->denetleyici();
        QTRY_VERIFY_WITH_TIMEOUT(d.yuklendi(), 10000);
        QCOMPARE(d.satirlar().size(), 1);
        QCOMPARE(d.satirlar().first().id, 42);
        d.odakla(0);
        e->tablo()->setFocus();
        QTest::keyClick(e->tablo(), Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(e->tablo(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(yazicilar.ciktiBekle(QStringLiteral("Ofis"), 1));
        // Half a second for a duplicate job to arrive; without it the count of one could pass too
        // early.
        QTest::qWait(500);
        QCOMPARE(yazicilar.ciktilar(QStringLiteral("Ofis")).size(), 1);
        QVERIFY(yazicilar.ciktilar(QStringLiteral("Ofis")).constFirst().startsWith("%PDF-"));
        QCOMPARE(o.istekler.count(QStringLiteral("GET /api/mobile/faturalar/42/belge")), 1);

        const qint64 firma = o.k().al<AuthNotifier>().state().user->companyId;
        const QString klasor = FatBelgeDeposu().firmaDizini(firma);
        const QString anahtar = FatBelgeDeposu::temizAnahtar(d.satirlar().first().belge.anahtar);
        QVERIFY(!anahtar.isEmpty());
        // The whole listing is compared, so a second file would fail too. With the cleaned key
        // "abc" the expected name is "42-pdf-abc.pdf".
        QCOMPARE(QDir(klasor).entryList(QDir::Files),
                 QStringList{QStringLiteral("42-pdf-") + anahtar + QStringLiteral(".pdf")});
        QVERIFY(klasor.startsWith(QDir(o.gecici.yol()).filePath(QStringLiteral("onbellek"))));
    }
};

} // namespace tst_fatura_liste_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_fatura_liste_demo::TstFaturaListeDemo)
#include "tst_fatura_liste_demo.moc"
