/*
 * Runs the real update service against a demo server started in the same process, one server mode
 * per data row. The kip column selects the mode, the service checks that server, and an offered
 * update is then taken through indirVeKur(). The expected end of each such install is a message
 * caught from GuncellemeHatasi, not an update. Everything is written below a temporary folder, and
 * the key must be read before the service can be built.
 */
#include "app/guncelleme/guncelleme_servisi.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/guncelleme/guncelleme_paketi.h"
#include "tests/destek/program_yolu.h"
#include "tests/destek/bekle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

// The stand-in's update switch against the real service: what "scripts/run" shows by hand.
namespace tst_guncelleme_demo {

class TstGuncellemeDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Only "yok" offers nothing. The optional and the mandatory row expect the same message, so
    // zorunlu changes the offer and not the way this install ends.
    void kipler_data() {
        QTest::addColumn<QString>("kip");
        QTest::addColumn<bool>("var");
        QTest::addColumn<bool>("zorunlu");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("yok") << "yok" << false << false << "";
        QTest::newRow("isteğe bağlı")
            << "istege-bagli" << true << false
            << "Bu kurulum uygulama içinden güncellenemiyor. Yeni sürümü tarayıcıdan "
               "indirebilirsiniz.";
        QTest::newRow("zorunlu") << "zorunlu" << true << true
                                 << "Bu kurulum uygulama içinden güncellenemiyor. Yeni sürümü tarayıcıdan "
                                    "indirebilirsiniz.";
        QTest::newRow("bozuk özet") << "bozuk-ozet" << true << false
                                    << "İndirilen dosyanın doğrulaması başarısız oldu (özet tutmuyor). Dosya "
                                       "silindi, güncelleme kurulmadı.";
        QTest::newRow("bozuk imza")
            << "bozuk-imza" << true << false
            << "İndirilen dosyanın imzası doğrulanamadı: dosya bu programın güvendiği anahtarla imzalanmamış "
               "(imzası yok, başka bir anahtarla imzalanmış ya da imzalandıktan sonra değişmiş). Dosya "
               "silindi, güncelleme kurulmadı.";
    }
    void kipler() {
        QFETCH(QString, kip);
        QFETCH(bool, var);
        QFETCH(bool, zorunlu);
        QFETCH(QString, mesaj);
        // The key pair comes from a file in the build tree. The service is given only its acik
        // half, and a missing or unreadable file ends the row before a server is started.
        QFile anahtarDosyasi(tarvix::derlemeYolu(QStringLiteral("guncelleme_deneme/gizli.pem")));
        QVERIFY(anahtarDosyasi.open(QIODevice::ReadOnly));
        const std::optional<demo::Ed25519Anahtari> anahtar = demo::ed25519Oku(anahtarDosyasi.readAll());
        QVERIFY(anahtar);

        demo::DemoSunucuAyarlari sunucuAyarlari;
        sunucuAyarlari.gunluk = false;
        sunucuAyarlari.guncellemeKipi = kip;
        demo::DemoSunucu sunucu(sunucuAyarlari);
        QString hata;
        QVERIFY2(sunucu.baslat(0, &hata), qPrintable(hata));

        QTemporaryDir dizin;
        GuncellemeServisiAyarlari ayarlar;
        ayarlar.apiTabanUrl = sunucu.apiAdresi();
        ayarlar.hostlar = {QStringLiteral("127.0.0.1")};
        ayarlar.acikAnahtar = anahtar->acik;
        ayarlar.calismaKlasoru = dizin.filePath(QStringLiteral("indirme"));
        ayarlar.programKlasoru = dizin.path(); // a build folder: no layout
        ayarlar.cikis = [] {
            // QFAIL returns from this lambda only, but it marks the row as failed, so a mode that
            // reached the exit hook could not pass.
            QFAIL("the program must not end");
        };
        GuncellemeServisi servis(ayarlar);

        const GuncellemeBilgisi bilgi = bekle(servis.denetle(true));
        QCOMPARE(bilgi.guncellemeVar, var);
        if (!var)
            return;
        QCOMPARE(bilgi.surum, QStringLiteral("0.9.0"));
        QCOMPARE(bilgi.zorunlu, zorunlu);
        QVERIFY(bilgi.dosyaBoyutu > 1048576);
        // Stays empty if the install returns without throwing. Each row that gets this far expects
        // a text, so a silent success fails the comparison.
        QString gelen;
        try {
            bekle(servis.indirVeKur(bilgi, GuncellemeServisi::IlerlemeBildirimi()), 20000);
        } catch (const GuncellemeHatasi &h) {
            gelen = h.mesaj();
        }
        QCOMPARE(gelen, mesaj);
        // Hidden files are listed too, so a leftover whose name starts with a dot would also be
        // found. A folder that was never created lists as empty.
        QVERIFY(QDir(ayarlar.calismaKlasoru).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
};

} // namespace tst_guncelleme_demo

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_guncelleme_demo::TstGuncellemeDemo)
#include "tst_guncelleme_demo.moc"
