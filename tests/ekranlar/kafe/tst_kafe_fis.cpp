// Kitchen tickets on paper: the layout's lines, the ESC/POS bytes against golden files, text that
// tries to carry printer commands, and the printer output in both modes against the recording
// printer system (any resolution) and a private print scheduler's queues; and the cafe's receipt
// printing with its messages.
#include "app/core/is_havuzlari.h"
#include "app/ekranlar/kafe/kafe_fis.h"
#include "app/ekranlar/kafe/kafe_fis_bas.h"
#include "app/ekranlar/kafe/kafe_mutfak_yazici.h"
#include "app/ekranlar/kafe/kafe_yerel_ayar.h"
#include "app/kit/toast_yuvasi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/yazdirma/fis/escpos.h"
#include "app/yazdirma/yazici_hatasi.h"
#include "platform/kayitli_yazici_sistemi.h"
#include "tests/destek/program_yolu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/havuz_tikaci.h"
#include "tests/destek/ozel_yazici_sunucusu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kafe_fis {

namespace {

// A fixed send time keeps the "Saat|14:05" lines and the golden bytes the same on every run.
// ayar() hands the same value to KafeYerelAyar::json.
const QDateTime kGonderim(QDate(2026, 3, 2), QTime(14, 5));

// Builds one item from UTF-8 literals. The item status stays at its default, which the layout
// prints as a normal line; iptalFisi() sets the cancelled status itself afterwards.
KafeMutfakKalemi kalem(double adet, const char *ad, QStringList opsiyonlar = {}, QStringList notlar = {},
                       const char *varyant = "") {
    KafeMutfakKalemi k;
    k.adet = adet;
    k.ad = QString::fromUtf8(ad);
    k.opsiyonlar = std::move(opsiyonlar);
    k.notlar = std::move(notlar);
    k.varyant = QString::fromUtf8(varyant);
    return k;
}

// The base ticket, which other tests copy and change. The expected lines in duzen_data() and the
// golden files are written from these values, so a change here means changing both.
KafeMutfakFisi siparis() {
    KafeMutfakFisi f;
    f.id = 41;
    f.no = QStringLiteral("K-7");
    f.istasyon = KafeIstasyon::bar;
    f.masa = QStringLiteral("Bahçe 3");
    f.salon = QStringLiteral("Bahçe");
    f.adisyonNo = QStringLiteral("A-12");
    f.garson = QStringLiteral("G-2");
    f.gonderim = kGonderim;
    f.kalemler = {kalem(2, "Ev Yapımı Limonata", {QStringLiteral("Naneli")}, {QStringLiteral("Buzsuz")})};
    return f;
}

// Starts from siparis() and keeps its table, hall, bill, waiter and time, so duzen_data() can use
// the same head lines for both kinds. The ticket note "Acele" is set although the expected lines
// have none: a cancellation does not print it.
KafeMutfakFisi iptalFisi() {
    KafeMutfakFisi f = siparis();
    f.tur = KafeFisTuru::iptal;
    f.istasyon = KafeIstasyon::mutfak;
    f.no = QStringLiteral("K-8");
    f.not_ = QStringLiteral("Acele");
    KafeMutfakKalemi k = kalem(1.5, "Ayran", {}, {QStringLiteral("Soğuk")}, "Büyük");
    k.durum = KafeKalemDurumu::iptal;
    k.iptalSebebi = QStringLiteral("Müşteri vazgeçti");
    // The second item has no reason, so the expected layout has a "Sebep" line under "Ayran" and
    // none under "Tost".
    KafeMutfakKalemi sebepsiz = kalem(1, "Tost");
    sebepsiz.durum = KafeKalemDurumu::iptal;
    f.kalemler = {k, sebepsiz};
    return f;
}

// "C" centred, "B" bold, "L" large, then the text and "|" with the right text; "---" a separator.
QStringList ozetle(const QList<KsFisSatiri> &satirlar) {
    // Turns layout lines into short strings that a failed comparison can show. A large, bold,
    // centred "BAR" becomes "CBL:BAR", and a plain pair becomes "Saat|14:05"; without a flag there
    // is no colon, and without a right text no bar.
    QStringList s;
    for (const KsFisSatiri &x : satirlar) {
        if (x.cizgi) {
            s << QStringLiteral("---");
            continue;
        }
        // The flags are joined in the fixed order C, B, L, so the expected strings must name them
        // in that order.
        QString bayrak = (x.hiza == KsHiza::orta ? QStringLiteral("C") : QString()) +
                         (x.kalin ? QStringLiteral("B") : QString()) +
                         (x.buyuk ? QStringLiteral("L") : QString());
        s << (bayrak.isEmpty() ? QString() : bayrak + QLatin1Char(':')) + x.yazi +
                 (x.deger.isEmpty() ? QString() : QLatin1Char('|') + x.deger);
    }
    return s;
}

// Bytes as a golden file holds them: printable ASCII as it is, other bytes as \xNN, a line break
// after every line feed.
QByteArray okunur(const QByteArray &b) {
    QByteArray s;
    for (const char c : b) {
        // The cast keeps bytes from 0x80 up positive, so 0x98 is written as \x98 and not as a
        // negative number.
        const auto u = static_cast<unsigned char>(c);
        // The backslash is escaped as well, so a backslash in the ticket's text cannot be read as
        // the beginning of an escape.
        if (u >= 0x20 && u < 0x7F && u != '\\')
            s.append(c);
        else
            s.append("\\x").append(QByteArray::number(u, 16).rightJustified(2, '0'));
        // The line feed itself has already gone out as \x0a; the real break after it only splits
        // the golden file into one printed line per row, which keeps differences readable.
        if (u == 0x0A)
            s.append('\n');
    }
    return s;
}

// The recording printer system whose raw jobs fail: a driver page prints, its cut job does not.
class KesmeyenYaziciSistemi final : public YaziciSistemi {
public:
    // Shares the recording system it wraps, so whatever is passed on can still be looked up there
    // by the test.
    explicit KesmeyenYaziciSistemi(std::shared_ptr<KayitliYaziciSistemi> ic) : ic_(std::move(ic)) {}
    std::optional<QList<YaziciKaydi>> yazicilar() override { return ic_->yazicilar(); }
    QString varsayilan() override { return ic_->varsayilan(); }
    YaziciBulma durum(const QString &ad, YaziciDurumBilgisi *bilgi) override { return ic_->durum(ad, bilgi); }
    std::optional<int> dpi(const QString &ad) override { return ic_->dpi(ad); }
    // Fails without passing the job on, so the recording system's hamIsler() stays empty while its
    // sayfaIsleri() still gets the page.
    IsSonucu hamIs(const QString &, const QString &, const QByteArray &) override {
        return IsSonucu::Baslatilamadi;
    }
    IsSonucu sayfaIsi(const QString &ad, const QString &belgeAdi, QSizeF olcuMm, int dpi,
                      const QList<BaskiSayfasi> &sayfalar) override {
        return ic_->sayfaIsi(ad, belgeAdi, olcuMm, dpi, sayfalar);
    }
    int dosyaIsi(const QString &ad, const QString &belgeAdi, const QString &yol,
                 const QByteArray &bicim) override {
        return ic_->dosyaIsi(ad, belgeAdi, yol, bicim);
    }

private:
    std::shared_ptr<KayitliYaziciSistemi> ic_;
};

// The bill that fisBas() prints: 2 pieces at 85 make the line amount and the total of 170.
KasaFis onHesap() {
    KasaFis f;
    f.baslik = QStringLiteral("Zelpa Kafe");
    f.fisNo = QStringLiteral("A-501");
    f.kalemler = {KasaFisKalemi{.ad = QStringLiteral("Latte"),
                                .miktar = 2,
                                .birim = QStringLiteral("adet"),
                                .birimFiyat = 85,
                                .tutar = 170}};
    f.toplam = 170;
    return f;
}

// The toasts shown after the one with that identity.
QStringList toastlar(quint64 sonra) {
    // Each toast becomes "message|text under it", with "!" in front of an error. A toast without a
    // second text therefore ends in "|". The comparison is strict, so the toast named by the
    // argument is left out.
    QStringList l;
    for (const ToastYuvasi::Toast &t : ToastYuvasi::ornek().liste())
        if (t.anahtar > sonra)
            l << (t.hata ? QStringLiteral("!") : QString()) + t.mesaj + QLatin1Char('|') + t.alt;
    return l;
}

// Taken before an action and given to toastlar() after it, so that toasts of earlier rows, which
// the shared ToastYuvasi may still hold, are not counted. An empty list gives 0.
quint64 sonToast() {
    const QList<ToastYuvasi::Toast> &l = ToastYuvasi::ornek().liste();
    return l.isEmpty() ? 0 : l.last().anahtar;
}

using Fis = std::function<KafeMutfakFisi()>;
using FisHazirligi = std::function<void(KayitliYaziciSistemi &)>;

} // namespace

} // namespace tst_kafe_fis

// The macro specialises a Qt template and must stand at global scope, so the namespace is closed
// before it and opened again after it. It makes the two function types usable as test data
// columns.
Q_DECLARE_METATYPE(tst_kafe_fis::Fis)
Q_DECLARE_METATYPE(tst_kafe_fis::FisHazirligi)

namespace tst_kafe_fis {

// Most tests compare what KafeWindowsMutfakYazdirici or kafeFisBas() sent with what the layout and
// KafeSatirBasici::escpos give for the same ticket. Nothing reaches a real printer: the jobs are
// read back from the recording system, and ozelKuyruk() swaps that for a private scheduler.
class TstKafeFis : public QObject {
    Q_OBJECT
private:
    // The system installed for the running test row. The tests add printers to it, set their state
    // and read the recorded jobs from it.
    std::shared_ptr<KayitliYaziciSistemi> sistem_;

    KafeYerelAyar ayar(const char *json) { return KafeYerelAyar::json(Json::parse(json), kGonderim); }

private Q_SLOTS:
    // QtTest calls this before each test row, not only once per test, so every row begins without
    // printers and without recorded jobs. The job counts of 1 below depend on that.
    void init() {
        sistem_ = std::make_shared<KayitliYaziciSistemi>();
        yaziciSisteminiAyarla(sistem_);
    }
    // Runs after a failed row too, so no recording system, and no wrapper put in by a row of
    // fisBas_data(), stays installed after its test.
    void cleanup() { yaziciSisteminiAyarla(nullptr); }

    void duzen_data() {
        QTest::addColumn<Fis>("fis");
        QTest::addColumn<QStringList>("beklenen");
        // The lines the rows share. The first line of this head is the separator under the
        // station; the last line of "saat" is the one above the items.
        const QStringList bas{QStringLiteral("---"), QStringLiteral("BL:Bahçe 3"), QStringLiteral("Bahçe"),
                              QStringLiteral("Adisyon|A-12")};
        const QStringList saat{QStringLiteral("Saat|14:05"), QStringLiteral("Garson|G-2"),
                               QStringLiteral("---")};
        const QStringList limonata{QStringLiteral("BL:2 x Ev Yapımı Limonata"), QStringLiteral("  + Naneli"),
                                   QStringLiteral("BL:  NOT: Buzsuz")};
        QTest::newRow("sipariş") << Fis(siparis)
                                 << QStringList{QStringLiteral("CBL:BAR")} + bas +
                                        QStringList{QStringLiteral("Fiş|K-7")} + saat + limonata +
                                        QStringList{QStringLiteral("---")};
        // What is printed when fields are missing: no table gives "Masa ?", no number gives "#"
        // and the id, so 15 becomes "Fiş|#15", and an empty hall or waiter drops its line. The
        // service station is headed "MUTFAK", and the ticket note comes after the items with its
        // own separator.
        QTest::newRow("masasız, numarasız, servis")
            << Fis([] {
                   KafeMutfakFisi f = siparis();
                   f.masa.clear();
                   f.no.clear();
                   f.id = 15;
                   f.salon.clear();
                   f.garson.clear();
                   f.istasyon = KafeIstasyon::servis;
                   f.not_ = QStringLiteral("Tek seferde");
                   return f;
               })
            << QStringList{QStringLiteral("CBL:MUTFAK"), QStringLiteral("---"),
                           QStringLiteral("BL:Masa ?"),  QStringLiteral("Adisyon|A-12"),
                           QStringLiteral("Fiş|#15"),    QStringLiteral("Saat|14:05"),
                           QStringLiteral("---")} +
                   limonata +
                   QStringList{QStringLiteral("---"), QStringLiteral("BL:NOT: Tek seferde"),
                               QStringLiteral("---")};
        // A cancellation carries its banner at the top and again at the bottom, and each item
        // begins with "İPTAL". The quantity 1.5 is written with a comma, as "1,5"; the whole
        // number 1 has no decimals.
        QTest::newRow("iptal") << Fis(iptalFisi)
                               << QStringList{QStringLiteral("CBL:*** İPTAL ***"),
                                              QStringLiteral("CBL:MUTFAK"),
                                              QStringLiteral("CB:Aşağıdakiler HAZIRLANMAYACAK")} +
                                      bas + QStringList{QStringLiteral("Fiş|K-8")} + saat +
                                      QStringList{QStringLiteral("BL:İPTAL 1,5 x Ayran"),
                                                  QStringLiteral("B:  > Büyük"),
                                                  QStringLiteral("B:  NOT: Soğuk"),
                                                  QStringLiteral("  Sebep: Müşteri vazgeçti"),
                                                  QStringLiteral("BL:İPTAL 1 x Tost"),
                                                  QStringLiteral("---"),
                                                  QStringLiteral("CBL:*** İPTAL ***")};
        // On an order, unlike on a cancellation, a cancelled item is left out. The only item here
        // is cancelled, so the separator that ends "saat" is followed directly by the closing one.
        QTest::newRow("yeniden basım, kalemleri iptal")
            << Fis([] {
                   KafeMutfakFisi f = siparis();
                   f.yenidenBasim = true;
                   f.kalemler.first().durum = KafeKalemDurumu::iptal;
                   return f;
               })
            << QStringList{QStringLiteral("CBL:BAR"), QStringLiteral("C:*** YENİDEN BASIM ***")} + bas +
                   QStringList{QStringLiteral("Fiş|K-7")} + saat + QStringList{QStringLiteral("---")};
    }
    void duzen() {
        // The column holds a function, so the ticket is built here, when the row runs, and not
        // while the table is filled.
        QFETCH(Fis, fis);
        QFETCH(QStringList, beklenen);
        QCOMPARE(ozetle(kafeMutfakFisSatirlari(fis())), beklenen);
    }

    // A ticket without a send time prints the time it is printed at.
    void gonderimsizSaat() {
        // The second argument stands for the moment of printing. 9:07 differs from the fixture's
        // 14:05 and shows that the hour is padded to two digits.
        KafeMutfakFisi f = siparis();
        f.gonderim.reset();
        const QStringList s = ozetle(kafeMutfakFisSatirlari(f, QDateTime(QDate(2026, 3, 2), QTime(9, 7))));
        QVERIFY(s.contains(QStringLiteral("Saat|09:07")));
    }

    // The bytes of both kinds at both widths, with and without the cut, with another code table.
    void altinBaytlar_data() {
        QTest::addColumn<Fis>("fis");
        QTest::addColumn<int>("sutun");
        QTest::addColumn<bool>("kes");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("dosya");
        // The last column is the golden file's name without ".txt". The number before it is the
        // code table, which must appear as the byte after ESC t at the start of the output.
        QTest::newRow("sipariş 48 kesik") << Fis(siparis) << 48 << true << 13 << "siparis_48_kes";
        QTest::newRow("sipariş 32") << Fis(siparis) << 32 << false << 13 << "siparis_32";
        QTest::newRow("iptal 48") << Fis(iptalFisi) << 48 << false << 13 << "iptal_48";
        QTest::newRow("iptal 32 kesik tablo 17") << Fis(iptalFisi) << 32 << true << 17 << "iptal_32_kes_17";
    }
    void altinBaytlar() {
        QFETCH(Fis, fis);
        QFETCH(int, sutun);
        QFETCH(bool, kes);
        QFETCH(int, kod);
        QFETCH(QString, dosya);
        const QByteArray b = KafeSatirBasici::escpos(kafeMutfakFisSatirlari(fis()), sutun, kes, kod);
        const QString yol =
            tarvix::kaynakYolu(QStringLiteral("tests/ekranlar/kafe/altin/")) + dosya + QStringLiteral(".txt");
        // With this variable set, the golden file is rewritten from the present bytes before it is
        // read, so the comparison below then holds by itself and only the checks of start and end
        // still prove something. The inner QFile closes at the end of this block, which puts the
        // bytes on disk before the file is opened again.
        if (qEnvironmentVariableIsSet("TARVIX_ALTIN_YAZ")) {
            QFile f(yol);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(okunur(b));
        }
        QFile f(yol);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(yol));
        QCOMPARE(okunur(b), f.readAll());
        // Start, code table and end, whatever the layout.
        QVERIFY(b.startsWith(QByteArray("\x1b@\x1bt", 4) + char(kod)));
        // Every ticket ends with the same bytes; a cut adds four more after them and changes
        // nothing before. Checking the end apart from the golden files also holds when those have
        // just been rewritten.
        const QByteArray son = QByteArray::fromHex("1b45001d21001b61001b6404");
        QVERIFY(b.endsWith(kes ? son + QByteArray::fromHex("1d564200") : son));
    }

    // The rows of the station and the time on 80 mm paper, byte for byte.
    void satirBaytlari() {
        const QByteArray b = KafeSatirBasici::escpos(kafeMutfakFisSatirlari(iptalFisi()), 48, false, 13);
        // Large halves the 48 columns to 24; the printer centres, so no leading blanks.
        QVERIFY(b.contains(QByteArray::fromHex("1b61011b45011d2111") + "MUTFAK\n"));
        // A pair is spread over the full width: 4 characters of "Saat", 39 blanks and 5 characters
        // of "14:05" make 48 columns.
        QVERIFY(
            b.contains(QByteArray::fromHex("1b61001b45001d2100") + "Saat" + QByteArray(39, ' ') + "14:05\n"));
        // "İPTAL" in code page 857.
        QVERIFY(b.contains(QByteArray("\x98PTAL 1,5 x Ayran\n")));
    }

    // Table names, notes and options reach the bytes only through the code page: an ESC "p"
    // (open the drawer) or a GS "V" (cut) typed by a guest leaves no command behind.
    void komutSizmaz() {
        // QStringLiteral takes its length from the array, so the zero in the middle stays in the
        // text with the characters after it. The guest's text thus really holds a complete printer
        // command.
        const QString esc = QStringLiteral("\x1bp\x00\x19\xfa");
        const QString gs = QStringLiteral("\x1dV\x42");
        KafeMutfakFisi kirli = siparis();
        kirli.masa = QStringLiteral("Bahçe") + esc + QStringLiteral(" 3");
        kirli.not_ = QStringLiteral("Acele") + gs;
        kirli.kalemler.first().notlar = {QStringLiteral("Buz") + esc + QStringLiteral("suz")};
        kirli.kalemler.first().opsiyonlar = {gs + QStringLiteral("Naneli\r\n")};
        // The same ticket as it should read once the control characters are gone and the printable
        // rest is kept: ESC, the zero and the byte 0x19 vanish while "p" and "ú" stay, GS goes and
        // "VB" stays, and the line break after "Naneli" disappears.
        KafeMutfakFisi temiz = siparis();
        temiz.masa = QStringLiteral("Bahçep\u00fa 3");
        temiz.not_ = QStringLiteral("AceleVB");
        temiz.kalemler.first().notlar = {QStringLiteral("Buzp\u00fasuz")};
        temiz.kalemler.first().opsiyonlar = {QStringLiteral("VBNaneli")};
        const QByteArray b = KafeSatirBasici::escpos(kafeMutfakFisSatirlari(kirli), 48, true, 13);
        // Equality with the harmless ticket shows more than the missing commands: the padding is
        // the same too, so the dropped characters were not counted in the line width either.
        QCOMPARE(b, KafeSatirBasici::escpos(kafeMutfakFisSatirlari(temiz), 48, true, 13));
        // Every ESC and GS left is one of the writer's own commands.
        for (qsizetype i = 0; i < b.size(); ++i) {
            // The loop walks the output command by command. Parameters have to be skipped, since a
            // parameter byte could otherwise be taken for the start of a command.
            if (b[i] == '\x1b') {
                QVERIFY2(i + 1 < b.size() && QByteArray("@taEd").contains(b[i + 1]),
                         qPrintable(QString::number(i)));
                // Together with the loop's own step, ESC @ takes two bytes and the other four ESC
                // commands take three.
                i += b[i + 1] == '@' ? 1 : 2;
            } else if (b[i] == '\x1d') {
                // GS is allowed in two forms: GS ! with one parameter, three bytes, and the exact
                // four-byte cut. The cut is compared whole, so a GS V with other parameters fails
                // here.
                QVERIFY(i + 1 < b.size() && (b[i + 1] == '!' || b.mid(i, 4) == QByteArray("\x1dVB\0", 4)));
                i += b[i + 1] == '!' ? 2 : 3;
            }
        }
    }

    // Driver mode: the page is the paper's width, the picture the paper at the printer's
    // resolution, and a cut goes as its own raw job.
    void surucuKipi_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("kagit");
        QTest::addColumn<int>("genislik");
        // The width is the paper in inches times the resolution, rounded to the nearest pixel: 80
        // / 25.4 x 203 = 639.4 gives 639, 80 / 25.4 x 300 = 944.9 gives 945, and 58 / 25.4 x 203 =
        // 463.5 gives 464.
        QTest::newRow("80 mm 203") << 203 << 80 << 639;
        QTest::newRow("80 mm 300") << 300 << 80 << 945;
        QTest::newRow("58 mm 203") << 203 << 58 << 464;
    }
    void surucuKipi() {
        QFETCH(int, dpi);
        QFETCH(int, kagit);
        QFETCH(int, genislik);
        sistem_->yaziciEkle(QStringLiteral("Mutfak"), false, dpi);
        KafeWindowsMutfakYazdirici y;
        // The settings name no "kip", which means driver mode: the ticket arrives as a page and
        // not as raw bytes.
        const QByteArray json =
            QStringLiteral(R"({"mutfak_yazici":"Mutfak","kagit_mm":%1,"kes":true})").arg(kagit).toUtf8();
        QVERIFY(sinirliBekle(y.yazdir(siparis(), ayar(json.constData())), 10000));
        const QList<KayitliYaziciSistemi::SayfaKaydi> sayfalar = sistem_->sayfaIsleri();
        QCOMPARE(sayfalar.size(), 1);
        QCOMPARE(sayfalar.first().belgeAdi, QStringLiteral("Mutfak fişi"));
        const QImage &resim = sayfalar.first().sayfalar.first().goruntu;
        QCOMPARE(resim.width(), genislik);
        // Saves the picture for looking at when the variable names a folder. No check depends on
        // it.
        if (const QByteArray klasor = qgetenv("TARVIX_FIS_PNG_KLASORU"); !klasor.isEmpty())
            resim.save(QString::fromLocal8Bit(klasor) +
                       QStringLiteral("/mutfak_%1mm_%2dpi.png").arg(kagit).arg(dpi));
        // The page width is the exact paper width and not the rounded picture's, which at 639
        // pixels and 203 dpi would be 79.95 mm. The height does follow the picture: 812 pixels at
        // 203 dpi would be 101.6 mm.
        QCOMPARE(sayfalar.first().olcuMm.width(), double(kagit));
        QVERIFY(qAbs(sayfalar.first().olcuMm.height() - resim.height() * 25.4 / dpi) < 0.01);
        const QList<KayitliYaziciSistemi::HamKayit> ham = sistem_->hamIsler();
        // The page holds no cut, so the raw job has to be exactly the cut command, under a
        // document name of its own.
        QCOMPARE(ham.size(), 1);
        QCOMPARE(ham.first().belgeAdi, QStringLiteral("Mutfak fişi kesme"));
        QCOMPARE(ham.first().veri, EscPos::kes());
    }

    // No printer named and none by default: the same text from both, and nothing is sent; the
    // default printer stands in for an empty name.
    void yazicisiz() {
        KafeWindowsMutfakYazdirici y;
        const KafeYerelAyar bos = ayar(R"({"kip":"escpos"})");
        QCOMPARE(bekle(y.sorun(bos)), std::optional<QString>(KafeWindowsMutfakYazdirici::kYaziciYok));
        // yazdir() fails with a YaziciHatasi whose message is the text sorun() returned, so the
        // settings screen and a failed print can show the same words.
        const auto h = istisna<YaziciHatasi>(bekle(hatasi(y.yazdir(siparis(), bos))));
        QVERIFY(h);
        QCOMPARE(h->mesaj(), KafeWindowsMutfakYazdirici::kYaziciYok);
        QVERIFY(sistem_->hamIsler().isEmpty() && sistem_->sayfaIsleri().isEmpty());

        // The same empty settings are used again. Only the system's default printer has changed,
        // so the success below comes from looking it up at each call.
        sistem_->yaziciEkle(QStringLiteral("Varsayilan"));
        sistem_->varsayilaniAyarla(QStringLiteral("Varsayilan"));
        QVERIFY(!bekle(y.sorun(bos)));
        QVERIFY(!bekle(hatasi(y.yazdir(siparis(), bos))));
        // Exactly one job in total, so the refused attempt above left none behind.
        QCOMPARE(sistem_->hamIsler().size(), 1);
        QCOMPARE(sistem_->hamIsler().first().yazici, QStringLiteral("Varsayilan"));
        QCOMPARE(sistem_->hamIsler().first().belgeAdi, QStringLiteral("Mutfak fişi"));
        // 80 mm by default: 48 columns, cut on in ESC/POS mode.
        QCOMPARE(sistem_->hamIsler().first().veri,
                 KafeSatirBasici::escpos(kafeMutfakFisSatirlari(siparis()), 48, true, 13));
    }

    // A paused printer in ESC/POS mode: the problem is the failure, and nothing is spooled.
    void duraklatilmis() {
        sistem_->yaziciEkle(QStringLiteral("Mutfak"));
        // The queue still accepts jobs while it is stopped, so a raw job could be handed over and
        // would wait there. The refusal must come from the printer's state, checked before
        // anything is sent.
        sistem_->durumAyarla(QStringLiteral("Mutfak"),
                             YaziciDurumBilgisi{.durum = YaziciDurumBilgisi::Durum::Durdu,
                                                .isKabulEdiyor = true,
                                                .nedenler = {}});
        KafeWindowsMutfakYazdirici y;
        // The blanks around the name are deliberate: the state is set for "Mutfak" and the message
        // names "(Mutfak)", so the name has to be trimmed before the lookup.
        const KafeYerelAyar a = ayar(R"({"mutfak_yazici":" Mutfak ","kip":"escpos"})");
        const std::optional<QString> sorun = bekle(y.sorun(a));
        QVERIFY(sorun && sorun->startsWith(QStringLiteral("Yazıcı duraklatılmış (Mutfak).")));
        const auto h = istisna<YaziciHatasi>(bekle(hatasi(y.yazdir(siparis(), a))));
        QVERIFY(h);
        QCOMPARE(h->mesaj(), *sorun);
        QVERIFY(sistem_->hamIsler().isEmpty());
    }

    // The cafe's receipts print on this computer's receipt printer of the cafe settings, or with
    // the settings given; the toast says how it went, the printer's remark or problem under it.
    void fisBas_data() {
        QTest::addColumn<QString>("ayarDosyasi");
        QTest::addColumn<FisHazirligi>("hazirlik");
        QTest::addColumn<bool>("verilenAyar"); // the receipt printer "Bar" in ESC/POS, given
        QTest::addColumn<bool>("basildi");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("yazici"); // the raw job's printer; empty: none
        const FisHazirligi hazir = [](KayitliYaziciSistemi &) {
        };
        QTest::newRow("kafenin fiş yazıcısı") << R"({"fis_yazici":"Kasa","fis_kip":"escpos"})" << hazir
                                              << false << true << "Ön hesap yazdırıldı.|"
                                              << "Kasa";
        // The file still names "Kasa", but the job must go to "Bar": settings that are handed over
        // win over the stored ones.
        QTest::newRow("verilen ayar") << R"({"fis_yazici":"Kasa","fis_kip":"escpos"})" << hazir << true
                                      << true << "Ön hesap yazdırıldı.|"
                                      << "Bar";
        // A failed cut does not make the receipt a failure: the result is true and the toast is no
        // error, only with a remark under it. No raw job is recorded, hence the empty printer
        // name.
        QTest::newRow("kesme gönderilemedi")
            << R"({"fis_yazici":"Kasa","fis_kip":"surucu","fis_kes":true})"
            << FisHazirligi([](KayitliYaziciSistemi &s) {
                   // The empty deleter makes a pointer that does not own the system, since the
                   // function only gets a reference. The member sistem_ keeps the object alive,
                   // and cleanup() takes the wrapper out before init() replaces that member.
                   yaziciSisteminiAyarla(std::make_shared<KesmeyenYaziciSistemi>(
                       std::shared_ptr<KayitliYaziciSistemi>(&s, [](KayitliYaziciSistemi *) {})));
               })
            << false << true
            << "Ön hesap yazdırıldı.|Fiş basıldı; kesme komutu gönderilemedi (ayarlardan kesmeyi kapatın)."
            << "";
        QTest::newRow("duraklatılmış")
            << R"({"fis_yazici":"Kasa","fis_kip":"escpos"})" << FisHazirligi([](KayitliYaziciSistemi &s) {
                   s.durumAyarla(QStringLiteral("Kasa"),
                                 YaziciDurumBilgisi{.durum = YaziciDurumBilgisi::Durum::Durdu,
                                                    .isKabulEdiyor = true,
                                                    .nedenler = {}});
               })
            << false << false << "!Fiş yazdırılamadı|Yazıcı duraklatılmış (Kasa)."
            << "";
        // "Yok" is never added as a printer, so the print fails. The expected text stops at the
        // bar and leaves the problem's wording open.
        QTest::newRow("yazıcı yok") << R"({"fis_yazici":"Yok","fis_kip":"escpos"})" << hazir << false << false
                                    << "!Fiş yazdırılamadı|"
                                    << "";
    }
    void fisBas() {
        QFETCH(QString, ayarDosyasi);
        QFETCH(FisHazirligi, hazirlik);
        QFETCH(bool, verilenAyar);
        QFETCH(bool, basildi);
        QFETCH(QString, toast);
        QFETCH(QString, yazici);
        GeciciVeriKlasoru gecici;
        // The settings file is written into the temporary data folder before the container and the
        // print call, which has to find the receipt printer there.
        QVERIFY(gecici.veriDosyasiYaz(QString::fromLatin1(KafeYerelAyar::kDosyaAdi), ayarDosyasi.toUtf8())
                    .size());
        Kapsayici kapsayici;
        sistem_->yaziciEkle(QStringLiteral("Kasa"));
        sistem_->yaziciEkle(QStringLiteral("Bar"));
        // Runs after both printers are added, because a row may set the state of "Kasa" by name.
        hazirlik(*sistem_);
        QWidget ekran;
        ekran.resize(800, 600);
        ekran.show();
        // Long display times keep a toast in the list until it is read, however slow the machine
        // is.
        ToastYuvasi::ornek().sureleriAyarla(60000, 60000);
        const quint64 once = sonToast();
        // Left empty, it makes kafeFisBas() use the cafe's stored settings; this local value hides
        // the helper method of the same name.
        std::optional<KasaAyar> ayar;
        if (verilenAyar)
            ayar = KasaAyar::json(Json{{"yazici", "Bar"}, {"kip", "escpos"}});
        QCOMPARE(
            bekle(kafeFisBas(&ekran, kapsayici, onHesap(), ayar, QStringLiteral("Ön hesap yazdırıldı."))),
            basildi);
        const QStringList yeni = toastlar(once);
        // Exactly one toast for each print: a remark or a problem is the second text of that toast
        // and not a toast of its own.
        QCOMPARE(yeni.size(), 1);
        // The problem as the printer layer words it; the start is what matters.
        QVERIFY2(yeni.first().startsWith(toast), qPrintable(yeni.first()));
        QStringList hamYazicilar;
        for (const KayitliYaziciSistemi::HamKayit &h : sistem_->hamIsler())
            hamYazicilar << h.yazici + QLatin1Char('/') + h.belgeAdi;
        QCOMPARE(hamYazicilar,
                 yazici.isEmpty() ? QStringList{} : QStringList{yazici + QStringLiteral("/Kasa fişi")});
        // Only the row with the failed cut has this word in its toast. It shows that the page
        // itself was printed.
        if (toast.contains(u"kesme"))
            QCOMPARE(sistem_->sayfaIsleri().size(), 1);

        // A screen gone before the printer answered hears nothing; the receipt prints all the same.
        // The pool is held meanwhile: on a busy machine the printer's job could otherwise end before
        // the task waits for it, and the toast would come while the screen still stands.
        auto *gidecek = new QWidget;
        gidecek->show();
        const quint64 ilk = sonToast();
        test::HavuzTikaci tikac(arkaPlanHavuzu());
        // The order matters: the task starts while the pool is held, the widget is deleted with
        // the print still unfinished, and only then is the pool released. The task must notice
        // that its screen is gone and still return the same result as before.
        QCoro::Task<bool> gorev = kafeFisBas(gidecek, kapsayici, onHesap(), ayar);
        delete gidecek;
        tikac.ac();
        QCOMPARE(bekle(std::move(gorev)), basildi);
        QCOMPARE(toastlar(ilk), QStringList{});
    }

    // On a real print queue: the raw bytes arrive unchanged, and a driver page is the paper wide.
    void ozelKuyruk() {
        OzelYaziciSunucusu sunucu;
        const QString hata = sunucu.baslat();
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        // Takes out the recording system that init() installed, so that the jobs below go to the
        // private scheduler's queues.
        yaziciSisteminiAyarla(nullptr);
        QCOMPARE(sunucu.kuyrukEkle(QStringLiteral("MutfakHam")), QString());
        QCOMPARE(sunucu.kuyrukEkle(QStringLiteral("MutfakSayfa")), QString());
        KafeWindowsMutfakYazdirici y;
        QVERIFY(!bekle(hatasi(y.yazdir(
                           siparis(), ayar(R"({"mutfak_yazici":"MutfakHam","kip":"escpos","kagit_mm":58})"))),
                       30000));
        QVERIFY(sunucu.ciktiBekle(QStringLiteral("MutfakHam"), 1));
        // 58 mm paper gives 32 columns, and the cut is on although the settings do not mention it.
        // Equality with the writer's own output shows that the queue did not filter the bytes.
        QCOMPARE(sunucu.ciktilar(QStringLiteral("MutfakHam")).first(),
                 KafeSatirBasici::escpos(kafeMutfakFisSatirlari(siparis()), 32, true, 13));

        // Without "kip" and "kagit_mm" the ticket goes through the driver on 80 mm paper, and the
        // queue delivers it as a PDF.
        QVERIFY(!bekle(hatasi(y.yazdir(siparis(), ayar(R"({"mutfak_yazici":"MutfakSayfa"})"))), 60000));
        QVERIFY(sunucu.ciktiBekle(QStringLiteral("MutfakSayfa"), 1, 30000));
        // The document reads from this buffer and does not own it, so the buffer is declared first
        // and is destroyed last.
        QBuffer tampon;
        tampon.setData(sunucu.ciktilar(QStringLiteral("MutfakSayfa")).first());
        QVERIFY(tampon.open(QIODevice::ReadOnly));
        QPdfDocument pdf;
        pdf.load(&tampon);
        QCOMPARE(pdf.status(), QPdfDocument::Status::Ready);
        QCOMPARE(pdf.pageCount(), 1);
        // 80 mm are 80 / 25.4 x 72 = 226.8 points; the half point allowed is about 0.18 mm.
        QVERIFY2(qAbs(pdf.pagePointSize(0).width() - 80 / 25.4 * 72) < 0.5,
                 qPrintable(QString::number(pdf.pagePointSize(0).width())));
    }
};

} // namespace tst_kafe_fis

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT is declared in a .cpp file, so the .moc file has to be included after
// it; without that its meta-object code would be missing at link time.
QTEST_MAIN(tst_kafe_fis::TstKafeFis)
#include "tst_kafe_fis.moc"
