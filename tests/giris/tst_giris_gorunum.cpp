/*
 * Checks how the login screen looks and moves, from bare arithmetic up to real windows. The curve
 * and painter tests call free functions and read pixels back from off-screen images. The carousel
 * tests feed tick times by hand, so seven-second turns need no waiting. The picture and panel
 * tests load from a scripted local server, and the layer tests show windows and watch clocks and
 * paint events. A slot ending in _data fills the table of rows that the slot of the same name then
 * fetches.
 */
#include "app/core/tokensiz_istemci.h"
#include "app/core/yerel_ayar.h"
#include "app/giris/animasyon_saati.h"
#include "app/giris/auth_ortam_isigi.h"
#include "app/giris/dil_notifier.h"
#include "app/giris/giris_arka_plan.h"
#include "app/giris/giris_boyayicilari.h"
#include "app/giris/giris_cizimleri.h"
#include "app/giris/giris_marka_paneli.h"
#include "app/giris/giris_senaryolari.h"
#include "app/giris/kaydirici_dugmeleri.h"
#include "app/giris/senaryo_kaydirici.h"
#include "app/giris/senaryo_slayti.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/boyama_sayaci.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/sanitizer_altinda.h"

#include <QBuffer>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <array>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace tarvix;
using namespace tarvix::test;

namespace tst_giris_gorunum {

namespace {

// Many tests compare against this blank picture to prove that nothing was drawn, so the fill
// matters: a new QImage holds uninitialised bytes.
QImage bosResim(int w, int h) {
    QImage resim(w, h, QImage::Format_ARGB32_Premultiplied);
    resim.fill(Qt::transparent);
    return resim;
}

int alfa(const QImage &resim, int x, int y) {
    return qAlpha(resim.pixel(x, y));
}

// Starts from the Turkish default and replaces just the title and the picture address. An empty
// address gives the slide without a picture.
GirisSenaryosu slayt(const QString &baslik, const QString &gorsel = QString()) {
    GirisSenaryosu s = varsayilanSenaryo(QStringLiteral("tr"));
    s.baslik = baslik;
    s.gorsel = gorsel;
    return s;
}

// Titles carry their index, so the slides differ from one another. A count of 1 gives the carousel
// that has nowhere to move.
SenaryoKaydirici::Girdi girdi(int adet) {
    SenaryoKaydirici::Girdi g;
    for (int i = 0; i < adet; ++i)
        g.senaryolar.append(slayt(QStringLiteral("Slayt %1").arg(i)));
    g.metrikMetni = QStringLiteral("Metrik");
    g.dil = QStringLiteral("tr");
    return g;
}

// The point is in w's own coordinates, and the global position is worked out from it so that the
// two agree. sendEvent delivers before it returns, so the caller can check the widget's state on
// the next line.
void fareyiGotur(QWidget *w, const QPoint &nokta) {
    QMouseEvent olay(QEvent::MouseMove, QPointF(nokta), w->mapToGlobal(QPointF(nokta)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &olay);
}

void fareyiCikar(QWidget *w) {
    QEvent olay(QEvent::Leave);
    QCoreApplication::sendEvent(w, &olay);
}

// A real, decodable picture in one solid colour. slaytGorseli later looks for that red to tell the
// loaded picture from the icon.
QByteArray pngBaytlari() {
    QImage resim(40, 30, QImage::Format_RGB32);
    resim.fill(Qt::red);
    QByteArray bayt;
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return bayt;
}

// One article per slide, so the panel tests can compare the carousel's count with adet.
QString slaytliSayfa(int adet) {
    QString govde;
    for (int i = 0; i < adet; ++i)
        govde += QStringLiteral(
                     "<article class=\"brand-slide\"><h1 class=\"brand-tagline\">Sayfa %1</h1></article>")
                     .arg(i);
    return QStringLiteral("<html><body>") + govde + QStringLiteral("</body></html>");
}

// The container the brand panel reads: language on a fresh settings file, slides from the server.
struct PanelOrtami {
    // The order of these members matters. ayar is built from klasor's path, and destruction runs
    // backwards, so the container and the notifier in it go while the settings they were given
    // still exist.
    GeciciVeriKlasoru klasor;
    YerelAyar ayar{klasor.yol()};
    Kapsayici kapsayici;
    // Not owned: the container holds the notifier, and this pointer is good for as long as
    // kapsayici lives.
    DilNotifier *dil = nullptr;

    // The settings are loaded before the notifier is built on them, and the notifier is stored
    // before the scenarios, which take a reference to it through dil.
    explicit PanelOrtami(const QUrl &apiTaban) {
        ayar.yukle();
        dil = &kapsayici.koy(std::make_unique<DilNotifier>(ayar));
        kapsayici.koy(std::make_unique<GirisSenaryolari>(*dil, tokensizIstemciProvider(kapsayici), apiTaban));
    }
};

} // namespace

} // namespace tst_giris_gorunum

// The macro specialises a Qt template, so it stands outside the test's namespace, and ahead of the
// tables that use the type as a column.
Q_DECLARE_METATYPE(tarvix::SenaryoSlayti::Medya)

namespace tst_giris_gorunum {

// Qt Test finds the private slots through the meta-object and runs them in the order declared
// here. The class has no fields: each test builds its own objects, so none depends on what an
// earlier one left behind.
class TstGirisGorunum : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parcaliAraDegerler_data();
    void parcaliAraDegerler();
    void cikisEgrileri_data();
    void cikisEgrileri();
    void tikIlerlemesi();
    void tozAgiTekrarlanir();
    void bulanikDaireCekirdegi_data();
    void bulanikDaireCekirdegi();
    void sahneSeridi();

    void otomatikIlerleme();
    void fareUzerindeykenBekler();
    void tekSlaytDurgun();
    void oklarVeNoktalar_data();
    void oklarVeNoktalar();
    void slaytGorseli_data();
    void slaytGorseli();

    void panelYuklenirkenBosDilDegisinceYeni();
    void gorunenPanelTamBoyResimTutmaz();
    void katmanlarSaatleBaslarDurur();
    void ekranKatmanlariTekSaatle();
    void ortamIsigiYalnizKendiAlaniniBoyatir();
    void izgaraParcalariDikissiz_data();
    void izgaraParcalariDikissiz();
    void uygulamaIkonuBoyutlari_data();
    void uygulamaIkonuBoyutlari();
};

// The rows follow the key frames (0, 0), (0.55, 139), (1, 252). Halfway through the first span,
// 0.275, gives 139 / 2 = 69.5; halfway through the second, 0.775, gives (139 + 252) / 2 = 195.5.
// Outside 0 to 1 the end values hold.
void TstGirisGorunum::parcaliAraDegerler_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("beklenen");
    QTest::newRow("başlangıç") << 0.0 << 0.0;
    QTest::newRow("ilk aralığın ortası") << 0.275 << 69.5;
    QTest::newRow("ara kare") << 0.55 << 139.0;
    QTest::newRow("ikinci aralığın ortası") << 0.775 << 195.5;
    QTest::newRow("son") << 1.0 << 252.0;
    QTest::newRow("sonrası") << 1.7 << 252.0;
    QTest::newRow("öncesi") << -0.3 << 0.0;
}

void TstGirisGorunum::parcaliAraDegerler() {
    QFETCH(double, x);
    QFETCH(double, beklenen);
    const std::array<QPointF, 3> kareler{{{0, 0}, {0.55, 139}, {1, 252}}};
    // The tolerance absorbs floating-point rounding, and a failure prints the value that was
    // really computed.
    QVERIFY2(qAbs(parcali(kareler, x) - beklenen) < 1e-9, qPrintable(QString::number(parcali(kareler, x))));
}

void TstGirisGorunum::cikisEgrileri_data() {
    QTest::addColumn<double>("ms");
    QTest::addColumn<double>("authOlcek");
    QTest::addColumn<double>("authOpaklik");
    QTest::addColumn<double>("markaOlcek");
    QTest::addColumn<double>("markaOpaklik");
    QTest::newRow("0 ms") << 0.0 << 1.0 << 1.0 << 1.0 << 1.0;
    // Scale is 1400 / (1400 - z). 360 ms is half of 720 ms, and z reaches 139 at 0.55 of that
    // span, so z = 139 * 0.5 / 0.55, about 126.4, and the scale is about 1.099. The brand side
    // uses 89 in the same way.
    QTest::newRow("360 ms") << 360.0 << 1400 / (1400 - 139 * 0.5 / 0.55) << 0.7273
                            << 1400 / (1400 - 89 * 0.5 / 0.55) << 0.7455;
    // The movement is over here: z is 252 for one side (1400 - 1148) and 161 for the other (1400 -
    // 1239). The 1550 ms row expects the same values, so the curves must hold still for the rest
    // of the exit.
    QTest::newRow("720 ms") << 720.0 << 1400.0 / 1148 << 0.0 << 1400.0 / 1239 << 0.0;
    QTest::newRow("1550 ms") << 1550.0 << 1400.0 / 1148 << 0.0 << 1400.0 / 1239 << 0.0;
}

void TstGirisGorunum::cikisEgrileri() {
    QFETCH(double, ms);
    QFETCH(double, authOlcek);
    QFETCH(double, authOpaklik);
    QFETCH(double, markaOlcek);
    QFETCH(double, markaOpaklik);
    // Both curves take a fraction of the whole 1550 ms, not milliseconds: 360 ms goes in as about
    // 0.232. Opacity gets the looser tolerance because its expected values are written with four
    // decimals.
    const CikisDegeri a = authCikis(ms / 1550), m = markaCikis(ms / 1550);
    QVERIFY2(qAbs(a.olcek - authOlcek) < 1e-4 && qAbs(a.opaklik - authOpaklik) < 1e-3,
             qPrintable(QStringLiteral("%1 %2").arg(a.olcek).arg(a.opaklik)));
    QVERIFY2(qAbs(m.olcek - markaOlcek) < 1e-4 && qAbs(m.opaklik - markaOpaklik) < 1e-3,
             qPrintable(QStringLiteral("%1 %2").arg(m.olcek).arg(m.opaklik)));
}

void TstGirisGorunum::tikIlerlemesi() {
    // On a 240 px square one unit of the 24-unit grid is 10 px.
    const auto ciz = [](double ilerleme) {
        QImage resim = bosResim(240, 240);
        QPainter p(&resim);
        tikCiz(p, QRectF(0, 0, 240, 240), ilerleme);
        return resim;
    };
    // Points along the long stroke, (9.6, 17.2) → (19, 8), at a fraction of its length.
    const auto uzun = [](double f) {
        // For f = 0.45 this gives x = (9.6 + 4.23) * 10 = 138 and y = (17.2 - 4.14) * 10 = 130,
        // cut down to whole pixels.
        return QPoint(int((9.6 + 9.4 * f) * 10), int((17.2 - 9.2 * f) * 10));
    };
    // A point on the short stroke, (7.3, 14.9) in grid units.
    const QPoint kisaOrta(73, 149);

    const QImage yarim = ciz(0.5);
    QVERIFY(alfa(yarim, kisaOrta.x(), kisaOrta.y()) > 200); // the whole short stroke
    // The long stroke is about 131 px. With its tip near a quarter, this probe is some 13 px
    // behind the tip and the next one some 26 px ahead, so the width of the pen does not decide
    // the result.
    QVERIFY(alfa(yarim, uzun(0.15).x(), uzun(0.15).y()) > 200);
    QCOMPARE(alfa(yarim, uzun(0.45).x(), uzun(0.45).y()), 0); // about a quarter of the long one
    QCOMPARE(alfa(yarim, uzun(0.9).x(), uzun(0.9).y()), 0);
    // Rebuilding the pixel with qRgb drops its alpha, so the comparison is about the colour
    // channels.
    QCOMPARE(qRgb(qRed(yarim.pixel(kisaOrta)), qGreen(yarim.pixel(kisaOrta)), qBlue(yarim.pixel(kisaOrta))),
             qRgb(0x7D, 0xD3, 0xFC));

    // Progress is clamped at both ends: zero and below leave the picture blank, and 1.3 further
    // down must equal the finished tick.
    QCOMPARE(ciz(0), bosResim(240, 240));
    QCOMPARE(ciz(-1), bosResim(240, 240));
    const QImage tam = ciz(1);
    QVERIFY(alfa(tam, uzun(0.9).x(), uzun(0.9).y()) > 200);
    QCOMPARE(ciz(1.3), tam);
}

// The dust repeats after a shift of 62. So 62 looks like 0, and 124.5 = 2 * 62 + 0.5 looks like
// 0.5.
void TstGirisGorunum::tozAgiTekrarlanir() {
    const auto ciz = [](double kayma) {
        QImage resim = bosResim(300, 200);
        QPainter p(&resim);
        parcaciklarCiz(p, QSizeF(300, 200), kayma);
        return resim;
    };
    const QImage sifir = ciz(0);
    // Without this, a painter that drew nothing would pass the two equalities below.
    QVERIFY(sifir != bosResim(300, 200));
    QCOMPARE(ciz(62), sifir);
    QCOMPARE(ciz(124.5), ciz(0.5));
    // Half a period must look different, or the dust would not be moving at all.
    QVERIFY(ciz(31) != sifir);
}

// The solid core appears somewhere between a box of 320 and one of 360. The last three rows are
// the sizes of the patches the screen draws.
void TstGirisGorunum::bulanikDaireCekirdegi_data() {
    QTest::addColumn<int>("kutu");
    QTest::addColumn<bool>("cekirdekVar");
    QTest::newRow("300") << 300 << false;
    QTest::newRow("320") << 320 << false;
    QTest::newRow("360 (üçüncü leke)") << 360 << true;
    QTest::newRow("460 (ikinci leke)") << 460 << true;
    QTest::newRow("580 (ilk leke)") << 580 << true;
}

void TstGirisGorunum::bulanikDaireCekirdegi() {
    QFETCH(int, kutu);
    QFETCH(bool, cekirdekVar);
    // The function takes a radius and the rows give the box side, so 360 goes in as 180.
    QCOMPARE(bulanikCekirdek(kutu / 2.0) > 0, cekirdekVar);
    // Rendered: a solid core has the same colour 10 px off the centre.
    QImage resim = bosResim(kutu, kutu);
    QPainter p(&resim);
    bulanikDaireCiz(p, QRectF(0, 0, kutu, kutu), QColor(0xFF3B82F6));
    // The painter has to finish before the pixels are read.
    p.end();
    const int merkez = kutu / 2;
    // 0.18 * 255 = 45.9, rounded to 46; one step either way is allowed for blending.
    QVERIFY(qAbs(alfa(resim, merkez, merkez) - int(std::lround(0.18 * 255))) <= 1);
    // This works in both directions: with a core the two alphas must match, and without one the
    // fade must already show 10 px from the centre.
    QCOMPARE(alfa(resim, merkez + 10, merkez) == alfa(resim, merkez, merkez), cekirdekVar);
    QCOMPARE(alfa(resim, 0, 0), 0);
}

void TstGirisGorunum::sahneSeridi() {
    QVERIFY(!uygulamaIkonu(50, 1.0).isNull()); // the icon is in the resources
    const QString ilk = QStringLiteral("Oturum doğrulandı"),
                  ikinci = QStringLiteral("Çalışma alanınız hazırlanıyor");
    const QSizeF boyut = sahneBoyutu(ilk, ikinci);
    // The fixed parts add up to 141 px, and the texts have to make the scene taller than that.
    QVERIFY(boyut.width() >= 176 && boyut.height() > 74 + 13 + 16 + 2 + 16 + 13 + 7);
    // An empty optional draws the scene without its streak, which is the reference for the phases
    // below.
    const auto ciz = [&](std::optional<double> dongu) {
        QImage resim = bosResim(400, 400);
        QPainter p(&resim);
        sahneCiz(p, QPointF(200, 200), dongu, 1, ilk, ikinci);
        return resim;
    };
    const QImage seritsiz = ciz(std::nullopt);
    QVERIFY(seritsiz != bosResim(400, 400));
    // The streak passes from wholly left of the track (phase 0) to wholly right (phase 1).
    QCOMPARE(ciz(0.0), seritsiz);
    QCOMPARE(ciz(1.0), seritsiz);
    // Halfway the streak must be visible. If it were not drawn at all, the two comparisons above
    // would hold for the wrong reason.
    QVERIFY(ciz(0.5) != seritsiz);
}

// The carousel is not shown and no event loop runs between the calls, so time is just what tik is
// given, in milliseconds.
void TstGirisGorunum::otomatikIlerleme() {
    SenaryoKaydirici k(girdi(3), nullptr);
    QVERIFY(k.tickerCalisiyor());
    k.tik(0);
    QCOMPARE(k.ilerleme(), 0.0);
    k.tik(3500);
    QCOMPARE(k.indeks(), 0);
    QCOMPARE(k.ilerleme(), 0.5);
    // A turn lasts 7000 ms and the change falls exactly on its end: 6999 still shows slide 0, 7000
    // shows slide 1. The index wraps at three slides: 21000 / 7000 = 3 gives 0, and 28000 / 7000 =
    // 4 gives 1.
    const QList<std::pair<qint64, int>> adimlar = {{6999, 0},  {7000, 1},  {14000, 2},
                                                   {21000, 0}, {27999, 0}, {28000, 1}};
    for (const auto &[ms, indeks] : adimlar) {
        k.tik(ms);
        QCOMPARE(k.indeks(), indeks);
    }
    // The dots and the slides' own shown state have to follow the index.
    QCOMPARE(k.noktalar()->secili(), 1);
    QVERIFY(k.slayt(1)->gosterilen());
    QVERIFY(!k.slayt(0)->gosterilen());
}

void TstGirisGorunum::fareUzerindeykenBekler() {
    SenaryoKaydirici k(girdi(2), nullptr);
    // The picture's box depends on the slide's size, so the carousel gets its real size before the
    // pointer is aimed at that box.
    k.resize(540, k.yukseklikIcin(540));
    k.show();
    k.tik(0);
    k.tik(2000);
    SenaryoSlayti *gosterilen = k.slayt(0);
    fareyiGotur(gosterilen, gosterilen->medyaKutusu().center());
    QVERIFY(k.duraklatildi());
    k.tik(62000); // a minute over the picture
    QCOMPARE(k.indeks(), 0);
    // The index alone could not prove the pause: 62000 / 7000 holds eight whole turns, which with
    // two slides ends on slide 0 again. The unchanged progress does prove it.
    QCOMPARE(k.ilerleme(), 2000.0 / 7000);
    fareyiGotur(gosterilen, QPoint(5, 5)); // still on the slide, off the picture
    QVERIFY(!k.duraklatildi());
    // The second way out of a pause: the pointer leaves the slide straight from the picture, with
    // no move in between.
    fareyiGotur(gosterilen, gosterilen->medyaKutusu().center());
    fareyiCikar(gosterilen);
    QVERIFY(!k.duraklatildi());
    k.tik(63000);
    // 2000 ms before the pause plus the 1000 ms from 62000 to 63000. The ticks during the pause
    // must still move the clock's last reading on, or the whole minute would be added here.
    QCOMPARE(k.ilerleme(), 3000.0 / 7000); // on from where it stopped
}

// With one slide there is nothing to wait for: the ticker stays off, progress stands full, the
// arrows refuse clicks, and neither the pointer nor a late tick changes that.
void TstGirisGorunum::tekSlaytDurgun() {
    SenaryoKaydirici k(girdi(1), nullptr);
    k.resize(540, k.yukseklikIcin(540));
    k.show();
    QVERIFY(!k.tickerCalisiyor());
    QCOMPARE(k.ilerleme(), 1.0);
    for (NavDugme *d : {k.solDugme(), k.sagDugme()}) {
        QVERIFY(!d->etkin());
        QCOMPARE(d->cursor().shape(), Qt::ForbiddenCursor);
        QTest::mouseClick(d, Qt::LeftButton);
    }
    QCOMPARE(k.indeks(), 0);
    QCOMPARE(k.noktalar()->noktaKutusu(0).width(), 26.0);
    fareyiGotur(k.slayt(0), k.slayt(0)->medyaKutusu().center());
    QVERIFY(!k.duraklatildi());
    k.tik(0);
    k.tik(20000);
    QCOMPARE(k.ilerleme(), 1.0);
}

void TstGirisGorunum::oklarVeNoktalar_data() {
    QTest::addColumn<int>("adet");
    QTest::addColumn<int>("baslangic");
    QTest::addColumn<QString>("eylem"); // "sag", "sol" or a dot's index
    QTest::addColumn<int>("beklenen");
    QTest::newRow("sağ ok sondan başa") << 3 << 2 << "sag" << 0;
    QTest::newRow("sol ok baştan sona") << 3 << 0 << "sol" << 2;
    QTest::newRow("sağ ok") << 4 << 1 << "sag" << 2;
    QTest::newRow("nokta") << 4 << 0 << "3" << 3;
    QTest::newRow("gösterilenin noktası süreyi yeniler") << 3 << 1 << "1" << 1;
}

void TstGirisGorunum::oklarVeNoktalar() {
    QFETCH(int, adet);
    QFETCH(int, baslangic);
    QFETCH(QString, eylem);
    QFETCH(int, beklenen);
    SenaryoKaydirici k(girdi(adet), nullptr);
    k.resize(540, k.yukseklikIcin(540));
    k.show();
    // The start slide is chosen before the ticks, since a manual move resets the progress that the
    // next lines build up.
    k.git(baslangic);
    k.tik(0);
    k.tik(3000);
    // 3000 / 7000 is about 0.43. Time must really have been used up, or the zero checked at the
    // end would prove nothing.
    QVERIFY(k.ilerleme() > 0.4);
    QCOMPARE(k.sagDugme()->cursor().shape(), Qt::PointingHandCursor);
    // Text other than the two arrow names is read as a dot's number, and the click lands in the
    // middle of that dot.
    if (eylem == u"sag")
        QTest::mouseClick(k.sagDugme(), Qt::LeftButton);
    else if (eylem == u"sol")
        QTest::mouseClick(k.solDugme(), Qt::LeftButton);
    else
        QTest::mouseClick(k.noktalar(), Qt::LeftButton, {},
                          k.noktalar()->noktaKutusu(eylem.toInt()).center().toPoint());
    QCOMPARE(k.indeks(), beklenen);
    QCOMPARE(k.ilerleme(), 0.0); // every manual move starts a fresh 7 s
    QCOMPARE(k.noktalar()->secili(), beklenen);
}

void TstGirisGorunum::slaytGorseli_data() {
    QTest::addColumn<QString>("gorsel");
    QTest::addColumn<Yanit>("yanit");
    QTest::addColumn<SenaryoSlayti::Medya>("beklenen");
    QTest::addColumn<int>("istek");
    const Basliklar png = {{"Content-Type", "image/png"}};
    QTest::newRow("göreli adres yüklenir")
        << "/resim.png" << Yanit::ham(200, pngBaytlari(), png) << SenaryoSlayti::Medya::resim << 1;
    QTest::newRow("404 ikon") << "/resim.png" << Yanit::ham(404, QByteArray(), png)
                              << SenaryoSlayti::Medya::ikon << 1;
    // The status and the type both claim a picture, but the bytes do not decode as one. The
    // address has no leading slash and still resolves to /resim.png, because the page it belongs
    // to is /login.
    QTest::newRow("resim değil ikon")
        << "resim.png" << Yanit::ham(200, QByteArray("<html>"), png) << SenaryoSlayti::Medya::ikon << 1;
    // This row and those below script a good picture all the same, so the icon and the count of 0
    // come from the address being turned down, not from a failed load.
    QTest::newRow("javascript istenmez")
        << "javascript:alert(1)" << Yanit::ham(200, pngBaytlari(), png) << SenaryoSlayti::Medya::ikon << 0;
    QTest::newRow("file istenmez") << "file:///etc/hostname" << Yanit::ham(200, pngBaytlari(), png)
                                   << SenaryoSlayti::Medya::ikon << 0;
    QTest::newRow("görselsiz") << "" << Yanit::ham(200, pngBaytlari(), png) << SenaryoSlayti::Medya::ikon
                               << 0;
}

void TstGirisGorunum::slaytGorseli() {
    QFETCH(QString, gorsel);
    QFETCH(Yanit, yanit);
    QFETCH(SenaryoSlayti::Medya, beklenen);
    QFETCH(int, istek);
    BetikliSunucu sunucu;
    sunucu.yanitla("GET", QStringLiteral("/resim.png"), yanit);
    TokensizIstemci istemci;
    // The page's own address comes with the slide, so that relative picture addresses have
    // something to resolve against.
    SenaryoSlayti s({slayt(QStringLiteral("x"), gorsel), QStringLiteral("Metrik"), QStringLiteral("tr"),
                     sunucu.url(QStringLiteral("/login?lang=tr"))},
                    &istemci, {});
    if (istek > 0) {
        QCOMPARE(s.medya(), SenaryoSlayti::Medya::yukleniyor);
        // The answer can arrive only once the event loop runs, which first happens in wait, so a
        // spy made after the slide does not miss the signal.
        QSignalSpy bitti(&s, &SenaryoSlayti::medyaDegisti);
        QVERIFY(bitti.wait(5000));
    }
    QCOMPARE(s.medya(), beklenen);
    QCOMPARE(sunucu.istekSayisi(), istek);
    if (istek > 0) {
        // The picture is asked for without the session's credentials, and the request says that it
        // wants an image.
        QVERIFY(!sunucu.sonIstek().baslikVar("Authorization"));
        QCOMPARE(sunucu.sonIstek().baslik("Accept"), QByteArray("image/*"));
    }
    // Drawn either way: the picture covers the box or the icon tile stands in it.
    s.resize(540, s.yukseklikIcin(540));
    s.gosterilenAyarla(true, false);
    QImage resim(s.size(), QImage::Format_ARGB32_Premultiplied);
    resim.fill(Qt::transparent);
    s.render(&resim);
    const QPoint orta = s.medyaKutusu().center();
    // The served picture is solid red, so this spot, 200 px left of the centre, is red only if the
    // picture covers that part of the box.
    const QRgb renk = resim.pixel(orta.x() - 200, orta.y());
    QCOMPARE(qRed(renk) > 200 && qGreen(renk) < 50, beklenen == SenaryoSlayti::Medya::resim);
}

void TstGirisGorunum::panelYuklenirkenBosDilDegisinceYeni() {
    BetikliSunucu sunucu;
    // The slides come a second late, so that even a loaded machine sees the panel while it
    // loads: with 150 ms the first frame and the check after it could outlast the answer.
    sunucu.isle("GET", QStringLiteral("/login"), [](const AlinanIstek &istek) {
        // The two languages get different numbers of slides, so the count shows which answer the
        // panel is displaying.
        const int adet = istek.sorguDegeri(QStringLiteral("lang")) == u"en" ? 3 : 2;
        return Yanit::ham(200, slaytliSayfa(adet).toUtf8(), {{"Content-Type", "text/html"}}).gecikmeli(1000);
    });
    PanelOrtami ortam(sunucu.url(QStringLiteral("/api/mobile")));
    GirisMarkaPaneli panel(ortam.kapsayici);
    panel.resize(644, 860);
    // The slides are asked for once the panel's first frame is painted.
    QTest::qWait(200);
    QCOMPARE(sunucu.istekSayisi(), 0);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(!panel.kaydirici()); // loading: the empty space
    QTRY_VERIFY_WITH_TIMEOUT(panel.kaydirici(), 5000);
    // A QPointer turns null when its object is deleted, which lets the test see below that the old
    // carousel is really gone and not just hidden.
    QPointer<SenaryoKaydirici> ilk = panel.kaydirici();
    QCOMPARE(ilk->adet(), 2);
    QCOMPARE(ilk->indeks(), 0);
    QCOMPARE(ilk->slayt(0)->gorunurluk(), 1.0); // shown at once, not faded in
    QCOMPARE(ilk->geometry().left(), 52);
    // A margin of 52 px on both sides leaves 644 - 104 = 540.
    QCOMPARE(ilk->width(), 644 - 104);
    QVERIFY(ilk->height() >= 510);

    QVERIFY(bekle(ortam.dil->sec(QStringLiteral("en"))));
    // The old slides must go as soon as the language changes. The new answer is a second away, so
    // the panel is seen empty in between.
    QVERIFY(!panel.kaydirici());
    QVERIFY(!ilk);
    QTRY_VERIFY_WITH_TIMEOUT(panel.kaydirici(), 5000);
    QCOMPARE(panel.kaydirici()->dil(), QStringLiteral("en"));
    QCOMPARE(panel.kaydirici()->adet(), 3);
    QCOMPARE(panel.kaydirici()->indeks(), 0);
}

void TstGirisGorunum::gorunenPanelTamBoyResimTutmaz() {
#if defined(__GLIBC__)
    if (sanitizerAltinda())
        QSKIP("the sanitizer's allocator does not report what the program holds");
    // Bytes held from the allocator, the large pictures' own mappings with them.
    const auto tutulan = [] {
        const struct mallinfo2 m = mallinfo2();
        return qint64(m.uordblks + m.hblkhd);
    };
    BetikliSunucu sunucu;
    sunucu.isle("GET", QStringLiteral("/login"), [](const AlinanIstek &) {
        return Yanit::ham(200, slaytliSayfa(2).toUtf8(), {{"Content-Type", "text/html"}});
    });
    PanelOrtami ortam(sunucu.url(QStringLiteral("/api/mobile")));
    GirisMarkaPaneli panel(ortam.kapsayici);
    panel.resize(644, 860);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QTRY_VERIFY_WITH_TIMEOUT(panel.kaydirici(), 5000);
    // The preview frame, then the lights built right after it and the slide's picture.
    panel.repaint();
    QTest::qWait(50);
    panel.repaint();
    const qint64 gorunurken = tutulan();
    // Hidden, the panel and its slides let their pictures go: what went is what the shown panel
    // held. The slide at rest keeps one picture of its own (about 1.1 MB here); a picture of the
    // whole panel composed would be 2.2 MB more.
    panel.hide();
    QCoreApplication::processEvents();
    const qint64 fark = gorunurken - tutulan();
    // 644 * 860 * 4 is 2,215,360 bytes, one 32-bit picture of the whole panel. The slide's own
    // picture fits under that; with a composed panel added, the sum would be about 3.3 MB. A
    // result above zero shows that hiding did release something.
    QVERIFY2(fark > 0 && fark < 644 * 860 * 4, qPrintable(QString::number(fark)));
#else
    QSKIP("the allocator cannot tell what the program holds here");
#endif
}

void TstGirisGorunum::katmanlarSaatleBaslarDurur() {
    // The animated layers tick only while shown, and painting works at any size.
    QWidget pencere;
    pencere.resize(900, 600);
    // The light is a child of icerik, and icerik is handed to the background. Showing or hiding
    // the window therefore has to reach both layers' clocks.
    auto *icerik = new QWidget;
    auto *isik = new AuthOrtamIsigi(icerik);
    isik->setGeometry(400, 0, 500, 600);
    auto *zemin = new GirisArkaPlan(icerik, &pencere);
    zemin->setGeometry(pencere.rect());
    QVERIFY(!zemin->saat().calisiyor());
    // The light must not take clicks meant for what lies under it.
    QVERIFY(isik->testAttribute(Qt::WA_TransparentForMouseEvents));
    pencere.show();
    QVERIFY(zemin->saat().calisiyor());
    QVERIFY(isik->saat().calisiyor());
    QImage resim(pencere.size(), QImage::Format_ARGB32_Premultiplied);
    pencere.render(&resim);
    QCOMPARE(QColor(resim.pixel(450, 300)).alpha(), 255);
    pencere.hide();
    QVERIFY(!zemin->saat().calisiyor());
    QVERIFY(!isik->saat().calisiyor());
}

void TstGirisGorunum::ekranKatmanlariTekSaatle() {
    // Inside a screen that owns a clock the layers tick with it, in step, and it runs only while
    // one of them is shown.
    QWidget ekran;
    ekran.resize(900, 600);
    auto *saat = new AnimasyonSaati(&ekran);
    // The layers are not handed this clock. It is a child of the screen and carries the agreed
    // name before the screen is shown.
    saat->setObjectName(QLatin1String(AnimasyonSaati::kEkranSaati));
    auto *icerik = new QWidget;
    auto *isik = new AuthOrtamIsigi(icerik);
    isik->setGeometry(400, 0, 500, 600);
    auto *zemin = new GirisArkaPlan(icerik, &ekran);
    zemin->setGeometry(ekran.rect());
    QVERIFY(!saat->calisiyor());
    ekran.show();
    // Addresses are compared, so it has to be the same clock and not one that merely runs alike.
    QCOMPARE(&zemin->saat(), saat);
    QCOMPARE(&isik->saat(), saat);
    QVERIFY(saat->calisiyor());
    isik->hide();
    QVERIFY(saat->calisiyor()); // the background still moves
    zemin->hide();
    QVERIFY(!saat->calisiyor());
    // The light was hidden explicitly and stays so, which means that the background alone starts
    // the clock again.
    zemin->show();
    QVERIFY(saat->calisiyor());
    // Hiding the screen hides the background with it, and that has to count as much as hiding the
    // layer itself.
    ekran.hide();
    QVERIFY(!saat->calisiyor());
}

void TstGirisGorunum::ortamIsigiYalnizKendiAlaniniBoyatir() {
    // The light layer is transparent, so what lies under it repaints with it: only within the
    // layer's own rectangle, never the rest of the window.
    QWidget pencere;
    pencere.resize(900, 600);
    pencere.setAutoFillBackground(true);
    auto *isik = new AuthOrtamIsigi(&pencere);
    isik->setGeometry(400, 50, 450, 500);
    BoyamaSayaci alt, kendi;
    // One counter watches the window under the light and the other the light itself, so the two
    // can be judged apart.
    pencere.installEventFilter(&alt);
    isik->installEventFilter(&kendi);
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));
    QTest::qWait(50);
    // The first exposure paints the whole window. Its area is dropped here, or the containment
    // check at the end would fail on it.
    alt.sifirla();
    QTest::qWait(1200); // the fade-in: the whole layer changes many times
    QVERIFY(alt.boyamalar > 3);
    QVERIFY(kendi.boyamalar > 3);
    // The light's geometry is in the window's coordinates, the same as the window's paint events,
    // so the two rectangles can be compared directly.
    QVERIFY(isik->geometry().contains(alt.boyanan.boundingRect()));
}

void TstGirisGorunum::izgaraParcalariDikissiz_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("1x") << 1.0;
    // The hard case: a part's edge at 57 falls on 57 * 1.5 = 85.5, in the middle of a pixel, and
    // the neighbours must still meet without a gap or a doubled column.
    QTest::newRow("1.5x") << 1.5;
    QTest::newRow("2x") << 2.0;
}

void TstGirisGorunum::izgaraParcalariDikissiz() {
    // The grid painted whole, painted as four repaints that do not fall on its lines and painted
    // without the picture cache (as a worker thread paints it) are the same picture: lines every
    // 40 px, the crossings blended twice, nothing in between.
    QFETCH(qreal, dpr);
    const QSizeF alan(203, 131);
    auto tuval = [&] {
        // The pixels are scaled by the ratio and the ratio is set on the image, so the painters
        // below go on working in logical units.
        QImage resim((alan * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        resim.setDevicePixelRatio(dpr);
        resim.fill(Qt::transparent);
        return resim;
    };
    QImage butun = tuval(), parcali = tuval();
    {
        // The braces end the painter before the image is compared.
        QPainter p(&butun);
        IzgaraBoyayici::ciz(p, alan);
    }
    // The parts tile the area exactly, 57 + 146 = 203 by 33 + 98 = 131. An overlap would blend the
    // translucent lines twice and break the equality.
    for (const QRectF &parca :
         {QRectF(0, 0, 57, 33), QRectF(57, 0, 146, 33), QRectF(0, 33, 57, 98), QRectF(57, 33, 146, 98)}) {
        QPainter p(&parcali);
        p.setClipRect(parca);
        IzgaraBoyayici::ciz(p, alan, parca);
    }
    QCOMPARE(parcali, butun);
    QImage cachesiz = tuval();
    {
        QPainter p(&cachesiz);
        IzgaraBoyayici::resimdenCiz(p, alan, dpr);
    }
    QCOMPARE(cachesiz, butun);
    // Takes logical coordinates: x = 40 at 1.5x reads pixel column 60.
    const auto alfa = [&](double x, double y) {
        return qAlpha(butun.pixel(qFloor(x * dpr), qFloor(y * dpr)));
    };
    QVERIFY(alfa(40, 10) > 0);
    QCOMPARE(alfa(42, 10), 0);
    QCOMPARE(alfa(60, 60), 0);
    // (80, 80) is a crossing, while (80, 82) lies on the vertical line alone, so the crossing has
    // to be the stronger of the two.
    QVERIFY(alfa(80, 80) > alfa(80, 82));
    QVERIFY(alfa(120, 120) > 0);
}

void TstGirisGorunum::uygulamaIkonuBoyutlari_data() {
    // Each row reads a different drawing of the icon: 64 px, 128 px, 256 px.
    QTest::addColumn<int>("kenar");
    QTest::addColumn<qreal>("dpr");
    // The pixels needed are 40, 80 and 200, and the drawing read is the next size up: 64, 128 and
    // 256.
    QTest::newRow("40 px 1x") << 40 << 1.0;
    QTest::newRow("40 px 2x") << 40 << 2.0;
    QTest::newRow("100 px 2x") << 100 << 2.0;
}

void TstGirisGorunum::uygulamaIkonuBoyutlari() {
    QFETCH(int, kenar);
    QFETCH(qreal, dpr);
    const QPixmap ikon = uygulamaIkonu(kenar, dpr);
    // The pixmap is measured in device pixels, 100 at 2x being 200, and the ratio checked next
    // makes it take up kenar logical units when drawn.
    QCOMPARE(ikon.size(), QSize(qRound(kenar * dpr), qRound(kenar * dpr)));
    QCOMPARE(ikon.devicePixelRatio(), dpr);
    // Opaque in the middle of the tile, transparent in the rounded corner.
    const QImage resim = ikon.toImage();
    QCOMPARE(qAlpha(resim.pixel(resim.width() / 2, resim.height() / 2)), 255);
    QCOMPARE(qAlpha(resim.pixel(0, 0)), 0);
}

} // namespace tst_giris_gorunum

#include "tests/destek/test_kaydi.h"
// The test class is defined in this .cpp, so moc's output is included after it; without that its
// meta-object would be missing at link time.
QTEST_MAIN(tst_giris_gorunum::TstGirisGorunum)
#include "tst_giris_gorunum.moc"
