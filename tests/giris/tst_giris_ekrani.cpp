#include "app/core/tokensiz_istemci.h"
#include "app/core/yerel_ayar.h"
#include "app/giris/dil_notifier.h"
#include "app/giris/gecis_sahnesi.h"
#include "app/giris/giris_ekrani.h"
#include "app/giris/giris_karti.h"
#include "app/giris/giris_kontrolleri.h"
#include "app/giris/giris_marka_paneli.h"
#include "app/giris/giris_metni.h"
#include "app/giris/giris_senaryolari.h"
#include "app/giris/giris_sutun_kontrolleri.h"
#include "app/giris/giris_tutucu.h"
#include "app/giris/giris_ust_eylemler.h"
#include "app/giris/kaydirici_dugmeleri.h"
#include "app/giris/magaza_rozetleri.h"
#include "app/giris/senaryo_kaydirici.h"
#include "app/giris/senaryo_slayti.h"
#include "platform/bellek_korumali_depo.h"
#include "tests/destek/bekle.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/giris/giris_test_ortami.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_giris_ekrani {

namespace {

// How far apart two pictures of one size are: the largest difference of a channel (colour or
// opacity) in levels, where it is, and its mean over the picture.
struct ResimFarki {
    int enCok = 0;
    QPoint yer;
    double ortalama = 0;
};
ResimFarki resimFarki(const QImage &birinci, const QImage &ikinci) {
    const QImage a = birinci.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = ikinci.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ResimFarki f;
    qint64 toplam = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int fark =
                std::max({std::abs(qRed(pa[x]) - qRed(pb[x])), std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                          std::abs(qBlue(pa[x]) - qBlue(pb[x])), std::abs(qAlpha(pa[x]) - qAlpha(pb[x]))});
            toplam += fark;
            if (fark > f.enCok) {
                f.enCok = fark;
                f.yer = {x, y};
            }
        }
    }
    f.ortalama = double(toplam) / std::max(1.0, double(a.width()) * a.height());
    return f;
}

// Records the addresses the program asks the browser to open.
class AdresYakalayici : public QObject {
    Q_OBJECT
public:
    AdresYakalayici() {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "ac");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "ac");
    }
    ~AdresYakalayici() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    QList<QUrl> acilanlar;
public Q_SLOTS:
    void ac(const QUrl &adres) { acilanlar.append(adres); }
};

// The login screen in a window of its own, over the scripted server.
struct EkranOrtami {
    AuthOrtami auth;
    GirisEkrani ekran;

    // hazirla: puts what the test needs into the container before the screen reads it.
    EkranOrtami(const QUrl &api, QSize boyut, const std::function<void(Kapsayici &)> &hazirla = {})
        : auth(api), ekran(hazirlanmis(auth.kapsayici, hazirla)) {
        ekran.resize(boyut);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        QApplication::setActiveWindow(&ekran);
    }
    static Kapsayici &hazirlanmis(Kapsayici &k, const std::function<void(Kapsayici &)> &hazirla) {
        if (hazirla)
            hazirla(k);
        return k;
    }
    GirisKarti &kart() { return *ekran.kart(); }
    GirisTutucu &tutucu() { return girisTutucuProvider(auth.kapsayici); }

    void yaz(const QString &eposta, const QString &sifre) {
        QTest::keyClicks(kart().epostaGirdisi(), eposta);
        QTest::keyClicks(kart().sifreGirdisi(), sifre);
    }
    // A click where a person would click: through the window, so whatever lies on top takes it.
    void pencerede(QWidget *hedef) {
        const QPoint yer = hedef->mapTo(&ekran, hedef->rect().center());
        QTest::mouseClick(ekran.windowHandle(), Qt::LeftButton, {}, yer);
    }
};

QRect ekranda(const QWidget *w, const QWidget *ekran) {
    return QRect(w->mapTo(ekran, QPoint()), w->size());
}

QString ad(const QWidget *w) {
    QString yol;
    for (const QWidget *p = w; p; p = p->parentWidget())
        yol.prepend(QString::fromLatin1(p->metaObject()->className()) +
                    (p->objectName().isEmpty() ? QString() : u'#' + p->objectName()) + u'/');
    return yol;
}

// Every shown widget under kok lies within its parent, and every shown label has room for its
// text. Gives what does not, one line each.
QStringList tasanlar(QWidget *kok) {
    QStringList sorunlar;
    for (QWidget *w : kok->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(kok) || w->isWindow() || w->inherits("QScrollBar"))
            continue;
        const QWidget *ust = w->parentWidget();
        // The scroll area's content is as tall as it needs to be: it is scrolled, not clipped.
        if (!ust->rect().contains(w->geometry()) && !ust->inherits("QScrollArea") &&
            ust->objectName() != QLatin1String("qt_scrollarea_viewport"))
            sorunlar << QStringLiteral("dışarı taşıyor: %1 %2 / %3x%4")
                            .arg(ad(w))
                            .arg(QStringLiteral("%1,%2 %3x%4")
                                     .arg(w->x())
                                     .arg(w->y())
                                     .arg(w->width())
                                     .arg(w->height()))
                            .arg(ust->width())
                            .arg(ust->height());
        if (auto *etiket = qobject_cast<QLabel *>(w); etiket && !etiket->text().isEmpty()) {
            const QRect alan = etiket->contentsRect();
            const bool sigar =
                etiket->wordWrap()
                    ? etiket->heightForWidth(etiket->width()) <= etiket->height()
                    : etiket->fontMetrics().horizontalAdvance(etiket->text()) <= alan.width() &&
                          etiket->fontMetrics().height() <= alan.height();
            if (!sigar)
                sorunlar << QStringLiteral("yazı sığmıyor: %1 \"%2\"").arg(ad(w), etiket->text());
        }
    }
    return sorunlar;
}

// Two slides with long titles, as the web panel may send them.
QByteArray uzunSlaytSayfasi() {
    QByteArray sayfa = "<html><body>";
    for (const char *baslik : {"Stoklar, siparişler ve faturalar tek bir ekranda",
                               "Pazaryerlerinden gelen her sipariş anında kasada"})
        sayfa +=
            QByteArray(
                "<article class=\"brand-slide\" data-accent=\"#22d3ee\"><h1 class=\"brand-tagline\">") +
            baslik +
            "<br><span class=\"highlight\">Depodan kasaya her hareket anında, hatasız.</span></h1>"
            "<p class=\"brand-sub\">Demo firmanızın depolarını, kasasını ve pazaryeri siparişlerini aynı "
            "panelden izleyin.</p><div class=\"stat-num\">12</div><div class=\"stat-lbl\">Depo</div>"
            "<div class=\"stat-num\">99.9%</div><div class=\"stat-lbl\">Uptime</div></article>";
    return sayfa + "</body></html>";
}

} // namespace

} // namespace tst_giris_ekrani

Q_DECLARE_METATYPE(QSize)

namespace tst_giris_ekrani {

class TstGirisEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void ilkKaredeYazilir();
    void gosterilmeyenEkranKartiniYerlestirir();
    void resimleriEkranlaGider();
    void kartUctanUca_data();
    void kartUctanUca();
    void basariVeGecis();
    void dilDegisimi();
    void rozetYuksekligiYaziylaDegisir();
    void gizliYarilarGorunduguGibi();
    void ilkKareIscilerleAyni();
    void yerlesim_data();
    void yerlesim();
    void kisaPenceredeKaydirilir();
    void sigarVeCakismaz_data();
    void sigarVeCakismaz();
    void baglantilar();
    void saklanamazNotu_data();
    void saklanamazNotu();

private:
    // Before the first use of the process's settings, so that they live in a fresh folder.
    GeciciVeriKlasoru klasor_;
};

void TstGirisEkrani::init() {
    QVERIFY(bekle(YerelAyar::instance().dilAyarla(QStringLiteral("tr"))));
}

// The e-mail field takes the keys from the screen's first frame on, while the card still enters:
// a letter typed right after that frame lands in it. That frame lays out nothing of the card (it
// shows nothing of it); the card is laid out once the frame is out.
void TstGirisEkrani::ilkKaredeYazilir() {
    BetikliSunucu sunucu;
    AuthOrtami auth(sunucu.url(QStringLiteral("/api/mobile")));
    GirisEkrani ekran(auth.kapsayici);
    ekran.resize(1100, 760);
    struct IlkKare : QObject {
        GirisEkrani *ekran = nullptr;
        bool boyandi = false;
        bool kartBeklerken = false;
        std::optional<QString> yazilan;
        bool eventFilter(QObject *nesne, QEvent *olay) override {
            if (!boyandi && olay->type() == QEvent::Paint && nesne->isWidgetType() &&
                (nesne == ekran || ekran->isAncestorOf(static_cast<QWidget *>(nesne)))) {
                boyandi = true;
                const auto *kart = ekran->findChild<GirisKarti *>();
                kartBeklerken = kart && kart->yerlesimErtelendi() && kart->sizeHint().height() == 0;
                // Once the frame is out.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        QTest::keyClick(ekran->windowHandle(), Qt::Key_A);
                        yazilan = ekran->findChild<GirisKarti *>()->epostaGirdisi()->text();
                    },
                    Qt::QueuedConnection);
            }
            return false;
        }
    } ilk;
    ilk.ekran = &ekran;
    qApp->installEventFilter(&ilk);
    // The mobile-app block, which enters after the card, is built once the first frame is out.
    QVERIFY(!ekran.findChild<MagazaRozetleri *>());
    ekran.show();
    QTRY_VERIFY(ilk.yazilan.has_value());
    qApp->removeEventFilter(&ilk);
    QCOMPARE(*ilk.yazilan, QStringLiteral("a"));
    QVERIFY(ilk.kartBeklerken);
    QTRY_VERIFY(ekran.findChild<MagazaRozetleri *>());
    const auto *kart = ekran.findChild<GirisKarti *>();
    QVERIFY(!kart->yerlesimErtelendi());
    QTRY_VERIFY(kart->height() > 300);
    QCOMPARE(kart->epostaGirdisi()->text(), QStringLiteral("a"));
}

// A screen no window shows yet (a start in the background) lays out its card after a while all
// the same, so that the card has entered by the time the window is opened.
void TstGirisEkrani::gosterilmeyenEkranKartiniYerlestirir() {
    BetikliSunucu sunucu;
    AuthOrtami auth(sunucu.url(QStringLiteral("/api/mobile")));
    GirisEkrani ekran(auth.kapsayici);
    ekran.resize(1100, 760);
    const auto *kart = ekran.findChild<GirisKarti *>();
    QVERIFY(kart);
    QVERIFY(kart->yerlesimErtelendi());
    QCOMPARE(kart->sizeHint().height(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!kart->yerlesimErtelendi(), GirisEkrani::kIlkKareBeklemesiMs * 3);
    QVERIFY(kart->sizeHint().height() > 300);
}

// What the screen drew once for its size and kept in Qt's pixmap cache (its grid's cell among
// it) leaves the cache with the screen: the shell after it carries none of it.
void TstGirisEkrani::resimleriEkranlaGider() {
    BetikliSunucu sunucu;
    AuthOrtami auth(sunucu.url(QStringLiteral("/api/mobile")));
    const QString izgara = QStringLiteral("giris-izgara-1");
    QPixmap resim;
    {
        GirisEkrani ekran(auth.kapsayici);
        ekran.resize(1400, 860);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        QTRY_VERIFY(QPixmapCache::find(izgara, &resim));
    }
    QVERIFY(!QPixmapCache::find(izgara, &resim));
}

void TstGirisEkrani::kartUctanUca_data() {
    QTest::addColumn<int>("durum");
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<bool>("testBaglantisi");
    QTest::newRow("yanlış şifre") << 401 << "E-posta veya şifre hatalı." << false;
    QTest::newRow("sunucu bakımda") << 503 << "Bakımdayız" << true;
}

// Typing, the click, at least 420 ms of loading, the error box, the password emptied (only for
// refused credentials) and focused 420 ms later.
void TstGirisEkrani::kartUctanUca() {
    QFETCH(int, durum);
    QFETCH(QString, baslik);
    QFETCH(bool, testBaglantisi);
    BetikliSunucu sunucu;
    sunucu.yanitla(
        "POST", kGirisYolu,
        Yanit::zarf(durum, false, durum == 401 ? QStringLiteral("E-posta veya şifre hatalı.") : baslik)
            .gecikmeli(50));
    EkranOrtami o(sunucu.url(QStringLiteral("/api/mobile")), {1100, 760});
    QTRY_VERIFY(o.kart().epostaGirdisi()->hasFocus());
    QVERIFY(!o.kart().hataKutusu());

    o.yaz(QStringLiteral("demo@tarvix.local"), QStringLiteral("Yanlis123"));
    QElapsedTimer saat;
    saat.start();
    QTest::mouseClick(o.kart().dugme(), Qt::LeftButton);
    QCOMPARE(o.kart().dugme()->durum(), GirisAkisi::Durum::yukleniyor);
    QCOMPARE(o.kart().dugme()->yazi(), QStringLiteral("Giriş yapılıyor…"));
    QVERIFY(!o.kart().epostaGirdisi()->isEnabled());
    QVERIFY(!o.kart().sifreGirdisi()->isEnabled());
    QVERIFY(o.tutucu().deger());
    // The button takes no click while loading.
    QTest::mouseClick(o.kart().dugme(), Qt::LeftButton);
    QVERIFY(!o.kart().dugme()->basili());

    QTRY_COMPARE_WITH_TIMEOUT(o.kart().dugme()->durum(), GirisAkisi::Durum::bosta, 3000);
    QVERIFY2(saat.elapsed() >= 420, qPrintable(QString::number(saat.elapsed())));
    QCOMPARE(sunucu.istekSayisi("POST", kGirisYolu), 1);
    QVERIFY(!o.tutucu().deger());
    FlashKutusu *kutu = o.kart().hataKutusu();
    QVERIFY(kutu);
    QCOMPARE(kutu->baslik(), baslik);
    QCOMPARE(kutu->baglanti() != nullptr, testBaglantisi);
    if (testBaglantisi)
        QCOMPARE(kutu->baglanti()->yazi(), QStringLiteral("Bağlantıyı test et"));
    QCOMPARE(o.kart().epostaGirdisi()->text(), QStringLiteral("demo@tarvix.local"));
    QCOMPARE(o.kart().sifreGirdisi()->text().isEmpty(), !testBaglantisi);
    // Refused: both fields look wrong, neither claims its text breaks a rule (the address is
    // valid, the password was long enough); the box above says what happened.
    QCOMPARE(o.kart().sifreAlani()->hatali(), !testBaglantisi);
    QCOMPARE(o.kart().epostaAlani()->hatali(), !testBaglantisi);
    QVERIFY(!o.kart().sifreAlani()->hataGorunur());
    QVERIFY(!o.kart().epostaAlani()->hataGorunur());
    QTRY_VERIFY_WITH_TIMEOUT(o.kart().sifreGirdisi()->hasFocus(), 2000);
    QVERIFY(saat.elapsed() >= 840);

    // A second failure makes a new box.
    QPointer<FlashKutusu> eski = kutu;
    if (!testBaglantisi)
        QTest::keyClicks(o.kart().sifreGirdisi(), QStringLiteral("Yanlis123"));
    QCOMPARE(o.kart().sifreAlani()->hatali(), false);
    QTest::keyClick(o.kart().sifreGirdisi(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(o.kart().hataKutusu() && o.kart().hataKutusu() != eski.data(), 3000);
    QVERIFY(!eski);
    // The address corrected, however its text changes (here as a paste would, without a key): the
    // e-mail mark of the refused attempt goes, the tick stays.
    QCOMPARE(o.kart().epostaAlani()->hatali(), !testBaglantisi);
    o.kart().epostaGirdisi()->setText(QStringLiteral("demo2@tarvix.local"));
    QVERIFY(!o.kart().epostaAlani()->hatali());
}

// Hold flag set at the start, released on failure, set again; the success look, then the
// transition that swallows clicks, and the flag released at its end.
void TstGirisEkrani::basariVeGecis() {
    AdresYakalayici adresler;
    BetikliSunucu sunucu;
    sunucu.yanitla("POST", kGirisYolu, {kimlikHatasi(), girisYaniti()});
    EkranOrtami o(sunucu.url(QStringLiteral("/api/mobile")), {1100, 760});
    QSignalSpy tutucu(&o.tutucu(), &GirisTutucu::degisti);
    QElapsedTimer saat;
    saat.start();
    qint64 gecisBasi = -1;
    qint64 birakma = -1;
    connect(&o.tutucu(), &GirisTutucu::degisti, this, [&](bool deger) {
        if (!deger)
            birakma = saat.elapsed();
    });

    o.yaz(QStringLiteral("demo@tarvix.local"), QStringLiteral("Yanlis123"));
    QTest::mouseClick(o.kart().dugme(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(o.kart().hataKutusu(), 3000);
    QCOMPARE(tutucu.size(), 2);

    QTest::mouseClick(o.kart().beniHatirlaKutusu(), Qt::LeftButton);
    QVERIFY(o.kart().akis().beniHatirla());
    QTest::keyClicks(o.kart().sifreGirdisi(), QStringLiteral("Demo1234!"));
    QTest::mouseClick(o.kart().dugme(), Qt::LeftButton);
    QCOMPARE(tutucu.size(), 3);
    QVERIFY(o.tutucu().deger());
    QVERIFY(o.kart().hataKutusu());
    QTRY_COMPARE_WITH_TIMEOUT(o.kart().dugme()->durum(), GirisAkisi::Durum::basarili, 3000);
    QCOMPARE(o.kart().dugme()->yazi(), QStringLiteral("Giriş başarılı"));
    // The earlier failure's box does not stand next to the success.
    QVERIFY(!o.kart().hataKutusu());
    QVERIFY(!o.kart().akis().hataBasligi());
    QVERIFY(!o.kart().akis().baglantiHatasi());
    QVERIFY(YerelAyar::instance().beniHatirla());
    QVERIFY(!o.ekran.gecisEtkin());
    QTRY_VERIFY_WITH_TIMEOUT(o.ekran.gecisEtkin(), 2000);
    gecisBasi = saat.elapsed();
    QVERIFY(o.tutucu().deger());

    // During the transition nothing underneath takes a click.
    QTRY_VERIFY(o.ekran.sahne()->deger() > 0);
    QVERIFY(o.ekran.sahne()->isVisible());
    QCOMPARE(o.ekran.childAt(o.ekran.rect().center()), o.ekran.sahne());
    const QPoint portal = o.ekran.ustEylemler()->portal()->mapTo(&o.ekran, QPoint(10, 10));
    QCOMPARE(o.ekran.childAt(portal), o.ekran.sahne());
    o.pencerede(o.ekran.ustEylemler()->portal());
    o.pencerede(o.ekran.ustEylemler()->ingilizce());
    o.pencerede(o.kart().dugme());
    QTest::qWait(50);
    QVERIFY(adresler.acilanlar.isEmpty());
    QCOMPARE(dilProvider(o.auth.kapsayici).deger(), QStringLiteral("tr"));
    QCOMPARE(sunucu.istekSayisi("POST", kGirisYolu), 2);

    QTRY_VERIFY_WITH_TIMEOUT(!o.tutucu().deger(), 4000);
    QVERIFY2(birakma - gecisBasi >= 1450, qPrintable(QString::number(birakma - gecisBasi)));
    QCOMPARE(o.ekran.sahne()->deger(), 1.0);
}

// The badges remember their heights by width; a new language or font measures them again.
void TstGirisEkrani::rozetYuksekligiYaziylaDegisir() {
    BetikliSunucu sunucu;
    EkranOrtami o(sunucu.url(QStringLiteral("/api/mobile")), {1100, 760});
    MagazaRozetleri *rozetler = o.ekran.rozetler();
    // The Turkish line fits on one row at this width, the English one takes two.
    constexpr int kDar = 340;
    const int turkce = rozetler->heightForWidth(kDar);
    QCOMPARE(rozetler->heightForWidth(kDar), turkce);

    o.pencerede(o.ekran.ustEylemler()->ingilizce());
    QCOMPARE(rozetler->aciklama(), GirisMetni::ingilizce().cebinizdeAciklama);
    const MagazaRozetleri yeni(o.auth.kapsayici);
    QVERIFY(yeni.heightForWidth(kDar) != turkce);
    QCOMPARE(rozetler->heightForWidth(kDar), yeni.heightForWidth(kDar));

    QLabel *aciklama = nullptr;
    for (QLabel *etiket : rozetler->findChildren<QLabel *>())
        if (etiket->text() == rozetler->aciklama())
            aciklama = etiket;
    QVERIFY(aciklama);
    const int onceki = rozetler->heightForWidth(kDar);
    QFont buyuk = aciklama->font();
    buyuk.setPixelSize(3 * QFontInfo(buyuk).pixelSize());
    aciklama->setFont(buyuk);
    QVERIFY2(rozetler->heightForWidth(kDar) > onceki + 20,
             qPrintable(QStringLiteral("%1 → %2").arg(onceki).arg(rozetler->heightForWidth(kDar))));
}

// The sign-in transition takes its pictures of the halves while they are hidden, when their parts
// draw straight into the picture instead of through the layers they keep on screen: the pictures
// look as the halves did.
void TstGirisEkrani::gizliYarilarGorunduguGibi() {
    BetikliSunucu sunucu;
    EkranOrtami o(sunucu.url(QStringLiteral("/api/mobile")), {1100, 760});
    auto *panel = o.ekran.findChild<GirisMarkaPaneli *>();
    QVERIFY(panel);
    QTRY_VERIFY_WITH_TIMEOUT(panel->kaydirici() && panel->kaydirici()->adet() > 0, 5000);
    // The card's entrance, the slide's and the ambient light's fade are over.
    QTest::qWait(1900);
    for (const char *ad : {"markaKutusu", "authSutunu"}) {
        QWidget *yari = o.ekran.findChild<QWidget *>(QLatin1String(ad));
        QVERIFY(yari);
        // In one turn of the event loop: no clock moves the lights in between.
        const QImage gorunen = yari->grab().toImage();
        yari->hide();
        const QImage gizli = yari->grab().toImage();
        yari->show();
        QCOMPARE(gizli.size(), gorunen.size());
        const ResimFarki fark = resimFarki(gorunen, gizli);
        // Drawn straight or through a layer, a colour may round a few levels apart; the lights'
        // preview is the same soft glow.
        QVERIFY2(fark.enCok <= 8 && fark.ortalama < 1, qPrintable(QStringLiteral("%1: en çok %2, ortalama %3")
                                                                      .arg(QLatin1String(ad))
                                                                      .arg(fark.enCok)
                                                                      .arg(fark.ortalama)));
    }
}

// Made inside its window, the screen has its first frame's background and brand panel drawn on
// threads of their own, for the window's size; they look as those the main thread draws.
void TstGirisEkrani::ilkKareIscilerleAyni() {
    BetikliSunucu sunucu;
    AuthOrtami auth(sunucu.url(QStringLiteral("/api/mobile")));
    QWidget pencere;
    pencere.resize(1100, 760);
    auto *gomulu = new GirisEkrani(auth.kapsayici, &pencere);
    gomulu->resize(pencere.size());
    GirisEkrani tek(auth.kapsayici);
    tek.resize(pencere.size());
    pencere.show();
    tek.show();
    // Painted before the event loop turns: the first frame, previews and all.
    const QImage iscilerle = gomulu->grab().toImage();
    const QImage anaIplikte = tek.grab().toImage();
    QCOMPARE(iscilerle.size(), anaIplikte.size());
    const ResimFarki fark = resimFarki(iscilerle, anaIplikte);
    // The worker draws the panel's full layers, the main thread its first frame's preview of them:
    // soft glows a few levels apart. A missing part or a wrong step shows as much more.
    QVERIFY2(
        fark.enCok <= 4,
        qPrintable(
            QStringLiteral("%1 düzey fark, (%2, %3)").arg(fark.enCok).arg(fark.yer.x()).arg(fark.yer.y())));
}

void TstGirisEkrani::dilDegisimi() {
    BetikliSunucu sunucu;
    EkranOrtami o(sunucu.url(QStringLiteral("/api/mobile")), {1100, 760});
    GirisUstEylemler *eylemler = o.ekran.ustEylemler();
    QVERIFY(eylemler->turkce()->secili());
    QVERIFY(!eylemler->ingilizce()->secili());
    QCOMPARE(eylemler->turkce()->toolTip(), QStringLiteral("Arayüzü Türkçe kullan"));
    QCOMPARE(eylemler->ingilizce()->toolTip(), QStringLiteral("Use the interface in English"));
    o.yaz(QStringLiteral("demo@tarvix.local"), QStringLiteral("abc"));
    QTest::mouseClick(o.kart().dugme(), Qt::LeftButton);
    QCOMPARE(o.kart().sifreAlani()->hataMetni(), QStringLiteral("Şifre en az 6 karakter olmalıdır."));

    o.pencerede(eylemler->ingilizce());
    const GirisMetni &en = GirisMetni::ingilizce();
    QCOMPARE(dilProvider(o.auth.kapsayici).deger(), QStringLiteral("en"));
    QVERIFY(eylemler->ingilizce()->secili());
    QVERIFY(!eylemler->turkce()->secili());
    QCOMPARE(o.kart().dugme()->yazi(), en.girisYap);
    QCOMPARE(o.kart().sifreAlani()->hataMetni(), en.sifreKisa);
    QCOMPARE(o.kart().beniHatirlaKutusu()->yazi(), en.beniHatirlaYazisi);
    QCOMPARE(o.kart().findChild<ParlakBaglanti *>(QStringLiteral("sifremiUnuttum"))->yazi(),
             en.sifremiUnuttum);
    QCOMPARE(o.kart().findChild<ParlakBaglanti *>(QStringLiteral("kayitOl"))->yazi(), en.kayitOl);
    QCOMPARE(o.kart().gozDugmesi()->toolTip(), en.sifreyiGoster);
    QCOMPARE(o.kart().sifreGirdisi()->placeholderText(), QString(8, QChar(0x2022)));
    QCOMPARE(o.ekran.rozetler()->baslik(), en.cebinizde);
    QCOMPARE(o.ekran.rozetler()->aciklama(), en.cebinizdeAciklama);
    QCOMPARE(o.ekran.rozetler()->appStore()->kucukYazi(), en.iphoneIcin);
    QCOMPARE(o.ekran.rozetler()->googlePlay()->kucukYazi(), en.androidIcin);
    QCOMPARE(eylemler->portal()->yazi(), en.muhasebePortali);
    QCOMPARE(o.ekran.sahne()->ilkSatir(), en.oturumDogrulandi);
    QCOMPARE(o.ekran.sahne()->ikinciSatir(), en.alanHazirlaniyor);
    QStringList yazilar;
    for (QLabel *etiket : o.kart().findChildren<QLabel *>())
        yazilar << etiket->text();
    QVERIFY2(yazilar.contains(en.baslik), qPrintable(yazilar.join(u'|')));
    QVERIFY(yazilar.contains(en.altBaslik));
    QVERIFY(yazilar.contains(en.eposta));
    QVERIFY(yazilar.contains(en.sifre));
    QCOMPARE(o.kart().epostaGirdisi()->text(), QStringLiteral("demo@tarvix.local"));
    QCOMPARE(o.kart().sifreGirdisi()->text(), QStringLiteral("abc"));
    QTRY_VERIFY([] {
        QFile f(YerelAyar::instance().dosyaYolu());
        return f.open(QIODevice::ReadOnly) && f.readAll().contains("\"en\"");
    }());
}

void TstGirisEkrani::yerlesim_data() {
    QTest::addColumn<int>("genislik");
    QTest::addColumn<int>("marka");
    QTest::addColumn<int>("sutun");
    QTest::newRow("1100") << 1100 << 506 << 594;
    QTest::newRow("2000") << 2000 << 920 << 1080;
}

void TstGirisEkrani::yerlesim() {
    QFETCH(int, genislik);
    QFETCH(int, marka);
    QFETCH(int, sutun);
    BetikliSunucu sunucu;
    EkranOrtami o(sunucu.url(QStringLiteral("/api/mobile")), {genislik, 900});
    QCOMPARE(o.ekran.markaKutusu()->width(), marka);
    QCOMPARE(o.ekran.authSutunu()->width(), sutun);
    QCOMPARE(o.ekran.authSutunu()->x(), marka);
    QTRY_COMPARE(o.kart().width(), GirisKarti::kEnGenis);
    QVERIFY(o.ekran.rozetler()->width() <= MagazaRozetleri::kEnGenis);
    // The actions stand 32 px from the top and 40 px from the right edge.
    const QRect eylemler = o.ekran.ustEylemler()->geometry();
    QCOMPARE(eylemler.top(), 32);
    QCOMPARE(sutun - eylemler.right() - 1, 40);
    const QWidget *surum = o.ekran.findChild<QLabel *>(QStringLiteral("surumSatiri"));
    QVERIFY(surum);
    QCOMPARE(surum->property("text").toString(),
             QStringLiteral("Tarvix Masaüstü · Sürüm " TARVIX_SURUM " (Beta)"));
    QCOMPARE(surum->mapTo(&o.ekran, QPoint()).x(), 24);
    QCOMPARE(o.ekran.height() - surum->mapTo(&o.ekran, QPoint(0, surum->height())).y(), 14);
}

void TstGirisEkrani::kisaPenceredeKaydirilir() {
    BetikliSunucu sunucu;
    EkranOrtami o(sunucu.url(QStringLiteral("/api/mobile")), {1100, 700});
    QScrollBar *cubuk = o.ekran.kaydirma()->verticalScrollBar();
    QTRY_VERIFY(cubuk->maximum() > 0);
    const int kartYuksekligi = o.kart().height();
    cubuk->setValue(cubuk->maximum());
    QTRY_VERIFY(o.ekran.rozetler()->visibleRegion().boundingRect().height() == o.ekran.rozetler()->height());
    QCOMPARE(o.kart().height(), kartYuksekligi);
}

void TstGirisEkrani::sigarVeCakismaz_data() {
    QTest::addColumn<QSize>("boyut");
    QTest::addColumn<QString>("dil");
    QTest::addColumn<bool>("uzunSlaytlar");
    for (const QSize boyut : {QSize(1100, 700), QSize(1250, 780), QSize(1400, 860)}) {
        const QString b = QStringLiteral("%1x%2 ").arg(boyut.width()).arg(boyut.height());
        QTest::newRow(qPrintable(b + "tr")) << boyut << "tr" << false;
        QTest::newRow(qPrintable(b + "en")) << boyut << "en" << false;
        QTest::newRow(qPrintable(b + "uzun slaytlar")) << boyut << "tr" << true;
    }
}

// From the least window size up: nothing drawn outside its parent, no text cut, no slide title
// ending in "…", the slide arrows above the version line, the actions clear of the card.
void TstGirisEkrani::sigarVeCakismaz() {
    QFETCH(QSize, boyut);
    QFETCH(QString, dil);
    QFETCH(bool, uzunSlaytlar);
    QVERIFY(bekle(YerelAyar::instance().dilAyarla(dil)));
    BetikliSunucu sunucu;
    if (uzunSlaytlar)
        sunucu.yanitla("GET", "/login", 200, uzunSlaytSayfasi(), {{"Content-Type", "text/html"}});
    const QUrl api = sunucu.url(QStringLiteral("/api/mobile"));
    EkranOrtami o(api, boyut, [&api](Kapsayici &k) {
        k.koy(std::make_unique<GirisSenaryolari>(dilProvider(k), tokensizIstemciProvider(k), api));
    });
    GirisMarkaPaneli *panel = o.ekran.markaKutusu()->findChild<GirisMarkaPaneli *>();
    QVERIFY(panel);
    QTRY_VERIFY_WITH_TIMEOUT(panel->kaydirici(), 5000);
    SenaryoKaydirici *kaydirici = panel->kaydirici();
    QTRY_COMPARE_WITH_TIMEOUT(kaydirici->adet(), uzunSlaytlar ? 2 : 1, 5000);
    QTest::qWait(900); // past the entrances

    const QStringList sorunlar = tasanlar(&o.ekran);
    QVERIFY2(sorunlar.isEmpty(), qPrintable(sorunlar.join(u'\n')));

    // The brand side: lock-up, slides, bar and arrows in the panel, one below the other, all above
    // the version line.
    const QWidget *ekran = &o.ekran;
    const QRect markaKutusu = ekranda(o.ekran.markaKutusu(), ekran);
    const QRect logo(panel->logoKutusu().topLeft() + panel->mapTo(ekran, QPoint()),
                     panel->logoKutusu().size());
    const QRect slaytlar = ekranda(kaydirici, ekran);
    const QRect surum = ekranda(o.ekran.findChild<QLabel *>(QStringLiteral("surumSatiri")), ekran);
    QVERIFY(markaKutusu.contains(logo));
    QVERIFY2(logo.bottom() < slaytlar.top(),
             qPrintable(QStringLiteral("%1 %2").arg(logo.bottom()).arg(slaytlar.top())));
    for (const QWidget *w :
         {static_cast<QWidget *>(kaydirici->solDugme()), static_cast<QWidget *>(kaydirici->sagDugme()),
          static_cast<QWidget *>(kaydirici->noktalar())}) {
        const QRect yer = ekranda(w, ekran);
        QVERIFY2(markaKutusu.contains(yer), qPrintable(ad(w)));
        QVERIFY2(
            yer.bottom() < surum.top(),
            qPrintable(
                QStringLiteral("%1 alt %2, sürüm satırı %3").arg(ad(w)).arg(yer.bottom()).arg(surum.top())));
    }
    QVERIFY(slaytlar.bottom() < surum.top());
    for (int i = 0; i < kaydirici->adet(); ++i) {
        QVERIFY2(!kaydirici->slayt(i)->baslikKesildi(), qPrintable(QString::number(i)));
        QVERIFY(kaydirici->slayt(i)->geometry().bottom() < kaydirici->height());
    }
    // The full size where there is room for it; never smaller than the floor.
    QVERIFY(kaydirici->olcek().oran >= SenaryoKaydirici::kEnKucukOlcek);
    if (boyut.height() >= 860 && dil == u"tr" && !uzunSlaytlar)
        QVERIFY2(kaydirici->olcek().oran >= 0.9, qPrintable(QString::number(kaydirici->olcek().oran)));

    // The login side, scrolled to its top: the actions above the card, the card above the block.
    o.ekran.kaydirma()->verticalScrollBar()->setValue(0);
    const QRect eylemler = ekranda(o.ekran.ustEylemler(), ekran);
    const QRect kart = ekranda(o.ekran.kart(), ekran);
    const QRect rozetler = ekranda(o.ekran.rozetler(), ekran);
    QVERIFY2(eylemler.bottom() < kart.top(),
             qPrintable(QStringLiteral("%1 %2").arg(eylemler.bottom()).arg(kart.top())));
    QVERIFY(kart.bottom() < rozetler.top());
    QVERIFY(ekranda(o.ekran.authSutunu(), ekran).contains(eylemler));
    // The column is no taller than its content needs: no empty room to scroll through.
    const QWidget *icerik = o.ekran.kaydirma()->widget();
    QCOMPARE(icerik->height(),
             std::max(o.ekran.kaydirma()->viewport()->height(), icerik->heightForWidth(icerik->width())));
    // Whatever does not fit below can be scrolled to.
    QScrollBar *cubuk = o.ekran.kaydirma()->verticalScrollBar();
    cubuk->setValue(cubuk->maximum());
    QTRY_COMPARE(o.ekran.rozetler()->visibleRegion().boundingRect().height(), o.ekran.rozetler()->height());
    QVERIFY(bekle(YerelAyar::instance().dilAyarla(QStringLiteral("tr"))));
}

void TstGirisEkrani::baglantilar() {
    AdresYakalayici adresler;
    BetikliSunucu sunucu;
    EkranOrtami o(sunucu.url(QStringLiteral("/api/mobile")), {1100, 900});
    QTest::qWait(900); // past the mobile-app block's entrance
    o.pencerede(o.ekran.ustEylemler()->portal());
    o.pencerede(o.kart().findChild<QWidget *>(QStringLiteral("sifremiUnuttum")));
    o.pencerede(o.kart().findChild<QWidget *>(QStringLiteral("kayitOl")));
    o.pencerede(o.ekran.rozetler()->appStore());
    o.pencerede(o.ekran.rozetler()->googlePlay());
    QCOMPARE(adresler.acilanlar.size(), 5);
    QCOMPARE(adresler.acilanlar[0].path(), QStringLiteral("/muhasebeci/login"));
    QCOMPARE(adresler.acilanlar[1].path(), QStringLiteral("/forgot-password"));
    QCOMPARE(adresler.acilanlar[2].path(), QStringLiteral("/register"));
    QCOMPARE(adresler.acilanlar[3], QUrl(MagazaRozetleri::appStoreAdresi()));
    QCOMPARE(adresler.acilanlar[4], QUrl(MagazaRozetleri::googlePlayAdresi()));
    for (const QUrl &adres : adresler.acilanlar)
        QCOMPARE(adres.scheme(), QStringLiteral("https"));
}

void TstGirisEkrani::saklanamazNotu_data() {
    QTest::addColumn<bool>("anahtarZinciriYok");
    QTest::newRow("anahtar zinciri var") << false;
    QTest::newRow("anahtar zinciri yok") << true;
}

// Where no keyring service keeps the session, ticking "Beni hatırla" tells so on the card, in the
// current language; elsewhere the card says nothing.
void TstGirisEkrani::saklanamazNotu() {
    QFETCH(bool, anahtarZinciriYok);
    BetikliSunucu sunucu;
    Kapsayici kapsayici;
    auto yeniDepo = std::make_unique<BellekKorumaliDepo>();
    yeniDepo->anahtarZinciriYokSay(anahtarZinciriYok);
    kapsayici.koy<KorumaliDepo>(std::move(yeniDepo));
    kapsayici.koy(std::make_unique<HttpClient>(kapsayici, sunucu.url(QStringLiteral("/api/mobile"))));
    GirisEkrani ekran(kapsayici);
    ekran.resize(1100, 760);
    ekran.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ekran));
    GirisKarti &kart = *ekran.kart();
    QWidget *not_ = kart.saklanamazNotu();
    QVERIFY(not_);
    QCOMPARE(kart.akis().oturumSaklanamaz(), anahtarZinciriYok);
    QVERIFY(!not_->isVisible());
    const int onceki = kart.height();

    QTest::mouseClick(kart.beniHatirlaKutusu(), Qt::LeftButton);
    QVERIFY(kart.akis().beniHatirla());
    QCOMPARE(not_->isVisible(), anahtarZinciriYok);
    if (!anahtarZinciriYok)
        return;
    QLabel *yazi = not_->findChild<QLabel *>();
    QCOMPARE(yazi->text(), GirisMetni::turkce().oturumSaklanamaz);
    // It takes room of its own below the row and above the button: the card grows, nothing overlaps.
    QTRY_VERIFY(kart.height() > onceki);
    const QRect notYeri(not_->mapTo(&kart, QPoint()), not_->size());
    const QRect satir(kart.beniHatirlaKutusu()->mapTo(&kart, QPoint()), kart.beniHatirlaKutusu()->size());
    const QRect dugme(kart.dugme()->mapTo(&kart, QPoint()), kart.dugme()->size());
    QVERIFY(notYeri.top() > satir.bottom());
    QVERIFY(notYeri.bottom() < dugme.top());
    QVERIFY(yazi->heightForWidth(yazi->width()) <= yazi->height());

    QVERIFY(bekle(dilProvider(kapsayici).sec(QStringLiteral("en"))));
    QCOMPARE(yazi->text(), GirisMetni::ingilizce().oturumSaklanamaz);
    QTest::mouseClick(kart.beniHatirlaKutusu(), Qt::LeftButton);
    QVERIFY(!not_->isVisible());
    QVERIFY(bekle(dilProvider(kapsayici).sec(QStringLiteral("tr"))));
}

} // namespace tst_giris_ekrani

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_giris_ekrani::TstGirisEkrani)
#include "tst_giris_ekrani.moc"
