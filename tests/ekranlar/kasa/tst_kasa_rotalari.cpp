// The till's routes and its module page, offscreen against the stand-in server.
#include "app/ekranlar/hazirlanan_ekran.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_modul_sayfasi.h"
#include "app/ekranlar/kasa/kasa_rotalari.h"
#include "app/ekranlar/kasa/kasa_satis_ekrani.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "app/ekranlar/kasa/kasa_yetki.h"
#include "app/kit/dpx_dugme.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_rotalari {

namespace {

// Adds a route opener to the signed-in demo session, so the tests go from a path to a widget
// through the same factory call, kasaEkraniUret.
struct DemoOrtami : DemoOturumu {
    QWidget *ac(const QString &rota) {
        // A route the till does not know gives a kurucu that tests false, and ac() turns that into
        // a null widget. The screen is built without a parent, so the caller has to own it; the
        // tests hold it in a unique_ptr.
        const EkranKurucu kurucu = kasaEkraniUret(RotaParcalari::ayristir(rota));
        return kurucu ? kurucu.kur(k(), nullptr) : nullptr;
    }
};

// True only says that reading ended within 5 seconds, not that the page opened. The page may have
// ended up locked, so callers compare durum() afterwards.
bool okundu(KasaModulSayfasi *s) {
    return QTest::qWaitFor([s] { return s->durum() != KasaModulSayfasi::Durum::okunuyor; }, 5000);
}

} // namespace

class TstKasaRotalari : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rotalar_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("baslik"); // "" none; "satış" the embedded sale screen
        QTest::newRow("satış ekranı") << "/kasa-satis"
                                      << "satış";
        // The route is matched exactly: one slash more than "/kasa-satis" already means no screen.
        QTest::newRow("sondaki eğik çizgi") << "/kasa-satis/"
                                            << "";
        QTest::newRow("listede olmayan") << "/kasa-satis/ozel?x=1"
                                         << "";
        // Sharing the leading characters is not enough; the prefix has to end where the path
        // segment ends.
        QTest::newRow("önek değil") << "/kasa-satisx"
                                    << "";
        QTest::newRow("gün sonu") << "/kasa-satis/day-end"
                                  << "Gün sonu";
        QTest::newRow("fiş ayarları") << "/kasa-satis/ayarlar/fis"
                                      << "Kasa fiş ayarları";
        QTest::newRow("istatistik") << "/kasa-satis/yonetici-istatistik"
                                    << "Zelpa Market istatistik";
    }
    void rotalar() {
        QFETCH(QString, rota);
        QFETCH(QString, baslik);
        // Declared before the widget, so the widget is destroyed first, while the session it was
        // built on still exists.
        DemoOrtami o;
        QVERIFY(o.kur(1));
        std::unique_ptr<QWidget> ekran(o.ac(rota));
        if (baslik.isEmpty()) {
            QVERIFY(!ekran);
            return;
        }
        QVERIFY(ekran);
        if (baslik == u"satış") {
            auto *satis = qobject_cast<KasaSatisEkrani *>(ekran.get());
            QVERIFY(satis);
            QVERIFY(!satis->denetleyici()->tamEkran());
            return;
        }
        auto *sayfa = qobject_cast<KasaModulSayfasi *>(ekran.get());
        QVERIFY(sayfa);
        QCOMPARE(sayfa->baslik(), baslik);
        // The page starts out reading, so its state and body can be checked only after this wait.
        QVERIFY(okundu(sayfa));
        QCOMPARE(sayfa->durum(), KasaModulSayfasi::Durum::acik);
        QVERIFY(sayfa->govde());
    }

    // The history's search text, and its return action only for users who may refund or sell;
    // the header's way to the sale screen only for those who may sell.
    void gecmisVeYetki_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("q");
        QTest::addColumn<bool>("satabilir");
        QTest::newRow("sahip q 123") << qint64(1) << "/kasa-satis/history?q=123"
                                     << "123" << true;
        QTest::newRow("sahip q yok") << qint64(1) << "/kasa-satis/history"
                                     << "" << true;
        // User 4 still gets the history page and its search text; just the selling and refunding
        // actions are held back.
        QTest::newRow("kasa yetkisiz") << qint64(4) << "/kasa-satis/history?q=a"
                                       << "a" << false;
    }
    void gecmisVeYetki() {
        QFETCH(qint64, kullanici);
        QFETCH(QString, rota);
        QFETCH(QString, q);
        QFETCH(bool, satabilir);
        DemoOrtami o;
        QVERIFY(o.kur(kullanici));
        std::unique_ptr<QWidget> ekran(o.ac(rota));
        auto *sayfa = qobject_cast<KasaModulSayfasi *>(ekran.get());
        QVERIFY(sayfa);
        QVERIFY(okundu(sayfa));
        auto *gecmis = qobject_cast<KasaGecmisRotaSayfasi *>(sayfa->govde());
        QVERIFY(gecmis);
        // The text comes from the route's query: "?q=123" gives "123", and a route without q gives
        // an empty string.
        QCOMPARE(gecmis->q(), q);
        auto *dugme = sayfa->findChild<DpxDugme *>(QStringLiteral("kasa-sayfa-satis-ekrani"));
        // The button has to exist for every user, also when it is not offered. The next check uses
        // isHidden() because the page itself is never shown, and isVisible() would be false for
        // everyone.
        QVERIFY(dugme);
        // The server's rights arrive after the page is built; the header follows them.
        QTRY_COMPARE(!dugme->isHidden(), satabilir);
        QTRY_COMPARE(gecmis->iadeEylemiVar(), satabilir);
    }

    // A locked session shows only the cover; unlocking clears the flag in the file.
    void kilit() {
        DemoOrtami o;
        QVERIFY(o.kur(1));
        KasaYerel &yerel = kasaYerelProvider(o.k());
        // The company and user of the session name the record that the page will read, so the flag
        // is written under the same pair.
        const KasaOturum oturum = kasaOturumProvider(o.k()).deger();
        KasaOturumVerisi veri;
        veri.kilitli = true;
        // The write has to be finished before the page is built, or the page could read the
        // session as unlocked.
        bekle(yerel.oturumYaz(oturum.firma, oturum.kullanici, veri));

        std::unique_ptr<QWidget> ekran(o.ac(QStringLiteral("/kasa-satis/day-end")));
        auto *sayfa = qobject_cast<KasaModulSayfasi *>(ekran.get());
        QVERIFY(sayfa);
        QVERIFY(okundu(sayfa));
        QCOMPARE(sayfa->durum(), KasaModulSayfasi::Durum::kilitli);
        QVERIFY(!sayfa->govde()); // no back-office view behind the cover
        QVERIFY(sayfa->findChild<QWidget *>(QStringLiteral("kasa-sayfa-kilit")));

        // Called directly in place of a PIN entry. The state and the body change within the call,
        // which is why the two checks below do not wait.
        sayfa->kilitAcildi();
        QCOMPARE(sayfa->durum(), KasaModulSayfasi::Durum::acik);
        QVERIFY(qobject_cast<KasaGunSonuSayfasi *>(sayfa->govde()));
        QVERIFY(!bekle(yerel.oturumOku(oturum.firma, oturum.kullanici)).kilitli);
    }
};

} // namespace tst_kasa_rotalari

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here as well.
QTEST_MAIN(tst_kasa_rotalari::TstKasaRotalari)
#include "tst_kasa_rotalari.moc"
