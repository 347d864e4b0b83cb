#include "app/core/yerel_ayar.h"
#include "app/giris/dil_notifier.h"
#include "app/giris/gecis_sahnesi.h"
#include "app/giris/giris_ekrani.h"
#include "app/giris/giris_karti.h"
#include "app/giris/giris_kontrolleri.h"
#include "app/giris/giris_metni.h"
#include "app/giris/giris_sutun_kontrolleri.h"
#include "app/giris/giris_tutucu.h"
#include "app/giris/giris_ust_eylemler.h"
#include "app/giris/magaza_rozetleri.h"
#include "tests/destek/bekle.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/giris/giris_test_ortami.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace {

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

    EkranOrtami(const QUrl &api, QSize boyut) : auth(api), ekran(auth.kapsayici) {
        ekran.resize(boyut);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        QApplication::setActiveWindow(&ekran);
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

} // namespace

class TstGirisEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void kartUctanUca_data();
    void kartUctanUca();
    void basariVeGecis();
    void dilDegisimi();
    void yerlesim_data();
    void yerlesim();
    void kisaPenceredeKaydirilir();
    void baglantilar();

private:
    // Before the first use of the process's settings, so that they live in a fresh folder.
    GeciciVeriKlasoru klasor_;
};

void TstGirisEkrani::init() {
    QVERIFY(bekle(YerelAyar::instance().dilAyarla(QStringLiteral("tr"))));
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
    QCOMPARE(o.kart().sifreAlani()->hataGorunur(), !testBaglantisi);
    if (!testBaglantisi)
        QCOMPARE(o.kart().sifreAlani()->hataMetni(), QStringLiteral("Şifre en az 6 karakter olmalıdır."));
    QTRY_VERIFY_WITH_TIMEOUT(o.kart().sifreGirdisi()->hasFocus(), 2000);
    QVERIFY(saat.elapsed() >= 840);

    // A second failure makes a new box.
    QPointer<FlashKutusu> eski = kutu;
    if (!testBaglantisi)
        QTest::keyClicks(o.kart().sifreGirdisi(), QStringLiteral("Yanlis123"));
    QCOMPARE(o.kart().sifreAlani()->hataGorunur(), false);
    QTest::keyClick(o.kart().sifreGirdisi(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(o.kart().hataKutusu() && o.kart().hataKutusu() != eski.data(), 3000);
    QVERIFY(!eski);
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
    QTRY_COMPARE_WITH_TIMEOUT(o.kart().dugme()->durum(), GirisAkisi::Durum::basarili, 3000);
    QCOMPARE(o.kart().dugme()->yazi(), QStringLiteral("Giriş başarılı"));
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
    QCOMPARE(surum->property("text").toString(), QStringLiteral("Tarvix Masaüstü · Sürüm 0.8.3 (Beta)"));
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

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(TstGirisEkrani)
#include "tst_giris_ekrani.moc"
