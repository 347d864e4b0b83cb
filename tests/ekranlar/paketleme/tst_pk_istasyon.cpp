// The station file and the station's signals by ear.
#include "app/bildirim/ses_calar.h"
#include "app/core/uygulama_veri_klasoru.h"
#include "app/ekranlar/paketleme/istasyon_ayari.h"
#include "app/ekranlar/paketleme/pk_ses.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

using namespace tarvix;

namespace tst_pk_istasyon {

namespace {

// Reads sample i as a signed 16-bit little-endian number. The samples start at byte 44, after the
// header, and take two bytes each, so sample 3527 lies at byte 7098. There is no bounds check: i
// must stay below (size - 44) / 2.
qint16 ornek(const QByteArray &wav, qint64 i) {
    return qFromLittleEndian<qint16>(wav.constData() + 44 + 2 * i);
}

// Reads an unsigned 32-bit little-endian header field at a byte offset, not at a field index. The
// tests use offsets 4 (RIFF size), 24 (sample rate), 28 (byte rate) and 40 (data size).
quint32 alan32(const QByteArray &wav, int yer) {
    return qFromLittleEndian<quint32>(wav.constData() + yer);
}

} // namespace

// The settings tests go through real files under a temporary data folder, while the sound tests
// look at the bytes wavUret makes and at a player that records names. The wave checks rest on a
// 44-byte header followed by 16-bit mono samples at 22050 per second; the byte offsets and sample
// numbers below hold only for that layout.
class TstPkIstasyon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dosyaOku_data() {
        QTest::addColumn<QByteArray>("icerik");
        QTest::addColumn<QString>("kamera");
        QTest::addColumn<bool>("kameraKullan");
        QTest::addColumn<QString>("kalite");
        QTest::addColumn<bool>("ses");
        QTest::addColumn<QStringList>("kameralar");
        // An empty icerik means that no file is written at all. The expected values of this row
        // are the defaults, and the rows with broken JSON or a list at the top must end in the
        // same ones.
        QTest::newRow("dosya yok") << QByteArray() << "" << true << "p720" << true << QStringList();
        QTest::newRow("bozuk") << QByteArray("{\"kamera\": ") << "" << true << "p720" << true
                               << QStringList();
        QTest::newRow("liste") << QByteArray("[1]") << "" << true << "p720" << true << QStringList();
        // The name loses its outer blanks, the text "1080" is read as a number and the 1 as true.
        // Of the three cameras only one stays: "Eski" has a width of 0 and the last one has an
        // empty name.
        QTest::newRow("tam")
            << QByteArray(R"({"kamera":" USB Kamera ","kamera_kullan":false,"kalite":"p1080","ses":false,
            "kameralar":{"USB Kamera":{"max_g":1920,"max_y":"1080","oran_uyumsuz":1},"Eski":{"max_g":0,"max_y":480},"":{"max_g":1,"max_y":1}}})")
            << "USB Kamera" << false << "p1080" << false << QStringList{"USB Kamera"};
        // Wrong types fall back field by field, not for the file as a whole: the number 12 still
        // becomes the name "12", while the text "false", the unknown quality, the number 0 and the
        // list each leave their field at its default.
        QTest::newRow("tuhaf türler")
            << QByteArray(R"({"kamera":12,"kamera_kullan":"false","kalite":"4K","ses":0,"kameralar":[1]})")
            << "12" << true << "p720" << true << QStringList();
        QTest::newRow("kalite yok") << QByteArray(R"({"kalite":null})") << "" << true << "p720" << true
                                    << QStringList();
    }
    void dosyaOku() {
        QFETCH(QByteArray, icerik);
        test::GeciciVeriKlasoru gecici;
        const QString dosya = IstasyonAyariNotifier::varsayilanDosya();
        QVERIFY(dosya.startsWith(uygulamaVeriKlasoru() + QStringLiteral("/paketleme/")));
        if (!icerik.isEmpty())
            QVERIFY(ozelDosyayaYaz(dosya, icerik));
        // The file has to be written before this line, since the settings are checked right after
        // construction with no load call between.
        const IstasyonAyariNotifier n(dosya);
        QTEST(n.ayar().kamera, "kamera");
        QTEST(n.ayar().kameraKullan, "kameraKullan");
        QTEST(kaliteAdi(n.ayar().kalite), "kalite");
        QTEST(n.ayar().ses, "ses");
        QTEST(QStringList(n.ayar().kameralar.keys()), "kameralar");
        // Only the row "tam" holds this camera, so the other rows skip the comparison.
        if (n.ayar().kameralar.contains(QStringLiteral("USB Kamera")))
            QCOMPARE(n.ayar().kameralar.value(QStringLiteral("USB Kamera")),
                     (KameraBilgisi{.maxG = 1920, .maxY = 1080, .oranUyumsuz = true}));
    }

    void yazma() {
        test::GeciciVeriKlasoru gecici;
        const QString dosya = IstasyonAyariNotifier::varsayilanDosya();
        IstasyonAyariNotifier n(dosya);
        QSignalSpy degisti(&n, &IstasyonAyariNotifier::degisti);
        // Equal settings write nothing: no file appears.
        QVERIFY(!n.ayarla(IstasyonAyari{}));
        QVERIFY(!QFileInfo::exists(dosya));
        QCOMPARE(degisti.count(), 0);
        IstasyonAyari a = n.ayar();
        a.kalite = VideoKalitesi::p2160;
        a.ses = false;
        QVERIFY(n.ayarla(a));
        // Goes past ayarla and changes one camera entry only; it still saves and signals by
        // itself, which gives the second of the two counted signals.
        QVERIFY(n.kameraBilgisiKaydet(QStringLiteral("Kamera"),
                                      KameraBilgisi{.maxG = 1280, .maxY = 720}.oranla()));
        QCOMPARE(degisti.count(), 2);
        // The mask keeps just the bits that must be absent, so one of them being set is enough to
        // fail. The next check does the same for the folder, where others may neither list nor
        // enter.
        QCOMPARE(QFileInfo(dosya).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
        QCOMPARE(QFileInfo(QFileInfo(dosya).path()).permissions() & (QFile::ExeOther | QFile::ReadOther),
                 QFile::Permissions());
        // A second notifier on the same path shows that the settings survive through the file and
        // not just in the memory of n.
        const IstasyonAyariNotifier yeniden(dosya);
        QCOMPARE(yeniden.ayar(), n.ayar());
        // Compares byte for byte, so key order, spacing and the "surum" field are all pinned. The
        // two raw strings are joined by the compiler into one line of JSON.
        QCOMPARE(dosyaIcerigiOku(dosya).icerik,
                 QByteArray(R"({"surum":1,"kamera":"","kamera_kullan":true,"kalite":"p2160","ses":false,)"
                            R"("kameralar":{"Kamera":{"max_g":1280,"max_y":720,"oran_uyumsuz":true}}})"));
        QCOMPARE(dakikadaMb(VideoKalitesi::p480), qint64(8));
        QCOMPARE(dakikadaMb(VideoKalitesi::p720), qint64(15));
        QCOMPARE(dakikadaMb(VideoKalitesi::p2160), qint64(60));
    }

    void sesKapaliykenHicbiriYapilmaz() {
        KayitSesCalar calar;
        PaketlemeSesi ses(calar, false);
        QVERIFY(!ses.cal(PkSes::ok));
        QVERIFY(calar.calinanlar().isEmpty());
        // With sound off not even the wave file is made, so the switch has to be tested before the
        // file is prepared.
        QVERIFY(!QFileInfo::exists(PaketlemeSesi::dosya(PkSes::ok)));
        ses.sesAcikAyarla(true);
        // When this variable is set in the environment the test ends here, and the playing part
        // below goes unchecked in that run.
        if (qEnvironmentVariableIsSet(BellekSesleri::kSessizDegiskeni))
            return;
        QVERIFY(ses.cal(PkSes::hediye));
        QCOMPARE(calar.calinanlar(), QStringList{"paketleme_hediye"});
        QFile f(PaketlemeSesi::dosya(PkSes::hediye));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file on disk must hold exactly what wavUret returns for the same tones, header
        // included.
        QCOMPARE(f.readAll(), wavUret(PaketlemeSesi::tonlar(PkSes::hediye)));
    }

    void altinWav_data() {
        QTest::addColumn<int>("ses");
        QTest::addColumn<int>("boyut");
        QTest::addColumn<QByteArray>("sha256"); // the first 16 hex digits of the image's
        // The size gives the length: (6218 - 44) / 2 = 3087 samples, which is 0.14 seconds at
        // 22050 per second. A changed tone length or rate therefore changes the size and the hash
        // of its row.
        QTest::newRow("ok") << int(PkSes::ok) << 6218 << QByteArray("bbb3f7ab1f805cab");
        QTest::newRow("uyari") << int(PkSes::uyari) << 16802 << QByteArray("c1329595ee588bd5");
        QTest::newRow("hata") << int(PkSes::hata) << 16802 << QByteArray("dd31a9d0985d83c1");
        QTest::newRow("bitti") << int(PkSes::bitti) << 13274 << QByteArray("9251fb82858748c9");
        QTest::newRow("yurt_disi") << int(PkSes::yurtDisi) << 26944 << QByteArray("da1a4865eda21a1d");
        QTest::newRow("hediye") << int(PkSes::hediye) << 20330 << QByteArray("cb2bd85a92688067");
    }
    void altinWav() {
        QFETCH(int, ses);
        QFETCH(int, boyut);
        const QByteArray wav = wavUret(PaketlemeSesi::tonlar(PkSes(ses)));
        QCOMPARE(wav.size(), boyut);
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        // The RIFF size leaves out the first eight bytes, the tag and the size field itself: 6210
        // for the 6218-byte image. The data size at offset 40 leaves out the whole header, 6174
        // here.
        QCOMPARE(alan32(wav, 4), quint32(boyut - 8));
        QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(alan32(wav, 24), quint32(22050));
        // 22050 samples of two bytes on one channel make 44100 bytes per second; a second channel
        // would double it.
        QCOMPARE(alan32(wav, 28), quint32(44100));
        QCOMPARE(alan32(wav, 40), quint32(boyut - 44));
        QCOMPARE(ornek(wav, 0), qint16(0));
        // The peak is taken over absolute values, so both halves of the wave count. The upper
        // bound below is 0.12 * 32767 = 3932.04 cut to a whole number.
        qint16 tepe = 0;
        for (qint64 i = 0; i < (boyut - 44) / 2; ++i)
            tepe = std::max<qint16>(tepe, qint16(std::abs(ornek(wav, i))));
        // The square wave's 0.12 of full scale, less what the tone has decayed by the end of its rise.
        QVERIFY2(tepe > 3400 && tepe <= 3932, qPrintable(QString::number(tepe)));
        // A change in the sample values alone can pass the size, header and peak checks and show
        // up only here. After an intended change of the sound the stored digits must be taken
        // anew.
        QTEST(QCryptographicHash::hash(wav, QCryptographicHash::Sha256).toHex().left(16), "sha256");
    }

    // The error signal is two tones with a gap. At 22050 samples per second the first fills 0.16
    // seconds, samples 0 to 3527, and the gap 0.04 seconds, the 882 samples 3528 to 4409.
    void hataSessizligi() {
        const QByteArray wav = wavUret(PaketlemeSesi::tonlar(PkSes::hata));
        QVERIFY(ornek(wav, 3527) != 0);
        for (qint64 i = 3528; i <= 4409; ++i)
            QCOMPARE(ornek(wav, i), qint16(0));
        // The second tone begins at 4410, but a tone starts from zero, as altinWav checks for
        // sample 0, so the sample after it is the one that must differ from silence.
        QVERIFY(ornek(wav, 4411) != 0);
        // Half the byte size minus 22, the header counted in samples, gives the sample count: 6218
        // / 2 - 22 = 3087.
        QCOMPARE(wavUret(PaketlemeSesi::tonlar(PkSes::ok)).size() / 2 - 22, 3087);
    }
};

} // namespace tst_pk_istasyon

#include "tests/destek/test_kaydi.h"
// The class builds no widget, so a main without a GUI application is enough. Its Q_OBJECT stands
// in a .cpp file, which is why the moc output is included at the end, after the class is complete.
QTEST_GUILESS_MAIN(tst_pk_istasyon::TstPkIstasyon)
#include "tst_pk_istasyon.moc"
