/*
 * Tests the till's visual parts: picture addresses and loading, palette scopes, product tiles and
 * their grid, the top button, the dialog frame, full screen and the waiting notice. Pictures come
 * from a scripted local server, full screen runs against a fake window that logs the calls it
 * gets, and painting is judged by reading pixels or counting paint events. Loading, dialogs and
 * full screen finish through the event loop, so those tests wait with a time limit before they
 * compare. The helpers at the top build the products, PNG bytes and fakes that the tests share.
 */
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/kasa/kasa_urun.h"
#include "app/ekranlar/kasa/kasa_urun_izgarasi.h"
#include "app/ekranlar/kasa/kasa_urun_karti.h"
#include "app/ekranlar/kasa/ks_bekliyor.h"
#include "app/ekranlar/kasa/ks_palet.h"
#include "app/ekranlar/kasa/ks_pencere.h"
#include "app/ekranlar/kasa/ks_urun_gorseli.h"
#include "app/ekranlar/kasa/ks_ust_dugme.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/tam_ekran.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"

#include <QBuffer>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QGraphicsEffect>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_ks_gorunum {

namespace {

// QBuffer writes straight into bayt, so the encoded picture is complete there when save returns.
QByteArray pngBaytlari(QSize boyut) {
    QImage resim(boyut, QImage::Format_RGB32);
    resim.fill(Qt::red);
    QByteArray bayt;
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return bayt;
}

// Counts the palette events a widget under a scope receives.
class Sayac : public QWidget {
public:
    using QWidget::QWidget;
    // Stays 0 when the scope is given the palette it already has.
    int olay = 0;

protected:
    bool event(QEvent *e) override {
        // Counts first and still hands the event on, so the widget behaves like a plain QWidget.
        if (e->type() == ksPaletOlayi())
            ++olay;
        return QWidget::event(e);
    }
};

// A window whose maximised state lingers for a few polls after it is let go, as window managers do.
class SahtePencere : public KsPencereYonetimi {
public:
    bool tam = false;
    bool buyuk = false;
    // Set to 3 by buyutmeyiKaldir: the next three calls of buyutulmus still say true and the
    // fourth says false.
    int gecikme = 0; // polls that still report maximised after buyutmeyiKaldir
    QStringList cagrilar;
    // Makes tamEkranda throw; the other methods go on working and would log their calls.
    bool bozuk = false;

    bool tamEkranda() override {
        if (bozuk)
            throw std::runtime_error("yok");
        return tam;
    }
    // Asking changes the answer: each lingering poll uses up one of gecikme. While buyuk is set
    // the countdown is left alone.
    bool buyutulmus() override {
        if (!buyuk && gecikme > 0) {
            --gecikme;
            return true;
        }
        return buyuk;
    }
    void buyut() override {
        cagrilar << QStringLiteral("buyut");
        buyuk = true;
    }
    void buyutmeyiKaldir() override {
        cagrilar << QStringLiteral("kaldir");
        buyuk = false;
        gecikme = 3;
    }
    // Turning full screen on polls buyutulmus once more, and a window that hasn't let go yet is
    // logged as "tam-erken". A caller that doesn't wait is thus caught by the compare of cagrilar.
    void tamEkranAyarla(bool acik) override {
        // Full screen asked for while still maximised would be lost.
        cagrilar << (acik ? (buyutulmus() ? QStringLiteral("tam-erken") : QStringLiteral("tam"))
                          : QStringLiteral("tam-kapat"));
        tam = acik;
    }
};

// How many pixels of the image are close to the colour.
int renkliPikseller(const QImage &resim, QColor renk) {
    int n = 0;
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x) {
            const QColor c = resim.pixelColor(x, y);
            if (qAbs(c.red() - renk.red()) < 12 && qAbs(c.green() - renk.green()) < 12 &&
                qAbs(c.blue() - renk.blue()) < 12)
                ++n;
        }
    return n;
}

// The fixed id 7 ends up in object names such as "kasa-urun-7", which kartUzerinde looks for.
// Tests that need several products overwrite id and ad.
KasaUrun urun(double fiyat, bool tanimli, double stok) {
    KasaUrun u;
    u.id = 7;
    u.ad = QStringLiteral("Ekmek");
    u.fiyat = fiyat;
    u.fiyatTanimli = tanimli;
    u.stok = stok;
    return u;
}

} // namespace

// Qt Test runs the private slots as tests and feeds each one from the _data slot of the same name.
// The class has Q_OBJECT inside a .cpp file, so the .moc include at the end has to stay.
class TstKsGorunum : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gorselAdresi_data();
    void gorselAdresi();
    void paletKapsami_data();
    void paletKapsami();
    void paletTemasi();
    void urunGorseliYukler();
    void urunGorseliReddeder_data();
    void urunGorseliReddeder();
    void urunGorseliEskisiniTutar();
    void kartMetinleri_data();
    void kartMetinleri();
    void kartAdiSatirlari_data();
    void kartAdiSatirlari();
    void kartAradakilerdenBagimsiz_data();
    void kartAradakilerdenBagimsiz();
    void kartUzerinde_data();
    void kartUzerinde();
    void izgaraTekBoyamada();
    void kartCercevesiSeritlerle_data();
    void kartCercevesiSeritlerle();
    void ustDugme_data();
    void ustDugme();
    void pencereYuksekligi_data();
    void pencereYuksekligi();
    void tamEkran_data();
    void tamEkran();
    void tamEkranBozukPencere();
    void pencereKapatmaIzni();
    void bekliyor_data();
    void bekliyor();
};

void TstKsGorunum::gorselAdresi_data() {
    QTest::addColumn<QString>("gorsel");
    QTest::addColumn<QString>("adres");
    QTest::newRow("göreli") << "urun/1.png"
                            << "https://panel.ornek.com/urun/1.png";
    QTest::newRow("tek eğik") << "/urun/1.png"
                              << "https://panel.ornek.com/urun/1.png";
    // Three slashes count as a path on the panel, while exactly two, as in the next row, name
    // another host and take only the scheme from the panel.
    QTest::newRow("üç eğik") << "///urun/1.png"
                             << "https://panel.ornek.com/urun/1.png";
    QTest::newRow("iki eğik: yalnız şema") << "//cdn.ornek.com/a.png"
                                           << "https://cdn.ornek.com/a.png";
    QTest::newRow("http olduğu gibi") << "http://x.com/a.png"
                                      << "http://x.com/a.png";
    // Spaces around the address are trimmed before the scheme is looked at.
    QTest::newRow("https olduğu gibi") << " https://x.com/a.png "
                                       << "https://x.com/a.png";
    QTest::newRow("boşluklar") << "   "
                               << "";
    // Only http and https are kept as full addresses in these rows; the file scheme becomes a path
    // under the panel's address and doesn't point at the local disk.
    QTest::newRow("başka şema yola döner") << "file:///etc/passwd"
                                           << "https://panel.ornek.com/file:///etc/passwd";
}

void TstKsGorunum::gorselAdresi() {
    QFETCH(QString, gorsel);
    QFETCH(QString, adres);
    // The base is tried without and with a closing slash, and both must give the same address with
    // no doubled slash.
    QCOMPARE(ksGorselAdresi(gorsel, QUrl(QStringLiteral("https://panel.ornek.com"))), adres);
    QCOMPARE(ksGorselAdresi(gorsel, QUrl(QStringLiteral("https://panel.ornek.com/"))), adres);
}

void TstKsGorunum::paletKapsami_data() {
    QTest::addColumn<bool>("once");
    QTest::addColumn<bool>("sonra");
    QTest::addColumn<int>("olay");
    QTest::newRow("açık → koyu") << false << true << 1;
    QTest::newRow("koyu → açık") << true << false << 1;
    QTest::newRow("açık → açık") << false << false << 0;
    QTest::newRow("koyu → koyu") << true << true << 0;
}

void TstKsGorunum::paletKapsami() {
    QFETCH(bool, once);
    QFETCH(bool, sonra);
    QFETCH(int, olay);
    // The counter sits two levels down, under a plain widget, so both the lookup and the event
    // have to get past a widget that knows nothing of palettes.
    KsPaletKapsami kapsam(KsPalet::sec(once));
    auto *ara = new QWidget(&kapsam);
    auto *sayac = new Sayac(ara);
    // Watches from here on, so only the change made by paletAyarla is counted.
    QSignalSpy degisti(&kapsam, &KsPaletKapsami::paletDegisti);
    QCOMPARE(KsPalet::of(sayac).koyu, once);
    kapsam.paletAyarla(KsPalet::sec(sonra));
    QCOMPARE(KsPalet::of(sayac).koyu, sonra);
    QCOMPARE(sayac->olay, olay);
    QCOMPARE(degisti.count(), olay);
    // Outside any scope: light.
    QWidget disarida;
    QVERIFY(!KsPalet::of(&disarida).koyu);
    QVERIFY(!KsPalet::of(nullptr).koyu);
}

void TstKsGorunum::paletTemasi() {
    const MasaustuTemasi taban = masaustuTemasi();
    // The light palette must hand the base theme back unchanged; only the dark one adds to it.
    const MasaustuTemasi acik = KsPalet::acik().tema(taban);
    QCOMPARE(acik.stilSayfasi, taban.stilSayfasi);
    QCOMPARE(acik.palet, taban.palet);
    const KsPalet &k = KsPalet::karanlik();
    const MasaustuTemasi koyu = k.tema(taban);
    QCOMPARE(koyu.palet.color(QPalette::Window), QColor::fromRgba(k.zemin));
    QCOMPARE(koyu.palet.color(QPalette::Base), QColor::fromRgba(k.yuzey));
    QCOMPARE(koyu.palet.color(QPalette::Text), QColor::fromRgba(k.metin));
    // The dark rules have to come after the base sheet, because in a style sheet the later of two
    // equally specific rules wins.
    QVERIFY(koyu.stilSayfasi.startsWith(taban.stilSayfasi));
    QVERIFY(koyu.stilSayfasi.size() > taban.stilSayfasi.size());
    // Equality is the dark flag alone.
    KsPalet kopya = KsPalet::karanlik();
    kopya.zemin = 0xFF000000;
    QVERIFY(kopya == KsPalet::karanlik());
    QVERIFY(!(KsPalet::acik() == KsPalet::karanlik()));
}

void TstKsGorunum::urunGorseliYukler() {
    BetikliSunucu sunucu;
    QVERIFY(sunucu.dinliyor());
    sunucu.yanitla("GET", QStringLiteral("/g/elma.png"),
                   Yanit::ham(200, pngBaytlari(QSize(600, 400)), {{"Content-Type", "image/png"}}));
    TokensizIstemci istemci;
    KsUrunGorseli gorsel(sunucu.url(QStringLiteral("/g/elma.png")).toString(), 34, &istemci);
    // Loading is asynchronous and the event loop hasn't run since the widget was built, so the
    // placeholder has to be showing here.
    QCOMPARE(gorsel.icerikAnahtari(), QStringLiteral("kasa-gorsel-yok"));
    QTRY_COMPARE(gorsel.icerikAnahtari(), QStringLiteral("kasa-gorsel"));
    // Held at twice the side in device pixels, not at full size.
    QCOMPARE(gorsel.resim().width(), qRound(gorsel.devicePixelRatioF() * 34 * 2));
    QCOMPARE(sunucu.istekSayisi(), 1);
    const AlinanIstek istek = sunucu.sonIstek();
    // Picture addresses may lead to other hosts, so the request must carry neither a token nor a
    // cookie.
    QVERIFY(istek.baslik("Authorization").isEmpty());
    QVERIFY(istek.baslik("Cookie").isEmpty());
}

// The last column tells two kinds of refusal apart: 0 means the scheme is turned down before
// anything is sent, 1 means the answer is fetched and then turned down.
void TstKsGorunum::urunGorseliReddeder_data() {
    QTest::addColumn<QString>("yol");
    QTest::addColumn<QString>("adres"); // "<sunucu>" is replaced by the server's address
    QTest::addColumn<int>("istek");
    QTest::newRow("ftp") << QString() << "ftp://127.0.0.1/a.png" << 0;
    QTest::newRow("file") << QString() << "file:///etc/hostname" << 0;
    QTest::newRow("data") << QString() << "data:image/png;base64,iVBORw0KGgo=" << 0;
    QTest::newRow("boyut sınırını aşan") << "/buyuk.png"
                                         << "<sunucu>/buyuk.png" << 1;
    QTest::newRow("404") << "/yok.png"
                         << "<sunucu>/yok.png" << 1;
    QTest::newRow("resim değil") << "/metin.png"
                                 << "<sunucu>/metin.png" << 1;
}

void TstKsGorunum::urunGorseliReddeder() {
    QFETCH(QString, yol);
    QFETCH(QString, adres);
    QFETCH(int, istek);
    BetikliSunucu sunucu;
    QVERIFY(sunucu.dinliyor());
    sunucu.yanitla("GET", QStringLiteral("/buyuk.png"),
                   Yanit::ham(200, QByteArray(TokensizIstemci::kGorselSiniri + 1024, 'x'),
                              {{"Content-Type", "image/png"}}));
    sunucu.yanitla("GET", QStringLiteral("/yok.png"),
                   Yanit::ham(404, "yok", {{"Content-Type", "text/plain"}}));
    // The header says PNG but the body is text, so the content type alone mustn't be believed.
    sunucu.yanitla("GET", QStringLiteral("/metin.png"),
                   Yanit::ham(200, "merhaba", {{"Content-Type", "image/png"}}));
    // The server's address is known only at run time, so the rows carry a marker in its place.
    // Rows without the marker stay as they are.
    adres.replace(QStringLiteral("<sunucu>"), sunucu.adres().toString());
    TokensizIstemci istemci;
    KsUrunGorseli gorsel(adres, 38, &istemci);
    // Waits for the end of loading and not for the placeholder: the placeholder shows from the
    // start, so waiting for it would pass before the answer came.
    QTRY_VERIFY(!gorsel.yukleniyor());
    QCOMPARE(gorsel.icerikAnahtari(), QStringLiteral("kasa-gorsel-yok"));
    QCOMPARE(sunucu.istekSayisi(), istek);
    Q_UNUSED(yol);
}

void TstKsGorunum::urunGorseliEskisiniTutar() {
    BetikliSunucu sunucu;
    QVERIFY(sunucu.dinliyor());
    sunucu.yanitla("GET", QStringLiteral("/a.png"),
                   Yanit::ham(200, pngBaytlari(QSize(20, 20)), {{"Content-Type", "image/png"}}));
    // The 300 ms delay leaves time to look at the widget while the second picture is still on its
    // way.
    sunucu.yanitla(
        "GET", QStringLiteral("/b.png"),
        Yanit::ham(200, pngBaytlari(QSize(30, 30)), {{"Content-Type", "image/png"}}).gecikmeli(300));
    TokensizIstemci istemci;
    KsUrunGorseli gorsel(sunucu.url(QStringLiteral("/a.png")).toString(), 34, &istemci);
    QTRY_COMPARE(gorsel.icerikAnahtari(), QStringLiteral("kasa-gorsel"));
    gorsel.adresAyarla(sunucu.url(QStringLiteral("/b.png")).toString());
    // While the new one loads, the old picture stays.
    QVERIFY(gorsel.yukleniyor());
    // Both pictures are narrower than twice the side, here 68 pixels or more, and aren't enlarged.
    // Their widths of 20 and 30 therefore tell which one is held.
    QCOMPARE(gorsel.resim().width(), 20);
    QTRY_COMPARE(gorsel.resim().width(), 30);
    // No address: the placeholder at once.
    gorsel.adresAyarla(QString());
    QCOMPARE(gorsel.icerikAnahtari(), QStringLiteral("kasa-gorsel-yok"));
}

void TstKsGorunum::kartMetinleri_data() {
    QTest::addColumn<double>("fiyat");
    QTest::addColumn<bool>("tanimli");
    QTest::addColumn<double>("stok");
    QTest::addColumn<QString>("birim");
    QTest::addColumn<QString>("satisBirimi");
    QTest::addColumn<QString>("fiyatMetni");
    QTest::addColumn<QString>("altSatir");
    QTest::newRow("fiyatlı") << 12.5 << true << 40.0 << "Adet"
                             << ""
                             << "12,50 ₺"
                             << "Stok 40 · Adet";
    // A price of 0 reads as no price even when it is marked as set, and the next row shows that a
    // price not marked as set is ignored even at 9.
    QTest::newRow("tanımlı ama 0") << 0.0 << true << 3.0 << "Adet"
                                   << ""
                                   << "Fiyatsız"
                                   << "Stok 3 · Adet";
    QTest::newRow("tanımsız") << 9.0 << false << 3.0 << "Adet"
                              << ""
                              << "Fiyatsız"
                              << "Stok 3 · Adet";
    QTest::newRow("stok yok") << 5.0 << true << 0.0 << "Adet"
                              << ""
                              << "5,00 ₺"
                              << "Stok yok · Adet";
    // Stock below zero reads the same as none; no negative number reaches the tile.
    QTest::newRow("eksi stok") << 5.0 << true << -2.0 << "Adet"
                               << ""
                               << "5,00 ₺"
                               << "Stok yok · Adet";
    // The price is per kg but the product is sold by the gram, so the tile shows 120 / 1000 =
    // 0,12.
    QTest::newRow("kg ürün gram satılır") << 120.0 << true << 2.5 << "kg"
                                          << "gr"
                                          << "0,12 ₺"
                                          << "Stok 2,5 · gr";
}

void TstKsGorunum::kartMetinleri() {
    QFETCH(double, fiyat);
    QFETCH(bool, tanimli);
    QFETCH(double, stok);
    QFETCH(QString, birim);
    QFETCH(QString, satisBirimi);
    QFETCH(QString, fiyatMetni);
    QFETCH(QString, altSatir);
    KasaUrun u = urun(fiyat, tanimli, stok);
    u.birim = birim;
    u.satisBirimi = satisBirimi;
    QCOMPARE(KasaUrunKarti::fiyatMetni(u), fiyatMetni);
    QCOMPARE(KasaUrunKarti::altSatirMetni(u), altSatir);
}

// The name as a tile draws it, on a tile a few pixels too narrow for it on one line (as at
// 1100×700, where the till's tiles are narrower than at 1400×860): an amount keeps its unit.
void TstKsGorunum::kartAdiSatirlari_data() {
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QStringList>("satirlar");
    QTest::newRow("birim miktarından ayrılmaz") << "Ekmek 250 g" << QStringList{"Ekmek", "250 g"};
}

void TstKsGorunum::kartAdiSatirlari() {
    QFETCH(QString, ad);
    QFETCH(QStringList, satirlar);
    // Measured in the font the tile is expected to use for names; with another font the small
    // margins below would no longer mean "just fits" and "just doesn't".
    const qreal tam = QFontMetricsF(dpxYazi(12.5, QFont::DemiBold)).horizontalAdvance(ad);
    // One pixel to spare keeps the name whole, three too few force a break. That break must come
    // before "250", not between "250" and "g".
    QCOMPARE(KasaUrunKarti::adSatirlari(ad, tam + 1), QStringList{ad});
    QCOMPARE(KasaUrunKarti::adSatirlari(ad, tam - 3), satirlar);
}

// A tile draws the same whatever other tiles were drawn in between (their texts are laid out once
// and kept while others come and go, the price and stock lines shared by tiles that show the same),
// and a product whose price or stock changed is drawn anew.
void TstKsGorunum::kartAradakilerdenBagimsiz_data() {
    QTest::addColumn<int>("araya");
    QTest::newRow("hemen") << 0;
    QTest::newRow("yüzlerce kart sonra") << 300;
    QTest::newRow("binlerce kart sonra") << 3000;
}

void TstKsGorunum::kartAradakilerdenBagimsiz() {
    QFETCH(int, araya);
    // Draws into a fresh white image of fixed size, so two results can be compared pixel by pixel.
    const auto ciz = [](const KasaUrun &u) {
        QImage resim(KasaUrunIzgarasi::kEnGenis, KasaUrunIzgarasi::kYukseklik,
                     QImage::Format_ARGB32_Premultiplied);
        resim.fill(Qt::white);
        QPainter ressam(&resim);
        ressam.setRenderHint(QPainter::Antialiasing);
        KasaUrunKarti::ciz(ressam, QRectF(resim.rect()), u, KsPalet::acik(), 0, nullptr);
        return resim;
    };
    KasaUrun a = urun(12.5, true, 40);
    a.ad = QStringLiteral("Tam Yağlı Süt 1 L");
    const QImage ilk = ciz(a);
    for (int i = 0; i < araya; ++i) {
        // Every third shares the price line, every other the stock line.
        KasaUrun b = urun(i % 3 == 0 ? 12.5 : 1 + i, true, i % 2 ? 40 : i);
        // Starts at 100 to stay clear of id 7, the product under test.
        b.id = 100 + i;
        b.ad = QStringLiteral("Ürün %1").arg(i);
        ciz(b);
    }
    QCOMPARE(ciz(a), ilk);
    // Id and name stay the same, so a kept drawing found by those alone would show the old price
    // here.
    KasaUrun fiyati = a;
    fiyati.fiyat = 99;
    QVERIFY(ciz(fiyati) != ilk);
    KasaUrun stogu = a;
    stogu.stok = 0;
    QVERIFY(ciz(stogu) != ilk);
    // Drawing the two changed copies mustn't have replaced what belongs to the first product.
    QCOMPARE(ciz(a), ilk);
}

void TstKsGorunum::kartUzerinde_data() {
    QTest::addColumn<bool>("tanimli");
    QTest::addColumn<double>("fiyat");
    QTest::addColumn<bool>("golge");
    QTest::newRow("fiyatlı") << true << 10.0 << true;
    // Without a price the tile gets no shadow under the pointer, yet it still counts as hovered
    // and still takes the click.
    QTest::newRow("fiyatı 0") << true << 0.0 << false;
}

void TstKsGorunum::kartUzerinde() {
    QFETCH(bool, tanimli);
    QFETCH(double, fiyat);
    QFETCH(bool, golge);
    int tik = 0;
    KasaUrun u = urun(fiyat, tanimli, 1);
    u.gorsel = QStringLiteral("https://cdn.ornek.com/e.png");
    QWidget kap;
    auto *d = new QVBoxLayout(&kap);
    auto *kart = new KasaUrunKarti(
        u, [&tik] { ++tik; }, nullptr, &kap);
    d->addWidget(kart);
    kap.resize(220, 140);
    kap.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kap));
    QCOMPARE(kart->objectName(), QStringLiteral("kasa-urun-7"));
    QVERIFY(kart->gorsel());
    QCOMPARE(kart->gorsel()->objectName(), QStringLiteral("kasa-kart-gorsel-7"));
    QCOMPARE(kart->height(), KasaUrunKarti::kYukseklik);
    QVERIFY(!kart->uzerinde());
    // Enter and leave are sent by hand, so the result doesn't hang on where the real pointer is.
    QEnterEvent gir(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(kart, &gir);
    QVERIFY(kart->uzerinde());
    // Gives the shadow time to appear; in the row without one, it gives a wrong shadow time to
    // show up.
    QTest::qWait(200);
    QCOMPARE(kart->graphicsEffect() != nullptr, golge);
    QEvent cik(QEvent::Leave);
    QCoreApplication::sendEvent(kart, &cik);
    QVERIFY(!kart->uzerinde());
    // The effect may go a little after the pointer has left, hence the retrying check.
    QTRY_VERIFY(kart->graphicsEffect() == nullptr);
    QTest::mouseClick(kart, Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(tik, 1);
}

// Other products in the grid are laid out and painted once, the scroll bar shown or hidden with
// them rather than after a first paint at the old width; the same products change nothing.
// The tile's frame is copied in strips: at any scale and any place, half pixels included, its
// right-hand inner column is one unbroken colour from top to bottom (a strip drawn a row off would
// show the background or a doubled border row there).
void TstKsGorunum::kartCercevesiSeritlerle_data() {
    QTest::addColumn<qreal>("olcek");
    QTest::addColumn<QPointF>("yer");
    QTest::newRow("1x") << 1.0 << QPointF(0, 0);
    QTest::newRow("1x yarım") << 1.0 << QPointF(3.5, 7.5);
    QTest::newRow("1.25x yarım") << 1.25 << QPointF(0.5, 2.5);
    QTest::newRow("2x") << 2.0 << QPointF(4, 1.5);
}

void TstKsGorunum::kartCercevesiSeritlerle() {
    QFETCH(qreal, olcek);
    QFETCH(QPointF, yer);
    const QSizeF boy(180, KasaUrunKarti::kYukseklik);
    QImage resim((QSizeF(200, 120) * olcek).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Set before painting, so the painter works in logical units and the scale reaches the tile's
    // own drawing.
    resim.setDevicePixelRatio(olcek);
    // Magenta marks pixels the tile didn't cover, which the check on zemin below relies on.
    resim.fill(Qt::magenta);
    {
        QPainter p(&resim);
        KasaUrunKarti::ciz(p, QRectF(yer, boy), urun(12.5, true, 3), KsPalet::acik(), 0, nullptr);
    }
    // Turns logical places into image pixels. In the 1.25 row, (0.5 + 180 - 4) * 1.25 = 220.625
    // gives column 221, and (2.5 + 16) * 1.25 = 23.125 gives row 23 as the start.
    const int x = qRound((yer.x() + boy.width() - 4) * olcek);
    const int ust = qRound((yer.y() + 16) * olcek);
    const int alt = qRound((yer.y() + boy.height() - 16) * olcek);
    const QRgb zemin = resim.pixel(x, ust);
    // Makes sure the column lies on the tile; otherwise a column of bare background would pass as
    // unbroken.
    QVERIFY(zemin != QColor(Qt::magenta).rgb());
    for (int y = ust; y <= alt; ++y)
        QVERIFY2(resim.pixel(x, y) == zemin, qPrintable(QStringLiteral("satır %1").arg(y)));
}

void TstKsGorunum::izgaraTekBoyamada() {
    // Ids run from 1 and the content depends only on the id, so lists of different lengths share
    // their first products and two lists of equal length hold the same data.
    const auto urunler = [](int adet) {
        QList<KasaUrun> l;
        for (int i = 1; i <= adet; ++i) {
            KasaUrun u = urun(10 + i, true, i);
            u.id = i;
            u.ad = QStringLiteral("Ürün %1 uzun bir adla iki satıra sığmayan").arg(i);
            l << u;
        }
        return KasaUrunListesi::kopyala(l);
    };
    KasaUrunIzgarasi izgara(nullptr);
    izgara.resize(600, 400);
    izgara.ayarla(urunler(3));
    izgara.show();
    QVERIFY(QTest::qWaitForWindowExposed(&izgara));
    QTest::qWait(150); // the view's own delayed layouts after showing
    struct Boyama : QObject {
        int sayi = 0;
        bool eventFilter(QObject *, QEvent *olay) override {
            // Adds 1 for a paint event and returns false, so the view still gets to paint.
            sayi += olay->type() == QEvent::Paint;
            return false;
        }
    } boyama;
    // Installed on the viewport, where the tiles are painted, and only after the window has
    // settled, so its first paints aren't counted.
    izgara.viewport()->installEventFilter(&boyama);
    QSignalSpy sifirlama(izgara.model(), &QAbstractItemModel::modelReset);
    // From the 3 products set above, the sizes take the scroll bar from hidden to shown, back to
    // hidden and to shown again.
    for (const int adet : {200, 3, 120}) {
        // Scrolls to the end first, so that the value 0 checked below proves the new list starts
        // at the top.
        izgara.verticalScrollBar()->setValue(izgara.verticalScrollBar()->maximum());
        // Lets the repaint caused by scrolling happen before the counter is set to 0.
        QCoreApplication::processEvents();
        boyama.sayi = 0;
        izgara.ayarla(urunler(adet));
        // Checked before the event loop runs again: ayarla itself has to settle the scroll bar, or
        // the first paint would use the wrong width.
        QCOMPARE(izgara.verticalScrollBar()->isVisibleTo(&izgara), adet > 3);
        // Long enough for a late second layout to paint, which would raise the count above 1.
        QTest::qWait(150);
        QCOMPARE(boyama.sayi, 1);
        QCOMPARE(izgara.model()->rowCount(), adet);
        QCOMPARE(izgara.verticalScrollBar()->value(), 0);
    }
    // Even going from 200 products to 3 mustn't reset the model.
    QCOMPARE(sifirlama.count(), 0);
    QSignalSpy degisim(izgara.model(), &QAbstractItemModel::dataChanged);
    // A newly built list with equal content, so the grid has to compare the products and not just
    // the list object.
    izgara.ayarla(urunler(120));
    QCOMPARE(degisim.count(), 0);
}

void TstKsGorunum::ustDugme_data() {
    QTest::addColumn<QString>("kisayol");
    QTest::addColumn<int>("rozet");
    QTest::addColumn<QString>("ipucu");
    QTest::newRow("kısayolsuz, rozetsiz") << "" << 0 << "Bekleyenler";
    QTest::newRow("kısayollu, 1") << "F8" << 1 << "Bekleyenler (F8)";
    QTest::newRow("12") << "F8" << 12 << "Bekleyenler (F8)";
}

void TstKsGorunum::ustDugme() {
    QFETCH(QString, kisayol);
    QFETCH(int, rozet);
    QFETCH(QString, ipucu);
    int tik = 0;
    KsUstDugme d({Ikon{0xF017, IkonStili::Dolu}, QStringLiteral("Bekleyenler"), kisayol, [&tik] { ++tik; },
                  false, rozet});
    QCOMPARE(d.toolTip(), ipucu);
    // Taken before genisAyarla, so the wide form can be compared with the narrow one.
    const int dar = d.sizeHint().width();
    d.genisAyarla(true);
    QVERIFY(d.sizeHint().width() > dar);
    d.resize(d.sizeHint());
    // Finds the badge by its amber colour in a picture of the button. More than 10 matching pixels
    // count as a badge, so a few stray ones don't matter.
    const int amber = renkliPikseller(d.grab().toImage(), QColor(0xD9, 0x77, 0x06));
    QCOMPARE(amber > 10, rozet > 0);
    QTest::mouseClick(&d, Qt::LeftButton);
    QCOMPARE(tik, 1);
}

void TstKsGorunum::pencereYuksekligi_data() {
    QTest::addColumn<int>("istenen"); // 0: none
    QTest::addColumn<int>("fark");    // expected height: screen height minus this, or istenen when -1
    QTest::newRow("sığan") << 300 << -1;
    QTest::newRow("ekrandan büyük") << 50000 << 48;
    // The value -2 matches neither case in the test and leads to the range check, since the
    // natural height depends on fonts and style.
    QTest::newRow("verilmemiş") << 0 << -2;
}

void TstKsGorunum::pencereYuksekligi() {
    QFETCH(int, istenen);
    QFETCH(int, fark);
    auto *govde = new QWidget;
    govde->setMinimumHeight(120);
    KsPencere::Ayar a;
    a.baslik = QStringLiteral("Bekleyen sepetler");
    a.govde = govde;
    a.genislik = 480;
    // Left unset for 0, so the frame has to take its height from the body.
    if (istenen > 0)
        a.yukseklik = istenen;
    KsPencere p(a);
    QCOMPARE(p.sizeHint().width(), 480);
    // Falls back to the primary screen when the window has none. On a screen 1080 high, the wish
    // for 50000 must end at 1032.
    const int ekran = (p.screen() ? p.screen() : QGuiApplication::primaryScreen())->geometry().height();
    if (fark == -1)
        QCOMPARE(p.sizeHint().height(), istenen);
    else if (fark == 48)
        QCOMPARE(p.sizeHint().height(), ekran - 48);
    else
        QVERIFY(p.sizeHint().height() >= 120 && p.sizeHint().height() < 300);
    QCOMPARE(p.kapatDugmesi()->toolTip(), QStringLiteral("Kapat (Esc)"));
    p.kapatilabilirAyarla(false);
    QVERIFY(!p.kapatDugmesi()->isEnabled());
}

void TstKsGorunum::tamEkran_data() {
    QTest::addColumn<bool>("buyuk");
    QTest::newRow("büyütülmüş pencere") << true;
    QTest::newRow("normal pencere") << false;
}

void TstKsGorunum::tamEkran() {
    QFETCH(bool, buyuk);
    SahtePencere p;
    p.buyuk = buyuk;
    test::bekle(ksOsTamEkran(true, &p), 2000);
    QVERIFY(p.tam);
    QVERIFY(!p.buyuk);
    QVERIFY(test::bekle(ksOsTamEkranda(&p), 2000));
    // Full screen only once the window has let go of the maximised state.
    QCOMPARE(p.cagrilar, buyuk ? (QStringList{"kaldir", "tam"}) : (QStringList{"tam"}));
    // Asking twice changes nothing.
    test::bekle(ksOsTamEkran(true, &p), 2000);
    QCOMPARE(p.cagrilar.size(), buyuk ? 2 : 1);
    test::bekle(ksOsTamEkran(false, &p), 2000);
    QVERIFY(!p.tam);
    // Leaving full screen has to bring back the earlier state: maximised again if it was so
    // before, otherwise normal.
    QCOMPARE(p.buyuk, buyuk);
    QVERIFY(!p.buyukGirdi);
    // Out of full screen twice: nothing more.
    const int n = int(p.cagrilar.size());
    test::bekle(ksOsTamEkran(false, &p), 2000);
    QCOMPARE(p.cagrilar.size(), n);
}

void TstKsGorunum::tamEkranBozukPencere() {
    SahtePencere p;
    // The state can't be read, so both requests must end without letting the exception out and
    // without touching the window; the question itself is answered with false.
    p.bozuk = true;
    test::bekle(ksOsTamEkran(true, &p), 2000);
    test::bekle(ksOsTamEkran(false, &p), 2000);
    QVERIFY(!test::bekle(ksOsTamEkranda(&p), 2000));
    QVERIFY(p.cagrilar.isEmpty());
}

void TstKsGorunum::pencereKapatmaIzni() {
    QWidget pencere;
    pencere.resize(900, 700);
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));
    bool izin = false;
    DpxDiyalogAyari ayar;
    // Captured by reference, so changing izin below acts on the dialog that is already open.
    ayar.kapatmaIzni = [&izin] {
        return izin;
    };
    KsPencere::Ayar a;
    a.baslik = QStringLiteral("Gün sonu");
    a.govde = new QWidget;
    auto *cerceve = new KsPencere(a);
    auto gorev = dpxDiyalogAc(&pencere, cerceve, ayar);
    // A window that is writing refuses: the close button goes the way of Esc and stays.
    QTest::mouseClick(cerceve->kapatDugmesi(), Qt::LeftButton);
    QVERIFY(DpxDiyalogKatmani::enUstteki(&pencere));
    izin = true;
    QTest::mouseClick(cerceve->kapatDugmesi(), Qt::LeftButton);
    // Closing by the button ends the task with an invalid value, so the caller can tell it from a
    // chosen result.
    QVERIFY(!test::bekle(std::move(gorev), 2000).isValid());
    // The layer may be taken down only after the task has finished, so this check is retried.
    QTRY_VERIFY(!DpxDiyalogKatmani::enUstteki(&pencere));
}

void TstKsGorunum::bekliyor_data() {
    QTest::addColumn<int>("deneme");
    QTest::addColumn<bool>("tekrar");
    QTest::newRow("ilk deneme") << 1 << false;
    QTest::newRow("ikinci deneme") << 2 << true;
}

void TstKsGorunum::bekliyor() {
    QFETCH(int, deneme);
    QFETCH(bool, tekrar);
    KsBekliyor b(deneme);
    QCOMPARE(b.yenidenDeneniyor(), tekrar);
    QStringList metinler;
    for (QLabel *e : b.findChildren<QLabel *>())
        if (!e->isHidden())
            metinler << e->text();
    QStringList beklenen{QStringLiteral("Satış kaydediliyor…")};
    if (tekrar)
        beklenen << QStringLiteral("Bağlantı yeniden deneniyor (aynı işlem numarası).");
    // Compares order as well as text: the retry line has to follow the saving line.
    QCOMPARE(metinler, beklenen);
    // Going back to the first attempt has to clear the retry state, so a notice can be used again.
    b.denemeAyarla(1);
    QVERIFY(!b.yenidenDeneniyor());
}

} // namespace tst_ks_gorunum

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_ks_gorunum::TstKsGorunum)
#include "tst_ks_gorunum.moc"
