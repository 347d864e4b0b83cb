// The file of printed but unreported labels: what one process wrote the next one reads, a
// damaged file reads as empty, and the file stays private.
#include "app/yazdirma/oto/etiket_bildirilecek_deposu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_etiket_bildirilecek_deposu {

namespace {

// The channel name is a fixed text, so the test can tell that it too came back from the file.
BekleyenSiparis siparis(const char *kanal, const char *no) {
    return {.kanal = QString::fromLatin1(kanal),
            .kanalAdi = QStringLiteral("Ad"),
            .siparisNo = QString::fromLatin1(no)};
}

} // namespace

class TstEtiketBildirilecekDeposu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void yenidenOkunur() {
        GeciciVeriKlasoru gecici;
        const QString yol = QDir(gecici.veriKlasoru()).filePath(QStringLiteral("etiket_bildirilecek.json"));
        const QDateTime zaman(QDate(2026, 5, 10), QTime(12, 0));
        {
            // The inner scope destroys the first store before the second is opened, so what the
            // second one knows can only come from the disk.
            EtiketBildirilecekDeposu depo(yol);
            depo.ekle(3, siparis("trendyol", "1"), zaman);
            depo.ekle(3, siparis("n11", "2"), zaman);
            // A repeated order replaces its record rather than adding one, and the later time,
            // five seconds on, is the one kept.
            depo.ekle(3, siparis("trendyol", "1"), zaman.addSecs(5)); // the same order once
            // The firm is part of the key, so the same order under firm 4 is a record of its own
            // and must not show up for firm 3.
            depo.ekle(4, siparis("trendyol", "1"), zaman);
            depo.cikar(QStringLiteral("3|n11|2"));
        }
        // The mask leaves just the read bits of group and others; both must be off.
        QCOMPARE(QFile::permissions(yol) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        EtiketBildirilecekDeposu depo(yol);
        const QList<EtiketBildirilecekDeposu::Kayit> kayitlar = depo.firmaninKayitlari(3);
        // Of three additions for firm 3, one repeated a key and one was removed, which leaves 1.
        QCOMPARE(kayitlar.size(), 1);
        QCOMPARE(kayitlar.first().anahtar(), QStringLiteral("3|trendyol|1"));
        QCOMPARE(kayitlar.first().siparis.kanalAdi, QStringLiteral("Ad"));
        QCOMPARE(kayitlar.first().zaman, zaman.addSecs(5));
        QVERIFY(depo.iceriyor(QStringLiteral("4|trendyol|1")));
    }

    void bozukDosyaBos_data() {
        QTest::addColumn<QByteArray>("icerik");
        QTest::newRow("not json") << QByteArray("{bozuk");
        QTest::newRow("wrong shape") << QByteArray(R"({"bekleyenler": 5})");
        // Valid JSON of the right shape, but the record names no order and so has to be skipped.
        QTest::newRow("entry without order")
            << QByteArray(R"({"bekleyenler": [{"firma": 3, "kanal": "x"}]})");
    }

    void bozukDosyaBos() {
        QFETCH(QByteArray, icerik);
        GeciciVeriKlasoru gecici;
        const QString yol = QDir(gecici.veriKlasoru()).filePath(QStringLiteral("etiket_bildirilecek.json"));
        // QFile::open does not create missing folders.
        QDir().mkpath(gecici.veriKlasoru());
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(icerik);
        // Closing flushes the bytes, so the store opened next sees the full content.
        f.close();
        EtiketBildirilecekDeposu depo(yol);
        QVERIFY(depo.firmaninKayitlari(3).isEmpty());
        // A damaged file must not block later writes. The temporary store below reads the record
        // back from disk, not from this object's memory.
        depo.ekle(3, siparis("trendyol", "9"), QDateTime::currentDateTime());
        QCOMPARE(EtiketBildirilecekDeposu(yol).firmaninKayitlari(3).size(), 1);
    }
};

} // namespace tst_etiket_bildirilecek_deposu

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_etiket_bildirilecek_deposu::TstEtiketBildirilecekDeposu)
#include "tst_etiket_bildirilecek_deposu.moc"
