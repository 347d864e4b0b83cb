/*
 * Tests the sale screen's sounds without a real audio device: KasaSesCalar gets a player and a
 * bell callback, and the tests swap in a player that records or one that fails, and count the
 * bell. They cover the length and bytes of the generated WAV images, the two ways to silence the
 * sounds, and the bell as fallback.
 */
#include "app/bildirim/ses_calar.h"
#include "app/ekranlar/kasa/kasa_ses.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>

using namespace tarvix;

namespace tst_kasa_ses {

namespace {

// A player that cannot play, as on a machine without an audio device.
class CalamayanSesCalar final : public SesCalar {
public:
    // Shows that the player was tried before the bell rang.
    int deneme = 0;
    bool cal(const QString &, const QString &) override {
        ++deneme;
        return false;
    }
};

// The length of a WAV image's samples in milliseconds, from its header.
double wavSuresiMs(const QByteArray &wav) {
    // The size test comes first, so the reads at fixed offsets below stay inside the array. An
    // image with another chunk ahead of "data" is refused with -1.
    if (wav.size() < 44 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE" || wav.mid(36, 4) != "data")
        return -1;
    const quint32 hiz = qFromLittleEndian<quint32>(wav.constData() + 24);
    const quint16 blok = qFromLittleEndian<quint16>(wav.constData() + 32);
    const quint32 veri = qFromLittleEndian<quint32>(wav.constData() + 40);
    // Zero here would mean a division by zero below, and the samples must fill exactly the rest of
    // the image.
    if (hiz == 0 || blok == 0 || qsizetype(44 + veri) != wav.size())
        return -1;
    // Bytes / block gives frames, and frames / rate gives seconds: 140 bytes in 2-byte blocks at
    // 1000 per second are 70 ms.
    return 1000.0 * veri / blok / hiz;
}

} // namespace

} // namespace tst_kasa_ses

Q_DECLARE_METATYPE(tarvix::KasaSes)

namespace tst_kasa_ses {

class TstKasaSes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The "sessiz ortam" row sets this variable for the whole process, which would silence the
    // tests after it.
    void init() { qunsetenv(KasaSesCalar::kSessizDegiskeni); }

    void sureler_data() {
        QTest::addColumn<KasaSes>("ses");
        QTest::addColumn<int>("ms");
        QTest::newRow("ekle") << KasaSes::ekle << 70;
        QTest::newRow("uyarı") << KasaSes::uyari << 300;
        QTest::newRow("hata") << KasaSes::hata << 450;
        QTest::newRow("tamam") << KasaSes::tamam << 240;
    }
    void sureler() {
        QFETCH(KasaSes, ses);
        QFETCH(int, ms);
        QCOMPARE(KasaSesCalar::sureMs(ses), ms);
        QCOMPARE(wavSuresiMs(KasaSesCalar::wav(ses)), double(ms));
    }

    void calarinKaydinaGider() {
        KayitSesCalar kayit;
        // QFAIL leaves only the lambda, but the test is still marked as failed if the bell rings.
        KasaSesCalar calar(kayit, [] { QFAIL("zil çalmamalı"); });
        QVERIFY(calar.cal(KasaSes::tamam));
        QVERIFY(calar.cal(KasaSes::ekle));
        QCOMPARE(kayit.calinanlar(), (QStringList{"kasa_tamam", "kasa_ekle"}));
        // The player opens the image in memory by its path, as it opens the compiled-in sounds.
        QFile f(KasaSesCalar::dosya(KasaSes::tamam));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), KasaSesCalar::wav(KasaSes::tamam));
        QFile uyari(KasaSesCalar::dosya(KasaSes::uyari));
        QVERIFY(uyari.open(QIODevice::ReadOnly));
        QCOMPARE(uyari.readAll(), KasaSesCalar::wav(KasaSes::uyari));
    }

    void kapaliYaDaSessizCalmaz_data() {
        QTest::addColumn<bool>("acik");
        QTest::addColumn<bool>("sessizOrtam");
        QTest::newRow("kapalı") << false << false;
        QTest::newRow("sessiz ortam") << true << true;
    }
    void kapaliYaDaSessizCalmaz() {
        QFETCH(bool, acik);
        QFETCH(bool, sessizOrtam);
        if (sessizOrtam)
            qputenv(KasaSesCalar::kSessizDegiskeni, "1");
        KayitSesCalar kayit;
        int zil = 0;
        KasaSesCalar calar(kayit, [&] { ++zil; });
        // In the "sessiz ortam" row the switch is on, so the variable alone must keep both player
        // and bell quiet.
        calar.sesAcikAyarla(acik);
        for (KasaSes s : {KasaSes::ekle, KasaSes::uyari, KasaSes::hata, KasaSes::tamam})
            QVERIFY(!calar.cal(s));
        QVERIFY(kayit.calinanlar().isEmpty());
        QCOMPARE(zil, 0);
    }

    void calamazsaZilCalar() {
        CalamayanSesCalar bozuk;
        int zil = 0;
        KasaSesCalar calar(bozuk, [&] { ++zil; });
        // The result is true although the player returned false, because the bell stood in for it.
        QVERIFY(calar.cal(KasaSes::uyari));
        QCOMPARE(bozuk.deneme, 1);
        QCOMPARE(zil, 1);
    }
};

} // namespace tst_kasa_ses

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kasa_ses::TstKasaSes)
#include "tst_kasa_ses.moc"
