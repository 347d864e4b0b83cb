// The MP4 header reader over small made files (box sizes of every form, both track header
// versions, "moov" at either end, limits) and over files the recording driver encoded.
#include "app/ekranlar/paketleme/kayitli_kamera/mp4_kodlayici.h"
#include "app/ekranlar/paketleme/mp4_bilgi.h"
#include "tests/destek/bekle.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace tarvix;

// QTest::addColumn and QFETCH carry values as QVariant, so the optional has to be a known metatype
// before the tables below can hold it.
Q_DECLARE_METATYPE(std::optional<tarvix::Mp4Bilgi>)

namespace tst_mp4_bilgi {

namespace {

// Box fields are stored big endian, high byte first, whatever the machine running the test uses.
QByteArray u32(quint32 v) {
    QByteArray b(4, 0);
    qToBigEndian(v, b.data());
    return b;
}

QByteArray u64(quint64 v) {
    QByteArray b(8, 0);
    qToBigEndian(v, b.data());
    return b;
}

// The size field counts its own 8-byte header as well as the payload, so the 300 bytes of kMdat
// are announced as 308.
QByteArray kutu(const char *tur, const QByteArray &veri) {
    return u32(quint32(8 + veri.size())) + tur + veri;
}

// A 32-bit size of 1 says that the real size follows the type as 64 bits. The header is then 16
// bytes, so a payload of 500 bytes is announced as 516.
QByteArray kutu64(const char *tur, const QByteArray &veri) {
    return u32(1) + tur + u64(quint64(16 + veri.size())) + veri;
}

// Version 1 widens the two time stamps ahead of the scale to 64 bits each, which moves the scale
// from offset 12 to 20.
QByteArray mvhd(quint32 olcek, quint32 sure, int surum = 0) {
    QByteArray v(surum == 1 ? 108 : 96, 0);
    v[0] = char(surum);
    if (surum == 1) {
        qToBigEndian(olcek, v.data() + 20);
        // The cast decides how many bytes are written: version 1 holds the duration in 64 bits,
        // and a plain quint32 would fill just its upper half.
        qToBigEndian(quint64(sure), v.data() + 24);
    } else {
        qToBigEndian(olcek, v.data() + 12);
        qToBigEndian(sure, v.data() + 16);
    }
    return kutu("mvhd", v);
}

// Width and height are the last 8 bytes of the payload, as 16.16 fixed point. They start at 76 in
// version 0 and at 88 in version 1, again because of the wider times.
QByteArray tkhd(quint16 g, quint16 y, int surum = 0) {
    const int yer = surum == 1 ? 88 : 76;
    QByteArray v(yer + 8, 0);
    v[0] = char(surum);
    qToBigEndian(quint32(g) << 16 | 0x8000, v.data() + yer); // the fraction is ignored
    qToBigEndian(quint32(y) << 16, v.data() + yer + 4);
    return kutu("tkhd", v);
}

QByteArray trak(const QByteArray &ic) {
    return kutu("trak", ic);
}

// The explicit length keeps the zero bytes in the middle; without it the array would end after the
// first "isom".
const QByteArray kFtyp = kutu("ftyp", QByteArray("isom\0\0\0\0isom", 12));
const QByteArray kMdat = kutu("mdat", QByteArray(300, 'x'));
const QByteArray kMoov = kutu("moov", mvhd(1000, 61500) + trak(tkhd(1920, 1080)));

} // namespace

// The table in kucukDosyalar goes through the awaited mp4Bilgisi, while the other tests call
// mp4BilgisiOku directly. An empty optional stands for a file that gives no usable picture size.
class TstMp4Bilgi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kucukDosyalar_data() {
        QTest::addColumn<QByteArray>("dosya");
        QTest::addColumn<std::optional<Mp4Bilgi>>("beklenen");
        const std::optional<Mp4Bilgi> yok;
        const Mp4Bilgi hd{1920, 1080, 61500};
        QTest::newRow("boş") << QByteArray() << yok;
        // Seven bytes, one short of the smallest box header.
        QTest::newRow("8 bayttan kısa") << QByteArray("\0\0\0\x08moo", 7) << yok;
        QTest::newRow("moov başta") << kFtyp + kMoov + kMdat << std::optional(hd);
        QTest::newRow("moov sonda") << kFtyp + kMdat + kMoov << std::optional(hd);
        QTest::newRow("64 bit mdat önde")
            << kFtyp + kutu64("mdat", QByteArray(500, 'm')) + kMoov << std::optional(hd);
        QTest::newRow("64 bit moov") << kFtyp + kutu64("moov", mvhd(1000, 61500) + trak(tkhd(1920, 1080)))
                                     << std::optional(hd);
        // A size of 0 means that the box runs to the end of the file, so the reader has to take
        // the length from the file itself.
        QTest::newRow("son kutu boyu 0, moov")
            << kFtyp + u32(0) + "moov" + mvhd(1000, 61500) + trak(tkhd(1920, 1080)) << std::optional(hd);
        QTest::newRow("son kutu boyu 0, mdat")
            << kFtyp + kMoov + u32(0) + "mdat" + QByteArray(40, 'z') << std::optional(hd);
        // A sound track has a zero picture size and is passed over. The duration is turned into
        // milliseconds: 1200 / 600 is 2 s, hence 2000.
        QTest::newRow("önce ses izi")
            << kFtyp + kutu("moov", mvhd(600, 1200) + trak(tkhd(0, 0)) + trak(tkhd(640, 480)))
            << std::optional(Mp4Bilgi{640, 480, 2000});
        QTest::newRow("ilk görüntü izi kalır")
            << kFtyp + kutu("moov", mvhd(600, 1200) + trak(tkhd(640, 480)) + trak(tkhd(320, 240)))
            << std::optional(Mp4Bilgi{640, 480, 2000});
        QTest::newRow("tkhd sürüm 1") << kutu("moov", mvhd(1000, 500) + trak(tkhd(1280, 720, 1)))
                                      << std::optional(Mp4Bilgi{1280, 720, 500});
        QTest::newRow("mvhd sürüm 1") << kutu("moov", mvhd(90000, 900000, 1) + trak(tkhd(1280, 720)))
                                      << std::optional(Mp4Bilgi{1280, 720, 10000});
        // A scale of 0 must not be divided by: the duration becomes 0 and the picture size is
        // still reported.
        QTest::newRow("zaman ölçeği 0")
            << kutu("moov", mvhd(0, 500) + trak(tkhd(1280, 720))) << std::optional(Mp4Bilgi{1280, 720, 0});
        QTest::newRow("mvhd yok") << kutu("moov", trak(tkhd(1280, 720)))
                                  << std::optional(Mp4Bilgi{1280, 720, 0});
        QTest::newRow("sonraki mvhd geçer")
            << kutu("moov", mvhd(1000, 500) + trak(tkhd(8, 8)) + mvhd(1000, 7000))
            << std::optional(Mp4Bilgi{8, 8, 7000});
        QTest::newRow("görüntü izi yok") << kutu("moov", mvhd(1000, 500) + trak(tkhd(0, 0))) << yok;
        // 70 bytes end before the width at offset 76, so the track counts as having no picture.
        QTest::newRow("tkhd kısa") << kutu("moov", mvhd(1000, 500) + trak(kutu("tkhd", QByteArray(70, 0))))
                                   << yok;
        // The tracks inside are complete, but the box claims 5000 bytes that the file does not
        // have, and it is refused as a whole.
        QTest::newRow("moov dosyadan büyük")
            << kFtyp + u32(5000) + "moov" + mvhd(1000, 5) + trak(tkhd(2, 2)) << yok;
        // A size below the 8-byte header gives no way to the next box, so the "moov" behind it is
        // not looked for.
        QTest::newRow("kutu boyu başlıktan küçük") << kFtyp + u32(4) + "free" + kMoov << yok;
        QTest::newRow("moov yok") << kFtyp + kMdat << yok;
        // Added to the current offset, this size would wrap around and could send the walk
        // backwards.
        QTest::newRow("64 bit boy taşar") << kFtyp + u32(1) + "mdat" + u64(~quint64(0)) + kMoov << yok;
    }
    void kucukDosyalar() {
        QFETCH(QByteArray, dosya);
        QFETCH(std::optional<Mp4Bilgi>, beklenen);
        QTemporaryDir d;
        const QString yol = d.filePath(QStringLiteral("a.mp4"));
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(dosya);
        f.close();
        QCOMPARE(test::bekle(mp4Bilgisi(yol)), beklenen);
    }

    void eksikDosya() { QCOMPARE(mp4BilgisiOku(QStringLiteral("/yok/yok.mp4")), std::nullopt); }

    // A "moov" box past 64 MiB is not read, even when the file holds it.
    void buyukMoov() {
        QTemporaryDir d;
        const QString yol = d.filePath(QStringLiteral("b.mp4"));
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray ic = mvhd(1000, 5) + trak(tkhd(2, 2));
        // The announced size equals the final file size, so the limit alone can be the reason for
        // the refusal.
        f.write(u32(quint32(kEnBuyukMoov + 1)) + "moov" + ic);
        QVERIFY(f.resize(kEnBuyukMoov + 1));
        f.close();
        QCOMPARE(mp4BilgisiOku(yol), std::nullopt);
        // ReadWrite keeps the content, where WriteOnly would truncate it. Just the four size bytes
        // are replaced, and the file shrinks by one byte to sit exactly on the limit, which is
        // accepted.
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.write(u32(quint32(kEnBuyukMoov)));
        QVERIFY(f.resize(kEnBuyukMoov));
        f.close();
        QCOMPARE(mp4BilgisiOku(yol), std::optional(Mp4Bilgi{2, 2, 5}));
    }

    void kodlanmis_data() {
        QTest::addColumn<bool>("hizli");
        QTest::newRow("moov sonda") << false;
        QTest::newRow("moov başta") << true;
    }
    void kodlanmis() {
        QFETCH(bool, hizli);
        QTemporaryDir d;
        const QString yol = d.filePath(QStringLiteral("k.mp4"));
        // An empty string means that the encoding succeeded; otherwise the comparison shows the
        // returned text.
        QCOMPARE(mp4Kodla(yol, {.genislik = 320,
                                .yukseklik = 180,
                                .kareSayisi = 20,
                                .kareHizi = 10,
                                .hizliBaslangic = hizli}),
                 QString());
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bas = f.read(64);
        // The first 64 bytes show where "moov" was placed, so the test knows that both layouts
        // were really produced before it reads them.
        QCOMPARE(bas.contains("moov"), hizli);
        const std::optional<Mp4Bilgi> b = mp4BilgisiOku(yol);
        QVERIFY(b);
        QCOMPARE(b->cozunurluk(), QStringLiteral("320x180"));
        // 20 frames at 10 per second last 2000 ms; the tolerance is the length of one frame, 100
        // ms.
        QVERIFY2(std::abs(b->sure - 2000) <= 100, qPrintable(QString::number(b->sure)));
    }
};

} // namespace tst_mp4_bilgi

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_mp4_bilgi::TstMp4Bilgi)
#include "tst_mp4_bilgi.moc"
