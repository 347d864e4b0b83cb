/*
 * Drives the image drop area the way a screen and a user would: batches passed to dosyalariEkle,
 * clicks on the drop zone, hand-made drag events and presses on a thumbnail's remove button. The
 * table-driven cases write their input files into one temporary folder, add them as a batch, then
 * compare the reported list and the toast with the row. Ekran closes the loop between report and
 * display: what degisti delivers is recorded in raporlar and set back on the area, so later checks
 * see the new list. The toast host is one instance shared by the tests, so init shortens its
 * durations and cleanup waits until it is empty.
 */
#include "app/kit/dpx_gorsel_alani.h"
#include "app/kit/onizleme.h"
#include "app/kit/toast_yuvasi.h"
#include "tests/destek/bekle.h"

#include <QBuffer>
#include <QDragEnterEvent>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

using namespace tarvix;

namespace tst_dpx_gorsel_alani {

namespace {

// Encodes a 40 by 30 picture of one colour in memory, so the result is real PNG data without a
// file. PNG is lossless, which lets onizlemeCozumu compare a drawn pixel with the exact colour.
QByteArray pngBaytlari(QColor renk = Qt::red) {
    QImage resim(40, 30, QImage::Format_RGB32);
    resim.fill(renk);
    QByteArray baytlar;
    QBuffer tampon(&baytlar);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return baytlar;
}

// Names run elde0.png, elde1.png and so on. The prefix matters: toplu uses it to tell held images
// from added ones, so a new file in a row must not start with it.
YuklenecekGorseller eldekiler(int adet) {
    YuklenecekGorseller liste;
    for (int i = 0; i < adet; ++i)
        liste.append({QStringLiteral("elde%1.png").arg(i), pngBaytlari()});
    return liste;
}

QStringList adlar(const YuklenecekGorseller &liste) {
    QStringList l;
    for (const YuklenecekGorsel &g : liste)
        l << g.ad;
    return l;
}

// Finishes at once with the given paths, standing in for a picker that was answered. The list is
// taken by value so the coroutine frame has its own copy and does not refer to the caller's
// temporary.
QCoro::Task<QStringList> hemen(QStringList yollar) {
    co_return yollar;
}

// A screen that holds the list the area reports and hands it back, as the real ones do.
struct Ekran {
    // Owns the window and, through Qt's parent link, the area inside it. That is why alan is a
    // plain pointer; a test may delete the area early, after which alan must not be used.
    std::unique_ptr<QWidget> pencere = std::make_unique<QWidget>();
    DpxGorselAlani *alan = nullptr;
    // Keeps the reported lists in the order they came, so its size is the number of reports.
    QList<YuklenecekGorseller> raporlar;

    // The callback captures this, so an Ekran has to stay at the address where it was built; the
    // test that needs it on the heap constructs it there.
    Ekran(int enFazla, YuklenecekGorseller elde, bool devreDisi = false) {
        pencere->resize(600, 400);
        DpxGorselAlani::Ayar ayar;
        ayar.gorseller = std::move(elde);
        ayar.enFazla = enFazla;
        ayar.devreDisi = devreDisi;
        // alan is still null while the area is being constructed, so this callback only works for
        // reports made after that. The list is recorded first, then handed back.
        ayar.degisti = [this](const YuklenecekGorseller &yeni) {
            raporlar << yeni;
            alan->gorselleriAyarla(yeni);
        };
        alan = new DpxGorselAlani(ayar, pencere.get());
        alan->setGeometry(10, 10, 560, 300);
        pencere->show();
    }
};

} // namespace

// Qt Test runs init and cleanup around each test and each data row, and takes a test's rows from
// the slot with the same name plus _data.
class TstDpxGorselAlani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void toplu_data();
    void toplu();
    void uzantiVeAd_data();
    void uzantiVeAd();
    void ipucuMetinleri();
    void renkler();
    void tiklaDosyaSecer();
    void kaldirmaVeKapak();
    void devreDisi();
    void birakma();
    void alanGidinceRaporYok();
    void onizlemeCozumu();

private:
    // One folder serves the whole run and is removed with the test object. Files stay between rows
    // and a reused name is truncated and rewritten, so a name meant to be missing must not be
    // created by another test.
    QTemporaryDir dizin_;
    QString dosya(const QString &ad, const QByteArray &icerik);
    QString boyutluDosya(const QString &ad, qint64 boyut);
};

// Returns an empty path when the file cannot be opened. The file is closed, and so flushed, on
// return, before the caller hands the path on.
QString TstDpxGorselAlani::dosya(const QString &ad, const QByteArray &icerik) {
    const QString yol = dizin_.filePath(ad);
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(icerik);
    return yol;
}

// Sets the length without writing content, so a file can sit exactly on the size limit. Its bytes
// are no picture, yet toplu expects sinir.png to be accepted: name and size decide there, not the
// content.
QString TstDpxGorselAlani::boyutluDosya(const QString &ad, qint64 boyut) {
    const QString yol = dizin_.filePath(ad);
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly) || !f.resize(boyut))
        return {};
    return yol;
}

void TstDpxGorselAlani::init() {
    QVERIFY(dizin_.isValid());
    ToastYuvasi::ornek().sureleriAyarla(100, 100);
}

void TstDpxGorselAlani::cleanup() {
    // A toast outlives the test that raised it. Without this wait the next row would count it too,
    // and toplu expects exactly one toast or none.
    QTRY_VERIFY(ToastYuvasi::ornek().liste().isEmpty());
}

// A plain entry in dosyalar is written with PNG bytes whatever its extension. An entry such as
// "fazla.png=8388609" makes a file of exactly that many bytes instead.
void TstDpxGorselAlani::toplu_data() {
    QTest::addColumn<int>("enFazla");
    QTest::addColumn<int>("elde");
    QTest::addColumn<QStringList>("dosyalar"); // names made in the temp folder; "!" = missing
    QTest::addColumn<QStringList>("beklenen"); // names held afterwards
    QTest::addColumn<QString>("toast");        // message, empty for none
    QTest::addColumn<QString>("toastAlt");

    QTest::newRow("tek: yeni seçim eskinin yerini alır")
        << 1 << 1 << QStringList{"yeni.png"} << QStringList{"yeni.png"} << QString() << QString();
    // A held image gives way only to an accepted one. A batch with nothing accepted still makes
    // its one report, carrying the old list.
    QTest::newRow("tek: yalnız reddedilen, eldeki kalır")
        << 1 << 1 << QStringList{"not.txt"} << QStringList{"elde0.png"} << QStringLiteral("1 dosya eklenmedi")
        << QStringLiteral("not.txt: görsel değil");
    // Files are taken in batch order: a.png fills the single place, so b.png is refused for the
    // count although it is valid.
    QTest::newRow("tek: iki geçerli, ikincisi sayıdan")
        << 1 << 0 << QStringList{"a.png", "b.png"} << QStringList{"a.png"}
        << QStringLiteral("1 dosya eklenmedi") << QStringLiteral("b.png: en fazla 1 görsel");
    // With a maximum above 1 new images are appended, not swapped in. Nine held leave 10 - 9 = 1
    // place, which a.png takes; the other two are refused.
    QTest::newRow("on: dokuz eldeyken üç geçerli")
        << 10 << 9 << QStringList{"a.png", "b.webp", "c.gif"}
        << QStringList{"elde0.png", "elde1.png", "elde2.png", "elde3.png", "elde4.png",
                       "elde5.png", "elde6.png", "elde7.png", "elde8.png", "a.png"}
        << QStringLiteral("2 dosya eklenmedi")
        << QStringLiteral("b.webp: en fazla 10 görsel · c.gif: en fazla 10 görsel");
    QTest::newRow("on: hepsi reddedilen, eldekiler kalır")
        << 10 << 2 << QStringList{"x.pdf"} << QStringList{"elde0.png", "elde1.png"}
        << QStringLiteral("1 dosya eklenmedi") << QStringLiteral("x.pdf: görsel değil");
    // The extension is compared without regard to case, but the name is reported as it was
    // written.
    QTest::newRow("büyük harf uzantı alınır")
        << 10 << 0 << QStringList{"PHOTO.JPG", "resim.JpEg"} << QStringList{"PHOTO.JPG", "resim.JpEg"}
        << QString() << QString();
    // Only the part after the last dot counts, so archive.tar.gz is judged as gz, and a name
    // without a dot has no extension at all.
    QTest::newRow("tar.gz ve noktasız reddedilir")
        << 10 << 0 << QStringList{"archive.tar.gz", "dosya", "ok.png"} << QStringList{"ok.png"}
        << QStringLiteral("2 dosya eklenmedi")
        << QStringLiteral("archive.tar.gz: görsel değil · dosya: görsel değil");
    // The limit is inclusive: 8 × 1024 × 1024 = 8388608 bytes pass and 8388609 do not.
    QTest::newRow("tam 8 MB alınır, bir bayt fazlası reddedilir")
        << 10 << 0 << QStringList{"sinir.png=8388608", "fazla.png=8388609"} << QStringList{"sinir.png"}
        << QStringLiteral("1 dosya eklenmedi") << QStringLiteral("fazla.png: 8 MB üstü");
    // After a.png the only place is gone, so the remaining three would all fail on count. The
    // reasons show which check speaks first: video.mp4 is also too big but is refused for its
    // type, iri.png for its size, and b.png, with nothing else against it, for the count.
    QTest::newRow("denetim sırası: tür, boyut, sayı")
        << 1 << 0 << QStringList{"a.png", "video.mp4=9000000", "iri.png=9000000", "b.png"}
        << QStringList{"a.png"} << QStringLiteral("3 dosya eklenmedi")
        << QStringLiteral("video.mp4: görsel değil · iri.png: 8 MB üstü · b.png: en fazla 1 görsel");
    // The heading counts all five refusals while the detail line stops after three, which keeps
    // the toast short for a large batch.
    QTest::newRow("beş ret: sayı beş, ilk üçü yazılır")
        << 10 << 0 << QStringList{"1.txt", "2.txt", "3.txt", "4.txt", "5.txt"} << QStringList()
        << QStringLiteral("5 dosya eklenmedi")
        << QStringLiteral("1.txt: görsel değil · 2.txt: görsel değil · 3.txt: görsel değil");
    // The two direction controls would make the raw name read as png.exe on screen. The message is
    // expected without them, so the letters appear in their stored order.
    QTest::newRow("yön işaretli ad, ret iletisinde gerçek sırasıyla")
        << 10 << 0 << QStringList{QStringLiteral("\u202Egnp\u202C.exe")} << QStringList()
        << QStringLiteral("1 dosya eklenmedi") << QStringLiteral("gnp.exe: görsel değil");
    // A file that cannot be read costs only itself; the one after it in the batch is still added.
    QTest::newRow("okunamayan dosya")
        << 10 << 0 << QStringList{"!kayip.png", "var.png"} << QStringList{"var.png"}
        << QStringLiteral("1 dosya eklenmedi") << QStringLiteral("kayip.png: okunamadı");
}

void TstDpxGorselAlani::toplu() {
    QFETCH(int, enFazla);
    QFETCH(int, elde);
    QFETCH(QStringList, dosyalar);
    QFETCH(QStringList, beklenen);
    QFETCH(QString, toast);
    QFETCH(QString, toastAlt);

    // Both optional fields stay unset here, so the area has to get size and bytes from the disk.
    // uzantiVeAd fills them in instead.
    QList<DpxGorselAlani::Dosya> parti;
    for (const QString &tanim : dosyalar) {
        if (tanim.startsWith(QLatin1Char('!'))) {
            parti.append({dizin_.filePath(tanim.mid(1)), std::nullopt, std::nullopt});
            continue;
        }
        const QStringList p = tanim.split(QLatin1Char('='));
        const QString yol = p.size() > 1 ? boyutluDosya(p[0], p[1].toLongLong()) : dosya(p[0], pngBaytlari());
        QVERIFY(!yol.isEmpty());
        parti.append({yol, std::nullopt, std::nullopt});
    }
    Ekran ekran(enFazla, eldekiler(elde));
    // Taken before the batch, because the report is set back on the area and replaces its list.
    const YuklenecekGorseller once = ekran.alan->gorseller();
    QVERIFY(test::bekle(ekran.alan->dosyalariEkle(parti), 10000));

    // One report per batch, with the whole list.
    QCOMPARE(ekran.raporlar.size(), 1);
    QCOMPARE(adlar(ekran.raporlar.first()), beklenen);
    // Held images are carried over as they were, bytes and all.
    for (const YuklenecekGorsel &g : ekran.raporlar.first()) {
        if (g.ad.startsWith(QLatin1String("elde")))
            QVERIFY(once.contains(g));
    }
    if (toast.isEmpty()) {
        QVERIFY(ToastYuvasi::ornek().liste().isEmpty());
    } else {
        // One toast covers the whole batch, however many files were refused.
        QCOMPARE(ToastYuvasi::ornek().liste().size(), 1);
        const ToastYuvasi::Toast t = ToastYuvasi::ornek().liste().constLast();
        QCOMPARE(t.mesaj, toast);
        QCOMPARE(t.alt, toastAlt);
        QVERIFY(t.hata);
    }
}

void TstDpxGorselAlani::uzantiVeAd_data() {
    QTest::addColumn<QString>("yol");
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("uzanti");
    QTest::newRow("unix") << "/home/a/resim.PNG"
                          << "resim.PNG"
                          << "png";
    // Backslashes separate folders too, whatever platform the test runs on.
    QTest::newRow("windows") << "C:\\Users\\a\\foto.jpeg"
                             << "foto.jpeg"
                             << "jpeg";
    QTest::newRow("yalın") << "resim.gif"
                           << "resim.gif"
                           << "gif";
    QTest::newRow("iki nokta") << "/t/archive.tar.gz"
                               << "archive.tar.gz"
                               << "gz";
    QTest::newRow("noktasız") << "/t/dosya"
                              << "dosya"
                              << "";
    // The dot belongs to the folder. The name has to be cut out first and the extension looked for
    // in it, or this path would pass as a png.
    QTest::newRow("klasörde nokta") << "/t/a.png/dosya"
                                    << "dosya"
                                    << "";
}

void TstDpxGorselAlani::uzantiVeAd() {
    QFETCH(QString, yol);
    QFETCH(QString, ad);
    QFETCH(QString, uzanti);
    QCOMPARE(DpxGorselAlani::dosyaAdi(yol), ad);
    QCOMPARE(DpxGorselAlani::uzanti(ad), uzanti);

    // What the source already holds is taken as it is: no disk needed.
    Ekran ekran(10, {});
    // These paths need not exist, since size and bytes come with the entry; the size of 3 matches
    // "abc". Refused rows still report, with an empty list, so taking the first report below is
    // valid.
    QVERIFY(test::bekle(ekran.alan->dosyalariEkle({{yol, qint64(3), QByteArray("abc")}}), 5000));
    const bool alinir = DpxGorselAlani::kUzantilar.contains(uzanti);
    QCOMPARE(ekran.raporlar.first().size(), alinir ? 1 : 0);
    if (alinir)
        QCOMPARE(ekran.raporlar.first().first(), (YuklenecekGorsel{ad, QByteArray("abc")}));
}

// The hint is put together from the settings: a maximum above 1 adds the per-image wording and the
// count.
void TstDpxGorselAlani::ipucuMetinleri() {
    Ekran tek(1, {});
    QCOMPARE(tek.alan->ipucuMetni(),
             QStringLiteral("Tıkla veya sürükle bırak — JPG, PNG, WEBP, GIF (maks. 8 MB)"));
    Ekran cok(10, {});
    QCOMPARE(cok.alan->ipucuMetni(),
             QStringLiteral(
                 "Tıkla veya sürükle bırak — JPG, PNG, WEBP, GIF (maks. 8 MB / görsel, en fazla 10 görsel)"));
    // An area that takes less says so: the header templates' 5 MB of JPG, PNG and WEBP.
    DpxGorselAlani dar({.enFazla = 1,
                        .enBuyukBoyut = 5 * 1024 * 1024,
                        .uzantilar = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                      QStringLiteral("webp")}});
    // Both jpg and jpeg are allowed but the text names JPG once, and 5 × 1024 × 1024 bytes read as
    // 5 MB.
    QCOMPARE(dar.ipucuMetni(), QStringLiteral("Tıkla veya sürükle bırak — JPG, PNG, WEBP (maks. 5 MB)"));
}

void TstDpxGorselAlani::renkler() {
    Ekran ekran(10, {});
    QCOMPARE(ekran.alan->kenarRengi(), QColor(0xFFCBD5E1));
    QCOMPARE(ekran.alan->zeminRengi(), QColor(Qt::white));
    ekran.alan->gorselleriAyarla(eldekiler(1));
    // Polled because the colour need not be there at once. Holding images changes the border only;
    // the fill stays white, unlike during a drag.
    QTRY_COMPARE(ekran.alan->kenarRengi(), QColor(0xFF2563EB));
    QCOMPARE(ekran.alan->zeminRengi(), QColor(Qt::white));
}

void TstDpxGorselAlani::tiklaDosyaSecer() {
    for (const int enFazla : {1, 10}) {
        Ekran ekran(enFazla, {});
        QList<bool> cokluSorulan;
        QStringList verilecek;
        // Replaces the file dialog. verilecek is read at the moment of the click, so while it is
        // empty a click acts as a cancel, and once it is filled the next click acts as a choice.
        ekran.alan->dosyaSeciciAyarla([&](QWidget *, bool coklu) {
            cokluSorulan << coklu;
            return hemen(verilecek);
        });
        QWidget *bolge = ekran.alan->birakmaBolgesi();
        QCOMPARE(bolge->cursor().shape(), Qt::PointingHandCursor);
        // Cancelled: nothing reported.
        QTest::mouseClick(bolge, Qt::LeftButton);
        // Checked straight after the click, so the picker has to be opened within the click
        // itself, with multiple choice only when more than one image is allowed.
        QCOMPARE(cokluSorulan, QList<bool>{enFazla > 1});
        // Gives queued work a chance to run, so an unwanted report would show up before the check
        // that there is none.
        QCoreApplication::processEvents();
        QVERIFY(ekran.raporlar.isEmpty());
        verilecek = {dosya(QStringLiteral("secilen.png"), pngBaytlari())};
        QTest::mouseClick(bolge, Qt::LeftButton);
        QTRY_COMPARE(ekran.raporlar.size(), 1);
        QCOMPARE(adlar(ekran.raporlar.first()), QStringList{"secilen.png"});
    }
}

void TstDpxGorselAlani::kaldirmaVeKapak() {
    Ekran ekran(10, eldekiler(3));
    QList<Onizleme *> o = ekran.alan->onizlemeler();
    QCOMPARE(o.size(), 3);
    QVERIFY(o[0]->kapak());
    QVERIFY(!o[1]->kapak());
    // The label is found by its object name, as is the thumbnail row further down; renaming either
    // in the widget breaks this test.
    QCOMPARE(ekran.alan->findChild<QLabel *>(QStringLiteral("sayac"))->text(),
             QStringLiteral("3 / 10 görsel · ilk görsel kapak olur"));
    QCOMPARE(o[1]->toolTip(), QStringLiteral("elde1.png"));
    // 8 px apart, left to right.
    QCOMPARE(o[1]->x() - o[0]->x(), Onizleme::kKare + 8);

    // The remove button of the first: the list without it, and the second becomes the cover.
    QTest::mouseClick(o[0], Qt::LeftButton, {}, o[0]->kaldirmaDugmesi().center());
    QCOMPARE(ekran.raporlar.size(), 1);
    QCOMPARE(adlar(ekran.raporlar.first()), (QStringList{"elde1.png", "elde2.png"}));
    // Asked for again because the report was set back on the area in the meantime; the earlier
    // thumbnail pointers may no longer be valid.
    o = ekran.alan->onizlemeler();
    QCOMPARE(o.size(), 2);
    QCOMPARE(o[0]->gorsel().ad, QStringLiteral("elde1.png"));
    QVERIFY(o[0]->kapak());
    QVERIFY(o[0]->x() < o[1]->x());
    // A click on the picture itself removes nothing.
    QTest::mouseClick(o[1], Qt::LeftButton, {}, o[1]->kare().center());
    QCOMPARE(ekran.raporlar.size(), 1);

    // With a maximum of 1 there is no cover mark and no counter line.
    Ekran tek(1, eldekiler(1));
    QVERIFY(!tek.alan->onizlemeler().first()->kapak());
    // isHidden asks whether the label itself was hidden, so the answer does not depend on the
    // state of its parents.
    QVERIFY(tek.alan->findChild<QLabel *>(QStringLiteral("sayac"))->isHidden());
    // No thumbnails without images.
    Ekran bos(10, {});
    QVERIFY(bos.alan->onizlemeler().isEmpty());
    QVERIFY(bos.alan->findChild<QWidget *>(QStringLiteral("onizlemeler"))->isHidden());
}

// A disabled area still shows its images but offers no removal, opens no picker and turns drags
// away.
void TstDpxGorselAlani::devreDisi() {
    Ekran ekran(10, eldekiler(2), true);
    int acilan = 0;
    ekran.alan->dosyaSeciciAyarla([&](QWidget *, bool) {
        ++acilan;
        return hemen({});
    });
    for (Onizleme *o : ekran.alan->onizlemeler())
        QVERIFY(!o->kaldirilabilir());
    QWidget *bolge = ekran.alan->birakmaBolgesi();
    QCOMPARE(bolge->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(bolge, Qt::LeftButton);
    QCOMPARE(acilan, 0);

    QMimeData veri;
    veri.setUrls({QUrl::fromLocalFile(dosya(QStringLiteral("d.png"), pngBaytlari()))});
    // Drag events are built by hand and sent straight to the zone, so no real drag by the platform
    // is needed.
    QDragEnterEvent giris(QPoint(10, 10), Qt::CopyAction, &veri, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bolge, &giris);
    QVERIFY(!giris.isAccepted());
    QVERIFY(!ekran.alan->suruklemeUstunde());

    // Enabled again: buttons come back.
    ekran.alan->devreDisiAyarla(false);
    for (Onizleme *o : ekran.alan->onizlemeler())
        QVERIFY(o->kaldirilabilir());
}

void TstDpxGorselAlani::birakma() {
    Ekran ekran(10, {});
    QWidget *bolge = ekran.alan->birakmaBolgesi();
    QMimeData veri;
    // A mixed drop: a local image, a web address and a local file of the wrong type, one for each
    // way an entry can be treated.
    veri.setUrls({QUrl::fromLocalFile(dosya(QStringLiteral("b1.png"), pngBaytlari())),
                  QUrl(QStringLiteral("https://ornek.com/uzak.png")),
                  QUrl::fromLocalFile(dosya(QStringLiteral("b2.txt"), "x"))});
    QDragEnterEvent giris(QPoint(10, 10), Qt::CopyAction, &veri, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bolge, &giris);
    QVERIFY(giris.isAccepted());
    QVERIFY(ekran.alan->suruklemeUstunde());
    QCOMPARE(ekran.alan->ipucuMetni(), QStringLiteral("Bırakın"));
    QTRY_COMPARE(ekran.alan->zeminRengi(), QColor(0xFFEFF6FF));
    QCOMPARE(ekran.alan->kenarRengi(), QColor(0xFF2563EB));

    QDragLeaveEvent ayrilis;
    QApplication::sendEvent(bolge, &ayrilis);
    QVERIFY(!ekran.alan->suruklemeUstunde());
    // The drag enters a second time, so that the drop below arrives while the zone is in its hover
    // state and has to end that state without a leave event.
    QApplication::sendEvent(bolge, &giris);

    QDropEvent birak(QPointF(10, 10), Qt::CopyAction, &veri, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bolge, &birak);
    QVERIFY(!ekran.alan->suruklemeUstunde());
    // Only local files count; the text file is refused.
    QTRY_COMPARE(ekran.raporlar.size(), 1);
    QCOMPARE(adlar(ekran.raporlar.first()), QStringList{"b1.png"});
    // The exact text shows that the web address is left out silently: it is not listed as a
    // refused file.
    QCOMPARE(ToastYuvasi::ornek().liste().constLast().alt, QStringLiteral("b2.txt: görsel değil"));

    // A drag of anything but files is not taken.
    QMimeData metin;
    metin.setText(QStringLiteral("yazı"));
    QDragEnterEvent metinGirisi(QPoint(10, 10), Qt::CopyAction, &metin, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bolge, &metinGirisi);
    QVERIFY(!metinGirisi.isAccepted());
}

// The area is deleted in the middle of a read; the task must still run to its end without
// reporting or raising a toast.
void TstDpxGorselAlani::alanGidinceRaporYok() {
    // A pipe stands in for a slow disk: its read waits until the test writes to it.
    const QString boru = dizin_.filePath(QStringLiteral("yavas.png"));
    QCOMPARE(::mkfifo(QFile::encodeName(boru).constData(), 0600), 0);
    auto ekran = std::make_unique<Ekran>(10, YuklenecekGorseller());
    QList<YuklenecekGorseller> *raporlar = &ekran->raporlar;
    auto gorev = ekran->alan->dosyalariEkle({{boru, std::nullopt, std::nullopt}});
    // Opening a pipe for reading blocks until someone writes. Getting here at all shows that the
    // read does not hold up this thread.
    QVERIFY(!gorev.isReady());
    delete ekran->alan; // while the file is being read
    QFile yazici(boru);
    // Opening the write end waits for a reader, which pairs the test with the read that is still
    // going on after the area is gone.
    QVERIFY(yazici.open(QIODevice::WriteOnly));
    yazici.write(pngBaytlari());
    // Closing gives the reader its end of file; without it the read would not finish and neither
    // would the task.
    yazici.close();
    QVERIFY(test::bekle(std::move(gorev), 5000));
    QVERIFY(raporlar->isEmpty());
    QVERIFY(ToastYuvasi::ornek().liste().isEmpty());
}

void TstDpxGorselAlani::onizlemeCozumu() {
    Onizleme resim({QStringLiteral("a.png"), pngBaytlari(Qt::green)}, false, {});
    Onizleme bozuk({QStringLiteral("b.png"), QByteArray("resim değil")}, true, {});
    // Decoding ends later than construction, and hazir means that it has ended, with or without a
    // picture. cozulemedi tells the two apart.
    QTRY_VERIFY(resim.hazir() && bozuk.hazir());
    QVERIFY(!resim.cozulemedi());
    QVERIFY(bozuk.cozulemedi());
    QVERIFY(!resim.kaldirilabilir());
    // The picture fills the square.
    resim.resize(resim.sizeHint());
    // Starts out transparent, so the green found below must have been painted by the thumbnail.
    QImage cizim(resim.size(), QImage::Format_ARGB32);
    cizim.fill(Qt::transparent);
    resim.render(&cizim);
    QCOMPARE(QColor(cizim.pixel(resim.kare().center())).rgb(), QColor(Qt::green).rgb());
}

} // namespace tst_dpx_gorsel_alani

#include "tests/destek/test_kaydi.h"
// The .moc include that follows is needed because the Q_OBJECT class is declared in a source file,
// not in a header.
QTEST_MAIN(tst_dpx_gorsel_alani::TstDpxGorselAlani)
#include "tst_dpx_gorsel_alani.moc"
