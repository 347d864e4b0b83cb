/*
 * Checks byte by byte what the receipt writer sends to an ESC/POS printer. The helpers rebuild the
 * expected stream from command bytes and text, and the tests compare it with what KasaEscPos
 * returns for a sale, a Z report and a plain cut. The text conversion, ksCp857, is also tested on
 * its own, because the expected rows are spelled in its one-byte letters. The tests share only
 * constant byte strings, so none depends on another having run.
 */
#include "app/ekranlar/kasa/cekirdek/kasa_escpos.h"

#include <QtTest>

using namespace tarvix;

namespace tst_kasa_escpos {

namespace {

// fromHex skips characters that are not hex digits, so the spaces in the arguments only group the
// bytes by command.
QByteArray hex(const char *metin) {
    return QByteArray::fromHex(metin);
}

// One logical line as the writer sends it: alignment, bold, size, then each row and a line feed.
QByteArray satir(int hiza, bool kalin, bool buyuk, const QList<QByteArray> &satirlar) {
    QByteArray b;
    // The literals are split because a \x escape takes in the hex digits after it: with the letter
    // a joined on, it would be read as one larger escape instead of ESC and a.
    b += QByteArray("\x1b"
                    "a") +
         char(hiza);
    b += QByteArray("\x1b"
                    "E") +
         char(kalin ? 1 : 0);
    b += QByteArray("\x1d"
                    "!") +
         char(buyuk ? 0x11 : 0);
    for (const QByteArray &s : satirlar)
        b += s + '\n';
    return b;
}

// bosluk is the width less both texts: at 48 columns "Tarih" and a 16-character date leave 48 - 5
// - 16 = 27. Letters outside ASCII count as one, since both sides already hold one byte per
// letter.
QByteArray solSag(const QByteArray &sol, int bosluk, const QByteArray &sag) {
    return sol + QByteArray(bosluk, ' ') + sag;
}

// Reset, then the code page command with 0d, that is 13, the page expected when the caller of fis
// names none.
const QByteArray kBaslangic = hex("1b40 1b740d");
// Bold, size and alignment return to zero so that no setting of the last line stays on, then four
// lines are fed. This is expected with or without a cut after it.
const QByteArray kSon = hex("1b4500 1d2100 1b6100 1b6404");
const QByteArray kKesim = hex("1d564200");

} // namespace

class TstKasaEscPos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cp857_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QByteArray>("bayt");
        // The lira sign comes out as the two letters TL (54 4c), so a text can grow: nine
        // characters become ten bytes.
        QTest::newRow("Şişli ₺12") << QStringLiteral("Şişli ₺12") << hex("9e699f6c6920544c3132");
        QTest::newRow("euro") << QStringLiteral("€") << hex("3f");
        // The emoji takes two UTF-16 units in a QString but must give a single 3f, not one per
        // unit.
        QTest::newRow("emoji tek soru işareti") << QStringLiteral("a😀b") << hex("613f62");
        QTest::newRow("Türkçe harfler")
            << QStringLiteral("ÇçĞğİıÖöŞşÜü°") << hex("8087a6a7988d99949e9f9a81f8");
        // QStringLiteral takes its length from the literal, so the NUL in the middle does not end
        // the text. Control characters vanish without a substitute, and the printable letters
        // after them stay.
        QTest::newRow("denetim karakterleri düşer") << QStringLiteral("a\x1b"
                                                                      "p\x00\x19\x1dVb\x7f\t\n\r")
                                                    << QByteArray("apVb");
        QTest::newRow("yalnız yüksek vekil") << QString(QChar(0xD83D)) + "x" << hex("3f78");
    }
    void cp857() {
        QFETCH(QString, metin);
        QFETCH(QByteArray, bayt);
        QCOMPARE(ksCp857(metin), bayt);
    }

    void kesimIsi() {
        // A cut sent alone is a complete job: reset, a feed of three lines and the cut, 2 + 3 + 4
        // = 9 bytes.
        QCOMPARE(KasaEscPos::kes(), hex("1b40 1b6403 1d564200"));
        QCOMPARE(KasaEscPos::kes().size(), 9);
    }

    void zBasligi_data() {
        QTest::addColumn<bool>("kesim");
        QTest::addColumn<int>("kodSayfasi");
        QTest::newRow("kesimli") << true << 13;
        QTest::newRow("kesimsiz, sayfa 61") << false << 61;
    }
    // Only a centred title: the printer centres it, so the layout's blanks are not sent.
    void zBasligi() {
        QFETCH(bool, kesim);
        QFETCH(int, kodSayfasi);
        KasaFis f;
        f.tur = QStringLiteral("z");
        f.baslik = QStringLiteral("Z RAPORU");
        QByteArray beklenen = hex("1b40 1b74") + char(kodSayfasi);
        beklenen += hex("1b6101 1b4501 1d2111") + "Z RAPORU\n";
        beklenen += hex("1b6100 1b4500 1d2100") + QByteArray(32, '-') + '\n';
        beklenen += kSon;
        if (kesim)
            beklenen += kKesim;
        QCOMPARE(KasaEscPos::fis(f, 32, kesim, kodSayfasi).toHex(' '), beklenen.toHex(' '));
    }

    void zRaporuBasi() {
        const KasaFis z =
            KasaFis::zRaporu(KasaGunSonu{}, KasaKapanis{.zNo = "Z-1"}, QStringLiteral("Ayşe"), {});
        const QByteArray b = KasaEscPos::fis(z, 32, true);
        // Only the two ends are pinned here; the summary rows between them are not compared.
        QVERIFY(b.startsWith(hex("1b40 1b740d 1b6101 1b4501 1d2111") + "Z RAPORU\n"));
        QVERIFY(b.endsWith(kSon + kKesim));
    }

    // A sale at 48 columns, line by line; the cut at the end. The wrap trims each text, so the
    // indent of a detail line does not reach the paper.
    void satisFisi48() {
        // The two items show the unit rule: a quantity in adet prints without its unit, "2 x
        // 12,50", while 0.5 kg keeps it. Amounts leave with a decimal comma, and the date loses
        // its seconds.
        const KasaFis f = KasaFis::json(Json::parse(R"({
            "firma": "Şişli Market", "adres": "Halaskargazi Cd. 1", "fis_no": "F-12",
            "tarih": "2025-03-01 14:05:00", "kasiyer": "Ayşe", "kasa": "Merkez Kasa",
            "satirlar": [{"ad": "Çay", "miktar": 2, "birim": "adet", "birim_fiyat": 12.5, "tutar": 25},
                         {"ad": "Peynir", "miktar": 0.5, "birim": "kg", "birim_fiyat": 300, "tutar": 150}],
            "kdv_dokumu": [{"oran": 10, "kdv": 15.91}], "toplam": 175,
            "odemeler": [{"tip": "nakit", "tutar": 175, "alinan": 200}], "para_ustu": 25,
            "alt_bilgi": "Teşekkürler"})"));
        const QByteArray cizgi = satir(0, false, false, {QByteArray(48, '-')});
        QByteArray b = kBaslangic;
        b += satir(1, true, true, {hex("9e699f6c69") + " Market"});
        b += satir(1, false, false, {"Halaskargazi Cd. 1"});
        b += cizgi;
        b += satir(0, false, false, {solSag("Fi" + hex("9f") + " No", 38, "F-12")});
        b += satir(0, false, false, {solSag("Tarih", 27, "01.03.2025 14:05")});
        b += satir(0, false, false, {solSag("Kasa", 33, "Merkez Kasa")});
        b += satir(0, false, false, {solSag("Kasiyer", 37, "Ay" + hex("9f") + "e")});
        b += cizgi;
        b += satir(0, true, false, {hex("80") + "ay"});
        b += satir(0, false, false, {solSag("2 x 12,50", 34, "25,00")});
        b += satir(0, true, false, {"Peynir"});
        b += satir(0, false, false, {solSag("0,5 kg x 300,00", 27, "150,00")});
        b += cizgi;
        b += satir(0, false, false, {solSag("KDV %10", 36, "15,91")});
        // Double width halves the room: 48 columns hold 24 such letters, so the gap is 24 - 6 - 6
        // = 12.
        b += satir(0, true, true, {solSag("TOPLAM", 12, "175,00")});
        b += cizgi;
        b += satir(0, false, false, {solSag("Nakit", 37, "175,00")});
        b += satir(0, false, false, {solSag("Al" + hex("8d") + "nan", 36, "200,00")});
        b += satir(0, true, false, {solSag("Para " + hex("81") + "st" + hex("81"), 34, "25,00")});
        b += cizgi;
        b += satir(1, false, false, {"Te" + hex("9f") + "ekk" + hex("81") + "rler"});
        b += kSon + kKesim;
        // Row by row, so that a difference names its row.
        QCOMPARE(KasaEscPos::fis(f, 48, true).split('\n'), b.split('\n'));
    }

    // Server text cannot smuggle a command in: no ESC or GS byte outside the writer's own.
    void komutEnjeksiyonu() {
        KasaFis f;
        f.baslik = QStringLiteral("Firma\x1bp\x00\x19\xfa");
        f.kalemler = {{.ad = QStringLiteral("Çay\x1d"
                                            "VB\x00 bardak"),
                       .miktar = 1,
                       .birim = {},
                       .birimFiyat = 0,
                       .tutar = 5}};
        f.altSatirlar = {QStringLiteral("\x1b@\x1b"
                                        "d\x09")};
        // No cut is asked for, so a GS V in the result could only have come from the item's name.
        const QByteArray b = KasaEscPos::fis(f, 32, false);
        // Every ESC or GS starts one of the writer's commands.
        for (qsizetype i = 0; i < b.size(); ++i) {
            const char c = b[i];
            if (c != 0x1b && c != 0x1d)
                continue;
            const QByteArray komut = b.mid(i, 2);
            QVERIFY2(komut == "\x1b@" || komut == "\x1bt" ||
                         komut == "\x1b"
                                  "a" ||
                         komut == "\x1b"
                                  "E" ||
                         komut == "\x1d!" ||
                         komut == "\x1b"
                                  "d",
                     qPrintable(b.toHex(' ')));
            // Steps over the bytes the command owns, with the loop's ++i adding one more: ESC @ is
            // two bytes long, the others three. An argument byte is therefore not tested as the
            // start of a command.
            i += komut == "\x1b@" ? 1 : 2;
        }
        QVERIFY(!b.contains("\x1bp"));
        QVERIFY(!b.contains("\x1dV"));
        QVERIFY(b.contains(hex("80") + "ayVB bardak\n"));
    }
};

} // namespace tst_kasa_escpos

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kasa_escpos::TstKasaEscPos)
#include "tst_kasa_escpos.moc"
