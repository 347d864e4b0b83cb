#include "tests/destek/program_yolu.h"
#include "app/bildirim/bildirim_merkezi.h"
#include "app/bildirim/bildirim_sesi.h"
#include "app/bildirim/bildirim_yigini.h"
#include "motor/haberci.h"
#include "motor/motor.h"
#include "motor/yontem_kanali.h"
#include "motor/bildirim_kosesi.h"
#include "motor/modal_kutu.h"
#include "runner/notification_popup_host.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::runner;
namespace tst_bildirim_penceresi {

using Json = nlohmann::ordered_json;

namespace {

constexpr int kTestGecikmesiMs = 300;

std::string durumMetni(int kartSayisi) {
    Json kartlar = Json::array();
    for (int i = 0; i < kartSayisi; ++i)
        kartlar.push_back({{"id", std::to_string(i)},
                           {"baslik", "Yeni sipariş"},
                           {"govde", "Trendyol #" + std::to_string(i)}});
    return Json{{"kartlar", kartlar}, {"fazla", 0}}.dump();
}

// The runner's host with the main engine's messenger played by the test: the test holds the
// application's end and talks to the host as the notification centre does.
struct Duzenek {
    QWidget anaPencere;
    std::unique_ptr<Haberci> sunucuUcu;
    std::unique_ptr<Haberci> uygulamaUcu;
    std::unique_ptr<NotificationPopupHost> sunucu;
    std::unique_ptr<YontemKanali> merkez;
    QList<Json> eylemler;

    Duzenek() {
        anaPencere.resize(400, 300);
        anaPencere.show();
        auto [a, b] = Haberci::cift();
        sunucuUcu = std::move(a);
        uygulamaUcu = std::move(b);
        Motor::Ayarlar ayarlar{tarvix::test::uygulamaVeriDizini(), QString(), {}};
        ayarlar.girisNoktasi = QString::fromLatin1(NotificationPopupHost::kGirisNoktasi);
        sunucu =
            std::make_unique<NotificationPopupHost>(sunucuUcu.get(), &anaPencere, ayarlar, kTestGecikmesiMs);
        merkez = std::make_unique<YontemKanali>(uygulamaUcu.get(), QStringLiteral("zelpa/bildirim"));
        merkez->isleyiciAta([this](const QString &yontem, const Json &arguman, const YontemYaniti &y) {
            if (yontem == QLatin1String("eylem"))
                eylemler.append(arguman);
            y.basari(true);
        });
    }

    YontemSonucu cagir(const QString &yontem, const Json &arguman = nullptr) {
        return QCoro::waitFor(merkez->cagirBekle(yontem, arguman));
    }
    YontemSonucu durum(int adet, const std::string &json) {
        return cagir(QStringLiteral("durum"), {{"json", json}, {"adet", adet}});
    }

    // The popup application's own end of its channel, for sizes and actions it would report.
    std::unique_ptr<YontemKanali> popupUcu() {
        return std::make_unique<YontemKanali>(sunucu->popupMotoru()->baglam().haberci(),
                                              QStringLiteral("zelpa/bildirim/pencere"));
    }
};

QRect calismaAlani() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The payload and count the centre would push for its stack.
std::pair<std::string, int> yiginDurumu(const BildirimYigini &yigin) {
    return {yigin.durum().dump(), int(yigin.hepsi().size())};
}

// Widgets of the popup's engine, found by name: the popup runs the window application of app.so.
QList<QWidget *> popupOgeleri(QWidget *kok, const QString &ad) {
    QList<QWidget *> sonuc;
    for (QWidget *w : kok->findChildren<QWidget *>(ad)) {
        if (w->isVisibleTo(kok))
            sonuc << w;
    }
    return sonuc;
}

// Where the host says the popup stands, and where it stands, in the main window's coordinates
// (the window's toasts keep off it); empty while it is hidden.
QRect soylenenYer(const QWidget &anaPencere) {
    return anaPencere.property(kBildirimPenceresiOzelligi).toRect();
}
QRect popupunYeri(const QWidget &anaPencere, const QWidget *popup) {
    if (!popup || !popup->isVisible())
        return {};
    return QRect(anaPencere.mapFromGlobal(popup->geometry().topLeft()), popup->size());
}

} // namespace

class TstBildirimPenceresi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The pointer away from the popup's places, as a user's would mostly be.
    void init() { QCursor::setPos(calismaAlani().topLeft()); }
    void bilgiBaslangicta();
    void ilkKartSagAltaOdakAlmadanGelir();
    void sonKartGidinceGizlenirVeSonraYokEdilir();
    void gecikmeIcindeYeniKartAyniPencere();
    void yokEdildiktenSonraYeniPencereSonDurumuAlir();
    void boyutKurallari_data();
    void boyutKurallari();
    void eylemDegismedenAktarilir();
    void bilinmeyenYontemler();
    void adetOkuma_data();
    void adetOkuma();
    void kapatmaSadeceGizler();
    void serbestKose_data();
    void serbestKose();
    void anaPencereninKosesinde();
    void ilkVeSonrakiKartlarAyniKosede_data();
    void ilkVeSonrakiKartlarAyniKosede();
    void imlecinAltindaBelirmez();
    void sunucuYokOluncaPencereGider();
    void denemeKartiSagAltaOdakAlmadanGelir();
    void besKarttanEnYenisiVeArtiDortGorunur();
    void merkezdenPencereyeVeGeri();
    void modalKutuAcikkenYeri_data();
    void modalKutuAcikkenYeri();
    void modalKutuyaGoreCekilir();
    void kilitliPencereninUstundeDurmaz();
};

void TstBildirimPenceresi::bilgiBaslangicta() {
    Duzenek d;
    const YontemSonucu s = d.cagir(QStringLiteral("bilgi"));
    QVERIFY(s.basarili());
    QCOMPARE(s.deger.dump(),
             Json({{"var", false}, {"hazir", false}, {"gorunur", false}, {"hwnd", 0}}).dump());
}

void TstBildirimPenceresi::ilkKartSagAltaOdakAlmadanGelir() {
    Duzenek d;
    d.anaPencere.activateWindow();
    QWidget *oncekiAktif = QApplication::activeWindow();
    QCOMPARE(d.durum(1, durumMetni(1)).deger, Json(true));
    QVERIFY(d.sunucu->popup());
    QTRY_VERIFY(d.sunucu->hazir());
    QTRY_VERIFY(d.sunucu->gorunur());
    QWidget *popup = d.sunucu->popup();
    QVERIFY(popup->isVisible());
    QVERIFY(popup->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(popup->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    QVERIFY(popup->testAttribute(Qt::WA_ShowWithoutActivating));
    // The offscreen platform activates every window it shows; real window systems honour the
    // hints checked above.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QCOMPARE(QApplication::activeWindow(), oncekiAktif);
    const QRect alan = calismaAlani();
    QCOMPARE(popup->geometry().right(), alan.right() - NotificationPopupHost::kKenarBosluk);
    QCOMPARE(popup->geometry().bottom(), alan.bottom() - NotificationPopupHost::kKenarBosluk);
    QCOMPARE(popup->width(), 372);
    QVERIFY(popup->height() > 0);

    const YontemSonucu bilgi = d.cagir(QStringLiteral("bilgi"));
    QCOMPARE(bilgi.deger["var"], Json(true));
    QCOMPARE(bilgi.deger["gorunur"], Json(true));
    QVERIFY(bilgi.deger["hwnd"].get<qint64>() != 0);
}

void TstBildirimPenceresi::sonKartGidinceGizlenirVeSonraYokEdilir() {
    Duzenek d;
    d.durum(1, durumMetni(1));
    QTRY_VERIFY(d.sunucu->gorunur());
    QSignalSpy yokEdildi(d.sunucu.get(), &NotificationPopupHost::popupYokEdildi);
    d.durum(0, durumMetni(0));
    QTRY_VERIFY(!d.sunucu->gorunur());
    QVERIFY(d.sunucu->popup());
    QVERIFY(d.sunucu->gizlemeSayaciCalisiyor());
    QTRY_COMPARE(yokEdildi.count(), 1);
    QVERIFY(!d.sunucu->popup());
    QVERIFY(!d.sunucu->popupMotoru());
}

void TstBildirimPenceresi::gecikmeIcindeYeniKartAyniPencere() {
    Duzenek d;
    d.durum(1, durumMetni(1));
    QTRY_VERIFY(d.sunucu->gorunur());
    QWidget *ilk = d.sunucu->popup();
    Motor *ilkMotor = d.sunucu->popupMotoru();
    d.durum(0, durumMetni(0));
    QTRY_VERIFY(!d.sunucu->gorunur());
    d.durum(2, durumMetni(2));
    QVERIFY(!d.sunucu->gizlemeSayaciCalisiyor());
    QTRY_VERIFY(d.sunucu->gorunur());
    QCOMPARE(d.sunucu->popup(), ilk);
    QCOMPARE(d.sunucu->popupMotoru(), ilkMotor);
    QTest::qWait(kTestGecikmesiMs + 100);
    QCOMPARE(d.sunucu->popup(), ilk);
}

void TstBildirimPenceresi::yokEdildiktenSonraYeniPencereSonDurumuAlir() {
    Duzenek d;
    d.durum(1, durumMetni(1));
    QTRY_VERIFY(d.sunucu->gorunur());
    QSignalSpy yokEdildi(d.sunucu.get(), &NotificationPopupHost::popupYokEdildi);
    d.durum(0, durumMetni(0));
    QTRY_COMPARE(yokEdildi.count(), 1);

    d.durum(3, durumMetni(3));
    QVERIFY(d.sunucu->popupMotoru());
    // The new popup application asks for the last state and draws three cards.
    QTRY_VERIFY(d.sunucu->gorunur());
    QWidget *kok = d.sunucu->popupMotoru()->gorunum();
    QCOMPARE(kok->findChildren<QWidget *>(QStringLiteral("bildirimKarti")).size(), 3);
}

void TstBildirimPenceresi::boyutKurallari_data() {
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("gorunur");
    QTest::addColumn<int>("genislik");
    QTest::addColumn<int>("yukseklik"); // -1: the work area's height minus both margins
    QTest::newRow("normal") << 300.0 << 120.0 << true << 300 << 120;
    QTest::newRow("genişlik 0 öncekini korur") << 0.0 << 90.0 << true << 372 << 90;
    QTest::newRow("eksi genişlik öncekini korur") << -5.0 << 90.0 << true << 372 << 90;
    QTest::newRow("yarım piksel gizler") << 372.0 << 0.5 << false << 0 << 0;
    QTest::newRow("çalışma alanından uzun kırpılır") << 372.0 << 100000.0 << true << 372 << -1;
}

void TstBildirimPenceresi::boyutKurallari() {
    QFETCH(double, g);
    QFETCH(double, y);
    QFETCH(bool, gorunur);
    QFETCH(int, genislik);
    QFETCH(int, yukseklik);
    Duzenek d;
    d.durum(1, durumMetni(1));
    QTRY_VERIFY(d.sunucu->gorunur());
    auto popup = d.popupUcu();
    QCOMPARE(QCoro::waitFor(popup->cagirBekle(QStringLiteral("boyut"), {{"g", g}, {"y", y}})).deger,
             Json(nullptr));
    QCOMPARE(d.sunucu->gorunur(), gorunur);
    if (!gorunur)
        return;
    const QRect alan = calismaAlani();
    const int m = NotificationPopupHost::kKenarBosluk;
    QCOMPARE(d.sunucu->popup()->width(), genislik);
    QCOMPARE(d.sunucu->popup()->height(), yukseklik < 0 ? alan.height() - 2 * m : yukseklik);
    QVERIFY(alan.contains(d.sunucu->popup()->geometry()));
}

void TstBildirimPenceresi::eylemDegismedenAktarilir() {
    Duzenek d;
    d.durum(1, durumMetni(1));
    QTRY_VERIFY(d.sunucu->hazir());
    const Json eylem{{"id", "k1"}, {"eylem", "ac"}, {"veri", {{"rota", "/pazaryeri?x=1"}, {"n", 2.0}}}};
    auto popup = d.popupUcu();
    QCOMPARE(QCoro::waitFor(popup->cagirBekle(QStringLiteral("eylem"), eylem)).deger, Json(nullptr));
    QTRY_COMPARE(d.eylemler.size(), 1);
    QCOMPARE(d.eylemler.first().dump(), eylem.dump());
}

void TstBildirimPenceresi::bilinmeyenYontemler() {
    Duzenek d;
    QCOMPARE(d.cagir(QStringLiteral("baska")).tur, YontemSonucu::Tur::Uygulanmadi);
    d.durum(1, durumMetni(1));
    auto popup = d.popupUcu();
    QCOMPARE(QCoro::waitFor(popup->cagirBekle(QStringLiteral("baska"))).tur, YontemSonucu::Tur::Uygulanmadi);
}

void TstBildirimPenceresi::adetOkuma_data() {
    QTest::addColumn<QString>("arguman");
    QTest::addColumn<int>("adet");
    QTest::newRow("tam sayı") << R"({"json":"{}","adet":2})" << 2;
    QTest::newRow("gerçel kesilir") << R"({"json":"{}","adet":2.9})" << 2;
    QTest::newRow("64 bit") << R"({"json":"{}","adet":4294967297})" << 1;
    QTest::newRow("metin sıfırdır") << R"({"json":"{}","adet":"3"})" << 0;
    QTest::newRow("eksik") << R"({"json":"{}"})" << 0;
    QTest::newRow("harita değil") << R"([1,2])" << 0;
}

void TstBildirimPenceresi::adetOkuma() {
    QFETCH(QString, arguman);
    QFETCH(int, adet);
    Duzenek d;
    QCOMPARE(d.cagir(QStringLiteral("durum"), Json::parse(arguman.toStdString())).deger, Json(true));
    QCOMPARE(d.sunucu->kartSayisi(), adet);
    QCOMPARE(d.sunucu->popup() != nullptr, adet > 0);
}

void TstBildirimPenceresi::kapatmaSadeceGizler() {
    Duzenek d;
    d.durum(1, durumMetni(1));
    QTRY_VERIFY(d.sunucu->gorunur());
    QWidget *popup = d.sunucu->popup();
    QVERIFY(!popup->close());
    QVERIFY(!d.sunucu->gorunur());
    QCOMPARE(d.sunucu->popup(), popup);
    // Cards remain, so the delay passes without destroying it.
    QTest::qWait(kTestGecikmesiMs + 100);
    QCOMPARE(d.sunucu->popup(), popup);
}

void TstBildirimPenceresi::sunucuYokOluncaPencereGider() {
    Duzenek d;
    d.durum(1, durumMetni(1));
    QTRY_VERIFY(d.sunucu->gorunur());
    QPointer<QWidget> popup = d.sunucu->popup();
    d.sunucu.reset();
    QVERIFY(popup.isNull());
    // The centre's channel has no runner any more.
    QCOMPARE(d.cagir(QStringLiteral("bilgi")).tur, YontemSonucu::Tur::Uygulanmadi);
}

void TstBildirimPenceresi::denemeKartiSagAltaOdakAlmadanGelir() {
    Duzenek d;
    d.anaPencere.activateWindow();
    // The sound test's card, as the centre makes it.
    BildirimSesi ses{std::make_unique<KayitSesCalar>()};
    const BildirimMerkezi merkez(ses);
    BildirimYigini yigin;
    yigin.ekle(merkez.denemeHatirlatmasi());
    const auto [json, adet] = yiginDurumu(yigin);
    QCOMPARE(d.durum(adet, json).deger, Json(true));
    QTRY_VERIFY(d.sunucu->gorunur());
    QWidget *popup = d.sunucu->popup();
    QWidget *kok = d.sunucu->popupMotoru()->gorunum();
    QTRY_COMPARE(popupOgeleri(kok, QStringLiteral("bildirimKarti")).size(), 1);
    const QList<QWidget *> basliklar = popupOgeleri(kok, QStringLiteral("kartBasligi"));
    QCOMPARE(basliklar.size(), 1);
    QCOMPARE(basliklar.first()->accessibleName(), QStringLiteral("Müşteri toplantısı"));

    // Bottom-right of the work area, 12 pixels in, as wide as the panel and as high as the card.
    const QRect alan = calismaAlani();
    QTRY_COMPARE(popup->height(), popupOgeleri(kok, QStringLiteral("bildirimKarti")).first()->height());
    QCOMPARE(popup->geometry().right(), alan.right() - NotificationPopupHost::kKenarBosluk);
    QCOMPARE(popup->geometry().bottom(), alan.bottom() - NotificationPopupHost::kKenarBosluk);
    QCOMPARE(popup->width(), 372);

    // Nothing in the popup can take the keyboard, and the window asks not to be activated.
    QVERIFY(popup->testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(popup->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    for (QWidget *w : kok->findChildren<QWidget *>())
        QVERIFY2(w->focusPolicy() == Qt::NoFocus, qPrintable(w->objectName()));
    QWidget *odak = QApplication::focusWidget();
    QVERIFY(!odak || !popup->isAncestorOf(odak));
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QCOMPARE(QApplication::activeWindow(), &d.anaPencere);
}

void TstBildirimPenceresi::besKarttanEnYenisiVeArtiDortGorunur() {
    Duzenek d;
    BildirimYigini yigin;
    for (int i = 1; i <= 5; ++i) {
        ZelpaBildirim b;
        b.id = QStringLiteral("pazaryeri:%1").arg(i);
        b.kaynak = QStringLiteral("pazaryeri");
        b.tur = BildirimTuru::siparis;
        b.baslik = QStringLiteral("Sipariş %1").arg(i);
        yigin.ekle(b);
    }
    const auto [json, adet] = yiginDurumu(yigin);
    QCOMPARE(adet, 5);
    d.durum(adet, json);
    QTRY_VERIFY(d.sunucu->gorunur());
    QWidget *kok = d.sunucu->popupMotoru()->gorunum();
    // Past three, the cards fold into the newest alone with the count of the others.
    QTRY_COMPARE(popupOgeleri(kok, QStringLiteral("bildirimKarti")).size(), 1);
    QStringList basliklar;
    for (QWidget *w : popupOgeleri(kok, QStringLiteral("kartBasligi")))
        basliklar << w->accessibleName();
    QCOMPARE(basliklar, (QStringList{"Sipariş 5"}));
    const QList<QWidget *> daha = popupOgeleri(kok, QStringLiteral("bildirimHepsi"));
    QCOMPARE(daha.size(), 1);
    QCOMPARE(daha.first()->accessibleName(), QStringLiteral("+4 bildirim daha"));

    // The link sends "hepsi" with no id through the runner to the centre.
    qobject_cast<QAbstractButton *>(daha.first())->click();
    QTRY_COMPARE(d.eylemler.size(), 1);
    QCOMPARE(d.eylemler.first().dump(), Json({{"id", ""}, {"eylem", "hepsi"}}).dump());
}

// The real centre on the main engine's end, the runner's host and the popup's engine: cards shown
// 1 s apart play one sound, both reach the popup, and a card closed there leaves the stack.
void TstBildirimPenceresi::merkezdenPencereyeVeGeri() {
    QWidget anaPencere;
    anaPencere.resize(400, 300);
    anaPencere.show();
    auto [sunucuUcu, uygulamaUcu] = Haberci::cift();
    Motor::Ayarlar ayarlar{tarvix::test::uygulamaVeriDizini(), QString(), {}};
    ayarlar.girisNoktasi = QString::fromLatin1(NotificationPopupHost::kGirisNoktasi);
    NotificationPopupHost sunucu(sunucuUcu.get(), &anaPencere, ayarlar, kTestGecikmesiMs);
    auto *calar = new KayitSesCalar;
    BildirimSesi ses{std::unique_ptr<SesCalar>(calar)};
    const QDateTime ilk = QDateTime::currentDateTime();
    QDateTime an = ilk;
    BildirimMerkezi merkez(ses, [&an] { return an; });
    merkez.haberciAta(uygulamaUcu.get());

    const ZelpaBildirim birinci = merkez.denemeHatirlatmasi();
    QVERIFY(QCoro::waitFor(merkez.goster(birinci)));
    an = ilk.addMSecs(1000);
    BildirimMerkezi::DenemeAyarlari ikinciAyar;
    ikinciAyar.id = QStringLiteral("deneme:ikinci");
    ikinciAyar.baslik = QStringLiteral("İkinci kart");
    ikinciAyar.ses = QStringLiteral("zil");
    const ZelpaBildirim ikinci = merkez.denemeHatirlatmasi(ikinciAyar);
    QVERIFY(QCoro::waitFor(merkez.goster(ikinci)));
    QCOMPARE(calar->calinanlar(), QStringList{QStringLiteral("nazik")});

    QTRY_VERIFY(sunucu.gorunur());
    QWidget *kok = sunucu.popupMotoru()->gorunum();
    QTRY_COMPARE(popupOgeleri(kok, QStringLiteral("bildirimKarti")).size(), 2);
    QTRY_COMPARE(popupOgeleri(kok, QStringLiteral("bildirimSayisi")).size(), 1);
    QCOMPARE(popupOgeleri(kok, QStringLiteral("bildirimSayisi")).first()->accessibleName(),
             QStringLiteral("2 bildirim"));

    // The newest card's close button: the card leaves the window's view, then the stack.
    QWidget *yeni = popupOgeleri(kok, QStringLiteral("bildirimKarti")).last();
    qobject_cast<QAbstractButton *>(yeni->findChild<QWidget *>(QStringLiteral("kartKapat")))->click();
    QTRY_COMPARE(merkez.yigin().hepsi().size(), 1);
    QCOMPARE(merkez.yigin().hepsi().first().id, QStringLiteral("deneme:hatirlatma"));
    QTRY_COMPARE(popupOgeleri(kok, QStringLiteral("bildirimKarti")).size(), 1);
    QTRY_VERIFY(popupOgeleri(kok, QStringLiteral("bildirimSayisi")).isEmpty());
}

// The popup keeps clear of an open box: above it where the work area has room, else left of it,
// else nowhere until the box closes.
void TstBildirimPenceresi::modalKutuAcikkenYeri_data() {
    QTest::addColumn<QRect>("modal");
    QTest::addColumn<QRect>("beklenen"); // an empty one: no place
    const QRect sagAlt(1920 - 12 - 372, 1040 - 12 - 200, 372, 200);
    QTest::newRow("kutu yok") << QRect() << sagAlt;
    QTest::newRow("kutu uzakta") << QRect(100, 100, 400, 300) << sagAlt;
    QTest::newRow("kutu altta: üstüne") << QRect(1200, 700, 600, 300) << QRect(1536, 488, 372, 200);
    QTest::newRow("kutu boylu: soluna") << QRect(1000, 20, 800, 1000) << QRect(616, 828, 372, 200);
    QTest::newRow("kutu ekran boyu: yer yok") << QRect(0, 0, 1920, 1040) << QRect();
}

void TstBildirimPenceresi::modalKutuAcikkenYeri() {
    QFETCH(QRect, modal);
    QFETCH(QRect, beklenen);
    const std::optional<QRect> yer = bildirimYeri(QRect(0, 0, 1920, 1040), QSize(372, 200), 12, modal);
    QCOMPARE(yer.value_or(QRect()), beklenen);
    if (yer)
        QVERIFY(!yer->intersects(modal));
}

// The main window tells of its box through its property: the popup moves clear of it while it
// is open, hides where no place is left, and comes back to its corner once the box has closed.
void TstBildirimPenceresi::modalKutuyaGoreCekilir() {
    Duzenek d;
    QCOMPARE(d.durum(1, durumMetni(1)).deger, Json(true));
    QTRY_VERIFY(d.sunucu->gorunur());
    QWidget *popup = d.sunucu->popup();
    QTRY_VERIFY(popup->isVisible());
    const QRect kose = popup->geometry();
    const QRect alan = calismaAlani();
    d.anaPencere.setGeometry(alan);
    QTRY_COMPARE(d.anaPencere.geometry(), alan);
    // A box over the popup's corner, low enough to leave room above it.
    const QPoint kutuUst = d.anaPencere.mapFromGlobal(QPoint(kose.left() - 40, kose.top() + 10));
    d.anaPencere.setProperty(kModalKutuOzelligi, QRect(kutuUst, QSize(kose.width() + 80, 60)));
    QTRY_VERIFY(popup->geometry().bottom() < kose.top() + 10);
    QVERIFY(popup->isVisible());
    // A box over the whole window: no place, the popup waits hidden.
    d.anaPencere.setProperty(kModalKutuOzelligi, QRect(QPoint(0, 0), d.anaPencere.size()));
    QTRY_VERIFY(!popup->isVisible());
    QVERIFY(d.sunucu->gorunur());
    d.anaPencere.setProperty(kModalKutuOzelligi, QRect());
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->geometry(), kose);
}

// The main window covering the work area's corner gives the cards its free corner (clear of its
// bars, its right-hand panel and its screen's action bars); a window that leaves the corner free,
// or gives none, leaves them where they were; a box in the corner still moves them off it.
void TstBildirimPenceresi::serbestKose_data() {
    QTest::addColumn<QRect>("pencere");
    QTest::addColumn<QRect>("kose");
    QTest::addColumn<QRect>("modal");
    QTest::addColumn<QRect>("beklenen");
    const QRect ekran(0, 0, 1920, 1040);
    const QRect sagAlt(1920 - 12 - 372, 1040 - 12 - 200, 372, 200);
    const QRect kose(220, 60, 1400, 900);
    QTest::newRow("pencere köşeyi örtmüyor")
        << QRect(0, 0, 800, 600) << QRect(220, 60, 580, 500) << QRect() << sagAlt;
    QTest::newRow("pencere örtüyor: serbest köşede")
        << ekran << kose << QRect() << QRect(220 + 1400 - 12 - 372, 60 + 900 - 12 - 200, 372, 200);
    QTest::newRow("köşe verilmemiş") << ekran << QRect() << QRect() << sagAlt;
    QTest::newRow("kısa köşe: gerektiği kadar yukarıda")
        << ekran << QRect(220, 60, 1400, 150) << QRect() << QRect(1236, 12, 372, 200);
    QTest::newRow("köşede kutu: üstünde")
        << ekran << kose << QRect(1200, 700, 600, 300) << QRect(1236, 488, 372, 200);
    // Above the box would be over the window's top bar, left of it over its side bar: it waits.
    QTest::newRow("köşede boylu kutu: yer yok") << ekran << kose << QRect(300, 250, 1200, 600) << QRect();
}

void TstBildirimPenceresi::serbestKose() {
    QFETCH(QRect, pencere);
    QFETCH(QRect, kose);
    QFETCH(QRect, modal);
    QFETCH(QRect, beklenen);
    const std::optional<QRect> yer =
        bildirimYeri(QRect(0, 0, 1920, 1040), QSize(372, 200), 12, modal, pencere, kose);
    QCOMPARE(yer.value_or(QRect()), beklenen);
}

// The main window over the whole work area, with the free corner its shell gives: the popup
// stands in that corner, and follows it when the corner changes (a right-hand panel opened).
void TstBildirimPenceresi::anaPencereninKosesinde() {
    Duzenek d;
    const QRect alan = calismaAlani();
    d.anaPencere.setGeometry(alan);
    QTRY_COMPARE(d.anaPencere.geometry(), alan);
    QCursor::setPos(alan.topLeft());
    const QRect kose(20, 50, alan.width() - 120, alan.height() - 160);
    d.anaPencere.setProperty(kBildirimKosesiOzelligi, kose);
    QCOMPARE(d.durum(1, durumMetni(1)).deger, Json(true));
    QWidget *popup = d.sunucu->popup();
    QTRY_VERIFY(popup && popup->isVisible());
    const QRect koseEkranda(d.anaPencere.mapToGlobal(kose.topLeft()), kose.size());
    QVERIFY2(koseEkranda.contains(popup->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                     .arg(popup->x())
                                                                     .arg(popup->y())
                                                                     .arg(popup->width())
                                                                     .arg(popup->height())));
    QCOMPARE(popup->geometry().right(), koseEkranda.right() - 12);
    QCOMPARE(popup->geometry().bottom(), koseEkranda.bottom() - 12);
    QCOMPARE(soylenenYer(d.anaPencere), popupunYeri(d.anaPencere, popup));
    // A narrower corner: the popup moves with it.
    const QRect dar(20, 50, alan.width() - 300, alan.height() - 160);
    d.anaPencere.setProperty(kBildirimKosesiOzelligi, dar);
    QTRY_COMPARE(popup->geometry().right(),
                 d.anaPencere.mapToGlobal(dar.topLeft()).x() + dar.width() - 1 - 12);
    QCOMPARE(soylenenYer(d.anaPencere), popupunYeri(d.anaPencere, popup));
    // The shell gone (signed out): back to the work area's corner.
    d.anaPencere.setProperty(kBildirimKosesiOzelligi, QRect());
    QTRY_COMPARE(popup->geometry().right(), alan.right() - 12);
    QCOMPARE(soylenenYer(d.anaPencere), popupunYeri(d.anaPencere, popup));
    // No card left: the popup hides, and the window's toasts have the corner again.
    d.durum(0, durumMetni(0));
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(soylenenYer(d.anaPencere), QRect());
}

// The popup stands in one place from its first card on: the work area's bottom-right, or, with
// the main window over that corner, the bottom-right of the free corner the shell gives (here as
// the shell gives it at that window size: right of the side bar, under the top bar, above the
// bottom bar). The second and third cards grow it upwards from the same corner.
void TstBildirimPenceresi::ilkVeSonrakiKartlarAyniKosede_data() {
    QTest::addColumn<QSize>("pencere");
    QTest::addColumn<bool>("koseyiOrter");
    for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)}) {
        const QByteArray ad = QByteArray::number(boyut.width()) + "x" + QByteArray::number(boyut.height());
        QTest::newRow(QByteArray(ad + ", köşeyi örter").constData()) << boyut << true;
        QTest::newRow(QByteArray(ad + ", köşe açık").constData()) << boyut << false;
    }
}

void TstBildirimPenceresi::ilkVeSonrakiKartlarAyniKosede() {
    QFETCH(QSize, pencere);
    QFETCH(bool, koseyiOrter);
    Duzenek d;
    const QRect alan = calismaAlani();
    // Over the work area's bottom-right corner, or moved off it to the left and up.
    const QPoint konum = koseyiOrter
                             ? alan.bottomRight() + QPoint(1, 1) - QPoint(pencere.width(), pencere.height())
                             : alan.topLeft() - QPoint(pencere.width() - 200, pencere.height() - 150);
    d.anaPencere.setGeometry(QRect(konum, pencere));
    QTRY_COMPARE(d.anaPencere.geometry(), QRect(konum, pencere));
    QCursor::setPos(alan.topLeft());
    const QRect kose(216, 56, pencere.width() - 216, pencere.height() - 56 - 48);
    d.anaPencere.setProperty(kBildirimKosesiOzelligi, kose);
    int onceki = 0;
    for (int adet = 1; adet <= 3; ++adet) {
        QCOMPARE(d.durum(adet, durumMetni(adet)).deger, Json(true));
        QTRY_VERIFY(d.sunucu->popup() && d.sunucu->popup()->isVisible());
        QWidget *popup = d.sunucu->popup();
        // The new card is in: the popup has its new height.
        QTRY_VERIFY(popup->height() > onceki);
        onceki = popup->height();
        const QRect serbest = QRect(d.anaPencere.mapToGlobal(kose.topLeft()), kose.size()).intersected(alan);
        const QPoint sagAlt = (koseyiOrter ? serbest : alan).bottomRight() - QPoint(12, 12);
        QVERIFY2(popup->geometry().bottomRight() == sagAlt,
                 qPrintable(QStringLiteral("%1 kart: %2,%3 %4x%5; alan %6x%7, pencere %8,%9, köşe %10,%11")
                                .arg(adet)
                                .arg(popup->x())
                                .arg(popup->y())
                                .arg(popup->width())
                                .arg(popup->height())
                                .arg(alan.width())
                                .arg(alan.height())
                                .arg(d.anaPencere.frameGeometry().x())
                                .arg(d.anaPencere.frameGeometry().y())
                                .arg(sagAlt.x())
                                .arg(sagAlt.y())));
        QCOMPARE(popup->width(), 372);
        QCOMPARE(soylenenYer(d.anaPencere), popupunYeri(d.anaPencere, popup));
    }
}

// A card never appears under the pointer: while the pointer stands where the popup would go it
// waits, hidden, and comes once the pointer has moved away.
void TstBildirimPenceresi::imlecinAltindaBelirmez() {
    Duzenek d;
    const QRect alan = calismaAlani();
    QCursor::setPos(alan.right() - 12 - 100, alan.bottom() - 12 - 40);
    QCOMPARE(d.durum(1, durumMetni(1)).deger, Json(true));
    QTRY_VERIFY(d.sunucu->imleciBekliyor());
    QTest::qWait(3 * NotificationPopupHost::kImlecBeklemesiMs);
    QWidget *popup = d.sunucu->popup();
    QVERIFY(popup && !popup->isVisible());
    QVERIFY(d.sunucu->imleciBekliyor());
    QCursor::setPos(alan.topLeft() + QPoint(20, 20));
    QTRY_VERIFY(popup->isVisible());
    QVERIFY(!d.sunucu->imleciBekliyor());
    QVERIFY(!popup->geometry().contains(QCursor::pos()));
}

// While the window is locked (the till's PIN lock over the whole program) no card lies over it:
// the popup waits, hidden, and comes back to its corner when the lock goes.
void TstBildirimPenceresi::kilitliPencereninUstundeDurmaz() {
    Duzenek d;
    const QRect alan = calismaAlani();
    d.anaPencere.setGeometry(alan);
    QTRY_COMPARE(d.anaPencere.geometry(), alan);
    const QRect kose(20, 50, alan.width() - 120, alan.height() - 160);
    d.anaPencere.setProperty(kBildirimKosesiOzelligi, kose);
    QCOMPARE(d.durum(2, durumMetni(2)).deger, Json(true));
    QWidget *popup = d.sunucu->popup();
    QTRY_VERIFY(popup && popup->isVisible());
    const QRect once = popup->geometry();
    d.anaPencere.setProperty(kPencereKilidiOzelligi, true);
    QTRY_VERIFY(!popup->isVisible());
    QVERIFY(d.sunucu->gorunur());
    QCOMPARE(soylenenYer(d.anaPencere), QRect());
    d.anaPencere.setProperty(kPencereKilidiOzelligi, false);
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->geometry(), once);
}

} // namespace tst_bildirim_penceresi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_bildirim_penceresi::TstBildirimPenceresi)
#include "tst_bildirim_penceresi.moc"
