// The module header offscreen: tabs choose routes or open the web panel, badges, and the tab
// strip's scrolling, arrows and wheel.
#include "app/core/siteyi_ac.h"
#include "app/ekranlar/ortak/modul_sekmesi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "tests/destek/tiklama.h"

#include <QDesktopServices>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

using namespace tarvix;

// Takes the addresses that siteyiAc would hand to the browser.
namespace tst_modul_baslik {

// Q_OBJECT and the slot section are both needed, because QDesktopServices finds the handler
// through the meta-object by its name.
class AdresYakalayici : public QObject {
    Q_OBJECT
public:
    // In the order they were opened, and empty at the start of each test, since init makes a new
    // catcher.
    QList<QUrl> adresler;
public Q_SLOTS:
    // The name is given as the string "ac" in init, so a rename here must be made there too; the
    // compiler does not check it.
    void ac(const QUrl &adres) { adresler << adres; }
};

namespace {

constexpr Ikon kSimge{0xF07A, IkonStili::Dolu};

// Keys and targets share their number: sekmeler(3) gives s0, s1 and s2 leading to /modul/s0,
// /modul/s1 and /modul/s2. The tests count on this when they compare routes.
QList<DpxSekme> sekmeler(int adet) {
    QList<DpxSekme> liste;
    for (int i = 0; i < adet; ++i)
        liste << DpxSekme{.etiket = QStringLiteral("Sekme %1").arg(i),
                          .simge = kSimge,
                          .anahtar = QStringLiteral("s%1").arg(i),
                          .hedef = QStringLiteral("/modul/s%1").arg(i)};
    return liste;
}

struct Ortam {
    // Declared before the header so that it is destroyed after it; the header's tab callback is
    // made from this container.
    Kapsayici kapsayici;
    std::unique_ptr<DpxModulBaslik> baslik;

    Ortam(QList<DpxSekme> liste, const QString &secili, int genislik, QList<QWidget *> eylemler = {}) {
        baslik = std::make_unique<DpxModulBaslik>(
            DpxModulBaslik::Ayar{.simge = kSimge,
                                 .baslik = QStringLiteral("Siparişler"),
                                 .altBaslik = QStringLiteral("Pazaryeri siparişleri"),
                                 .eylemler = std::move(eylemler),
                                 .sekmeler = std::move(liste),
                                 .seciliAnahtar = secili,
                                 .sekmeSecildi = modulSekmesineGit(kapsayici)});
        // A widget whose height does not follow its width answers -1, and 200 is used then.
        baslik->resize(genislik,
                       baslik->heightForWidth(genislik) > 0 ? baslik->heightForWidth(genislik) : 200);
        baslik->show();
        QVERIFY(QTest::qWaitForWindowExposed(baslik.get()));
        QTest::qWait(30); // the first frame, after which the active tab is brought into view
    }
    // Found by object name, "sekme:" and the key; an unknown key gives null.
    QWidget *sekme(const QString &anahtar) const {
        return baslik->findChild<QWidget *>(QStringLiteral("sekme:") + anahtar);
    }
    // Its value is how far the strip has moved, and a maximum of 0 means that the tabs fit.
    QScrollBar *cubuk() const {
        return baslik->findChild<QScrollArea *>(QStringLiteral("sekmeGorunumu"))->horizontalScrollBar();
    }
    // The visible window on the tab row: wheel events are sent to it, and its width decides where
    // a centred tab lands.
    QWidget *gorunum() const {
        return baslik->findChild<QScrollArea *>(QStringLiteral("sekmeGorunumu"))->viewport();
    }
    // isVisible also asks the ancestors, so the answer means something only because the
    // constructor has shown the header.
    bool okGorunur(const char *ad) const {
        return baslik->findChild<QWidget *>(QLatin1String(ad))->isVisible();
    }
    QString rota() { return kapsayici.al<SeciliRota>().deger(); }
    // A wheel turn over the tabs; whether the strip took it.
    bool tekerlek(QPoint fark) const {
        // The turn goes in as the angle delta, with the pixel delta left empty, as a plain mouse
        // wheel reports it; 120 is one notch.
        QWheelEvent olay(QPointF(10, 10), QPointF(10, 10), QPoint(), fark, Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        // Events start out accepted, so the flag is cleared first; true afterwards then means that
        // a receiver took the turn.
        olay.setAccepted(false);
        QCoreApplication::sendEvent(gorunum(), &olay);
        return olay.isAccepted();
    }
};

} // namespace

class TstModulBaslik : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function. Both schemes are caught, so the test does not depend on
    // which one the panel's address uses.
    void init() {
        yakalayici_ = std::make_unique<AdresYakalayici>();
        QDesktopServices::setUrlHandler(QStringLiteral("https"), yakalayici_.get(), "ac");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), yakalayici_.get(), "ac");
    }
    // The handlers are global to the process and do not own the catcher, so they are removed
    // before the next init destroys it.
    void cleanup() {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }

    // Without actions the "eylemler" widget is not made at all, rather than made and hidden.
    void eylemsizBaslik() {
        Ortam o(sekmeler(3), QStringLiteral("s0"), 800);
        QVERIFY(!o.baslik->findChild<QWidget *>(QStringLiteral("eylemler")));
        QCOMPARE(o.baslik->findChild<QLabel *>(QStringLiteral("baslik"))->text(),
                 QStringLiteral("Siparişler"));
        QCOMPARE(o.baslik->findChild<QLabel *>(QStringLiteral("altBaslik"))->text(),
                 QStringLiteral("Pazaryeri siparişleri"));
    }

    void darBaslikteEylemlerAltaIner() {
        auto *dugme = new QLabel(QStringLiteral("Yeni sipariş ekle ve yazdır"));
        // A fixed width makes the two layouts certain: 900 leaves ample room beside the title,
        // while 380 leaves at most 380 - 260 = 120 for it.
        dugme->setFixedWidth(260);
        Ortam o(sekmeler(3), QStringLiteral("s0"), 900, {dugme});
        QWidget *blok = o.baslik->findChild<QWidget *>(QStringLiteral("baslikBlogu"));
        QWidget *eylemler = o.baslik->findChild<QWidget *>(QStringLiteral("eylemler"));
        QVERIFY(eylemler);
        QCOMPARE(eylemler->y(), blok->y());
        QVERIFY(eylemler->x() > blok->geometry().right());
        // At the right edge of the row.
        QCOMPARE(eylemler->geometry().right(),
                 o.baslik->findChild<QWidget *>(QStringLiteral("baslikSatiri"))->width() - 1);

        // The height is asked for again because the stacked layout needs more of it than the
        // single row did.
        o.baslik->resize(380, o.baslik->heightForWidth(380));
        QTest::qWait(20);
        QVERIFY(eylemler->y() >= blok->geometry().bottom() + 10);
        QCOMPARE(eylemler->x(), blok->x());
    }

    void sekmeSecimi() {
        QList<DpxSekme> liste = sekmeler(3);
        // The last tab becomes a web one; its target is then a path and query put after the
        // panel's address.
        liste[2].web = true;
        liste[2].hedef = QStringLiteral("/raporlar?tur=siparis");
        Ortam o(liste, QStringLiteral("s1"), 900);
        // The key given to the header marks a tab but sets no route, so the route is put in place
        // by hand to match it.
        o.kapsayici.al<SeciliRota>().git(QStringLiteral("/modul/s1"));

        QTest::mouseClick(o.sekme(QStringLiteral("s1")), Qt::LeftButton);
        QCOMPARE(o.rota(), QStringLiteral("/modul/s1"));
        QCOMPARE(o.sekme(QStringLiteral("s1"))->cursor().shape(), Qt::ArrowCursor);

        QCOMPARE(o.sekme(QStringLiteral("s2"))->toolTip(), QStringLiteral("Web panelinde açılır"));
        QTest::mouseClick(o.sekme(QStringLiteral("s2")), Qt::LeftButton);
        // A web tab goes to the browser and leaves the route inside the application as it was.
        QCOMPARE(o.rota(), QStringLiteral("/modul/s1"));
        QCOMPARE(yakalayici_->adresler,
                 QList<QUrl>{QUrl(webPanelAdresi().toString() + QStringLiteral("/raporlar?tur=siparis"))});

        QCOMPARE(o.sekme(QStringLiteral("s0"))->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(o.sekme(QStringLiteral("s0")), Qt::LeftButton);
        QCOMPARE(o.rota(), QStringLiteral("/modul/s0"));
        QCOMPARE(o.baslik->seciliAnahtar(), QStringLiteral("s1")); // the screen of the new route decides
        // Still the one address from the web tab: the plain tab changed the route and opened
        // nothing.
        QCOMPARE(yakalayici_->adresler.size(), 1);
    }

    void rozetler() {
        QList<DpxSekme> liste = sekmeler(4);
        liste[1].rozet = QStringLiteral("0");
        liste[2].rozet = QString();
        liste[3].rozet = QStringLiteral("12");
        liste[3].rozetRengi = QColor(0xFFDC2626);
        // With the same label on every tab, a difference in width can come from the badge alone.
        for (DpxSekme &s : liste)
            s.etiket = QStringLiteral("Aynı");
        Ortam o(liste, QStringLiteral("s0"), 900);
        // The width without a badge, which the others are measured against.
        const int yalin = o.sekme(QStringLiteral("s0"))->sizeHint().width();
        QVERIFY(o.sekme(QStringLiteral("s1"))->sizeHint().width() > yalin); // a single zero is shown
        QCOMPARE(o.sekme(QStringLiteral("s2"))->sizeHint().width(), yalin); // an empty text is not
        QVERIFY(o.sekme(QStringLiteral("s3"))->sizeHint().width() >
                o.sekme(QStringLiteral("s1"))->sizeHint().width());

        // The coloured pill paints in its colour.
        QWidget *kirmizi = o.sekme(QStringLiteral("s3"));
        // One pixel row just above the middle is read from the left until the exact colour turns
        // up. The row has to cross plain fill, since smoothed edges and digits blend the colour.
        const QImage resim = kirmizi->grab().toImage();
        bool bulundu = false;
        for (int x = 0; x < resim.width() && !bulundu; ++x)
            bulundu = resim.pixelColor(x, resim.height() / 2 - 1) == QColor(0xFFDC2626);
        QVERIFY(bulundu);
    }

    // Five tabs fit in 1000, so there is nothing to scroll: both arrows stay hidden and the wheel
    // turn is left unaccepted.
    void sigarkenOkYokTekerlekIslemez() {
        Ortam o(sekmeler(5), QStringLiteral("s0"), 1000);
        QCOMPARE(o.cubuk()->maximum(), 0);
        QVERIFY(!o.okGorunur("solOk"));
        QVERIFY(!o.okGorunur("sagOk"));
        QVERIFY(!o.tekerlek(QPoint(0, -120)));
        QCOMPARE(o.cubuk()->value(), 0);
    }

    // The last of 14 tabs cannot be centred, as that would need an offset past the maximum, so the
    // strip stops at its end and the right arrow goes.
    void aktifSagdaysaOrtalanir() {
        Ortam o(sekmeler(14), QStringLiteral("s13"), 500);
        QVERIFY(o.cubuk()->maximum() > 0);
        QTRY_COMPARE(o.cubuk()->value(), o.cubuk()->maximum()); // the row's end is reached
        QVERIFY(o.okGorunur("solOk"));
        QVERIFY(!o.okGorunur("sagOk"));
        QCOMPARE(o.baslik->findChild<QWidget *>(QStringLiteral("solOk"))->toolTip(),
                 QStringLiteral("Önceki sekmeler"));
    }

    void aktifOrtadaysaOrtalanir() {
        Ortam o(sekmeler(14), QStringLiteral("s7"), 500);
        QWidget *aktif = o.sekme(QStringLiteral("s7"));
        // The tab's middle, measured along the whole row. Less half the visible width it is the
        // offset wanted: a tab at 700 and 80 wide has its middle at 740, and a view of 460 then
        // needs 740 - 230 = 510.
        const int merkez = aktif->x() + aktif->width() / 2;
        QTRY_COMPARE(o.cubuk()->value(), merkez - o.gorunum()->width() / 2);
        QVERIFY(o.okGorunur("solOk"));
        QVERIFY(o.okGorunur("sagOk"));

        // Another tab active: centred after the next frame.
        o.baslik->seciliAnahtarAyarla(QStringLiteral("s0"));
        // The first tab's middle lies less than half a view from the start, so the offset would be
        // negative and is held at 0.
        QTRY_COMPARE(o.cubuk()->value(), 0);
        QVERIFY(!o.okGorunur("solOk"));
    }

    void sagOkSonaKadarKaydirir() {
        Ortam o(sekmeler(14), QStringLiteral("s0"), 500);
        const int enBuyuk = o.cubuk()->maximum();
        // Closer to the end than one arrow step, so the press must stop at the maximum instead of
        // passing it.
        o.cubuk()->setValue(enBuyuk - 100);
        QVERIFY(o.okGorunur("sagOk"));
        QWidget *sag = o.baslik->findChild<QWidget *>(QStringLiteral("sagOk"));
        QVERIFY(sag);
        QCOMPARE(sag->toolTip(), QStringLiteral("Sonraki sekmeler"));
        QTest::mouseClick(sag, Qt::LeftButton);
        QTRY_COMPARE(o.cubuk()->value(), enBuyuk);
        QTRY_VERIFY(!o.okGorunur("sagOk"));
        QVERIFY(o.okGorunur("solOk"));

        QVERIFY(
            tarvix::test::tiklandi(o.baslik->findChild<QWidget *>(QStringLiteral("solOk")), Qt::LeftButton));
        // From the very end a full step back fits, which shows its size: 260.
        QTRY_COMPARE(o.cubuk()->value(), enBuyuk - 260);
    }

    // The strip takes a turn only when it is mainly vertical and there is room to move that way;
    // the cases go through both conditions at both ends.
    void tekerlek() {
        Ortam o(sekmeler(14), QStringLiteral("s0"), 500);
        QCOMPARE(o.cubuk()->value(), 0);
        // Mostly sideways: left to others.
        QVERIFY(!o.tekerlek(QPoint(-120, 40)));
        QCOMPARE(o.cubuk()->value(), 0);
        // Turned up at the start: nothing to scroll, left to the page.
        QVERIFY(!o.tekerlek(QPoint(0, 120)));
        // Turned down: the strip takes it and moves right.
        QVERIFY(o.tekerlek(QPoint(0, -120)));
        // The angle is used one to one: 120 down moves the strip 120 to the right.
        QCOMPARE(o.cubuk()->value(), 120);
        o.cubuk()->setValue(o.cubuk()->maximum());
        QVERIFY(!o.tekerlek(QPoint(0, -120)));
        QCOMPARE(o.cubuk()->value(), o.cubuk()->maximum());
    }

private:
    // Kept as a member because the URL handlers point to it for the whole length of a test.
    std::unique_ptr<AdresYakalayici> yakalayici_;
};

} // namespace tst_modul_baslik

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_modul_baslik::TstModulBaslik)
#include "tst_modul_baslik.moc"
