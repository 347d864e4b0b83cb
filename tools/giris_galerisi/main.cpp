// The login screen over an in-process stand-in server, in a window of its own or, with
// "--png-klasoru DIR", drawn offscreen in each of its states into DIR as PNG files, at the main
// window's least size (1100x700) and at its size at start (1400x860). The program
// keeps its settings and the protected store in a temporary place: nothing of the user's is read
// or changed.
#include "app/core/tema.h"
#include "app/core/yerel_ayar.h"
#include "app/giris/baglanti_testi_penceresi.h"
#include "app/giris/dil_notifier.h"
#include "app/giris/gecis_sahnesi.h"
#include "app/giris/gercek_yoklayici.h"
#include "app/giris/giris_ekrani.h"
#include "app/giris/giris_karti.h"
#include "app/giris/giris_kontrolleri.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "demo_sunucu/demo_sunucu.h"
#include "platform/bellek_korumali_depo.h"
#include "tests/destek/galeri.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>

using namespace tarvix;

namespace {

// The main window's least size and its size at start.
constexpr QSize kBoyutlar[] = {{1100, 700}, {1400, 860}};

bool kosulBekle(const std::function<bool()> &kosul, int ms = 5000) {
    QElapsedTimer saat;
    saat.start();
    while (!kosul()) {
        if (saat.elapsed() > ms)
            return false;
        test::olayBekle(10);
    }
    return true;
}

quint16 kapaliPort() {
    QTcpServer gecici;
    gecici.listen(QHostAddress::LocalHost, 0);
    return gecici.serverPort(); // closed again when gecici goes
}

// While it lives, every in-memory store of the process behaves as on a computer without a
// keyring service.
struct AnahtarZinciriYok {
    Kapsayici kapsayici;
    std::unique_ptr<KorumaliDepo> depo = KorumaliDepo::olustur(kapsayici);
    AnahtarZinciriYok() { ayarla(true); }
    ~AnahtarZinciriYok() { ayarla(false); }
    void ayarla(bool yok) {
        if (auto *bellek = dynamic_cast<BellekKorumaliDepo *>(depo.get()))
            bellek->anahtarZinciriYokSay(yok);
    }
};

// One login screen with a container of its own over the stand-in server.
struct Sahne {
    Kapsayici kapsayici;
    std::unique_ptr<GirisEkrani> ekran;
    QString onek; // the size, in front of every file name

    Sahne(const QUrl &api, QSize boyut)
        : onek(QStringLiteral("%1x%2_").arg(boyut.width()).arg(boyut.height())) {
        kapsayici.koy(std::make_unique<HttpClient>(kapsayici, api));
        ekran = std::make_unique<GirisEkrani>(kapsayici);
        ekran->resize(boyut);
        ekran->show();
        test::olayBekle(1500); // past the entrances
    }
    GirisKarti &kart() { return *ekran->kart(); }
    void gonder(const QString &eposta, const QString &sifre) {
        kart().epostaGirdisi()->setText(eposta);
        kart().sifreGirdisi()->setText(sifre);
        QTest::mouseClick(kart().dugme(), Qt::LeftButton);
    }
    bool kaydet(const QString &klasor, const QString &ad) {
        return resimKaydet(ekran->grab(), klasor, onek + ad);
    }
    // The connection test window over the screen, once its run is over.
    bool testiKaydet(const QString &klasor, const QString &ad) {
        BaglantiTestiPenceresi pencere(std::make_shared<GercekYoklayici>(), baglantiRaporunuKaydet,
                                       ekran.get());
        pencere.show();
        const bool bitti = kosulBekle([&] { return pencere.raporYolu() || pencere.kayitHatasi(); }, 30000);
        test::olayBekle(300);
        QPixmap resim = ekran->grab();
        {
            QPainter p(&resim);
            p.fillRect(resim.rect(), QColor(8, 20, 40, 110));
            const QPixmap dialog = pencere.grab();
            p.drawPixmap((resim.width() - dialog.width()) / 2, (resim.height() - dialog.height()) / 2,
                         dialog);
        }
        pencere.close();
        return bitti && resimKaydet(resim, klasor, onek + ad);
    }
    static bool resimKaydet(const QPixmap &resim, const QString &klasor, const QString &ad) {
        const QString yol = QDir(klasor).filePath(ad + QStringLiteral(".png"));
        if (!resim.save(yol)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(yol));
            return false;
        }
        std::printf("%s\n", qPrintable(yol));
        return true;
    }
};

bool boyuttaYaz(demo::DemoSunucu &sunucu, const QString &klasor, QSize boyut) {
    const QUrl api = sunucu.apiAdresi();
    bool tamam = true;
    {
        Sahne s(api, boyut);
        tamam &= s.kaydet(klasor, QStringLiteral("1_bos"));
        s.gonder(QStringLiteral("demo@tarvix"), QStringLiteral("123"));
        test::olayBekle(600);
        tamam &= s.kaydet(klasor, QStringLiteral("2_dogrulama"));
    }
    {
        Sahne s(api, boyut);
        s.gonder(QStringLiteral("demo@tarvix.local"), QStringLiteral("Yanlis123"));
        tamam &= kosulBekle([&] { return s.kart().hataKutusu() != nullptr; });
        test::olayBekle(700);
        tamam &= s.kaydet(klasor, QStringLiteral("3_hata"));
    }
    {
        Sahne s(api, boyut);
        sunucu.anahtarlar().gecikme = {.deger = 3000, .yolOneki = QStringLiteral("/auth/login"), .kalan = 1};
        s.gonder(QStringLiteral("demo@tarvix.local"), QStringLiteral("Demo1234!"));
        test::olayBekle(400);
        tamam &= s.kaydet(klasor, QStringLiteral("4_yukleniyor"));
        tamam &= kosulBekle([&] { return s.kart().dugme()->durum() == GirisAkisi::Durum::basarili; });
        test::olayBekle(200);
        tamam &= s.kaydet(klasor, QStringLiteral("5_basarili"));
        tamam &= kosulBekle([&] { return s.ekran->sahne()->deger() >= 0.22; });
        tamam &= s.kaydet(klasor, QStringLiteral("6_gecis_erken"));
        tamam &= kosulBekle([&] { return s.ekran->sahne()->deger() >= 0.75; });
        tamam &= s.kaydet(klasor, QStringLiteral("7_gecis_sonu"));
        test::olayBekle(600);
    }
    {
        Sahne s(api, boyut);
        dilProvider(s.kapsayici).sec(QStringLiteral("en"));
        test::olayBekle(100);
        sunucu.anahtarlar().hata = {.deger = 503, .yolOneki = QStringLiteral("/auth/login"), .kalan = 1};
        s.gonder(QStringLiteral("demo@tarvix.local"), QStringLiteral("Yanlis123"));
        tamam &= kosulBekle([&] { return s.kart().hataKutusu() != nullptr; });
        test::olayBekle(700);
        tamam &= s.kaydet(klasor, QStringLiteral("8_ingilizce_baglanti_hatasi"));
        dilProvider(s.kapsayici).sec(QStringLiteral("tr"));
        test::olayBekle(100);
    }
    {
        // A computer without a keyring service: the card says so once remember me is ticked, and
        // the connection test warns in its store step.
        AnahtarZinciriYok yok;
        Sahne s(api, boyut);
        QTest::mouseClick(s.kart().beniHatirlaKutusu(), Qt::LeftButton);
        test::olayBekle(300);
        tamam &= s.kaydet(klasor, QStringLiteral("9_beni_hatirla_anahtar_zinciri_yok"));
        tamam &= s.testiKaydet(klasor, QStringLiteral("10_baglanti_testi_anahtar_zinciri_yok"));
    }
    {
        // The API's port closed: the server is not answering, which is not the firewall's doing.
        Sahne s(api, boyut);
        const QByteArray onceki = qgetenv("TARVIX_API_URL");
        qputenv("TARVIX_API_URL",
                QStringLiteral("http://127.0.0.1:%1/api/mobile").arg(kapaliPort()).toUtf8());
        tamam &= s.testiKaydet(klasor, QStringLiteral("11_baglanti_testi_sunucu_kapali"));
        qputenv("TARVIX_API_URL", onceki);
    }
    return tamam;
}

int resimleriYaz(demo::DemoSunucu &sunucu, const QString &klasor) {
    if (!QDir().mkpath(klasor)) {
        std::fprintf(stderr, "could not make %s\n", qPrintable(klasor));
        return 1;
    }
    bool tamam = true;
    for (const QSize boyut : kBoyutlar)
        tamam &= boyuttaYaz(sunucu, klasor, boyut);
    return tamam ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[]) {
    const QString klasor = test::pngKlasoruOku(argc, argv);
    QTemporaryDir veri;
    if (!veri.isValid())
        return 1;
    qputenv("XDG_DATA_HOME", veri.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", veri.path().toLocal8Bit());
    qputenv("TARVIX_KORUMALI_DEPO", "bellek");

    QApplication uygulama(argc, argv);
    temayiUygula(uygulama);
    YerelAyar::instance().yukle();

    demo::DemoSunucuAyarlari ayarlar;
    ayarlar.gunluk = false;
    demo::DemoSunucu sunucu(ayarlar);
    QString hata;
    if (!sunucu.baslat(0, &hata)) {
        std::fprintf(stderr, "stand-in server: %s\n", qPrintable(hata));
        return 1;
    }
    // Everything that asks for the API's address by itself (the slides, the connection test)
    // goes to the stand-in server too.
    qputenv("TARVIX_API_URL", sunucu.apiAdresi().toString().toUtf8());
    if (!klasor.isEmpty())
        return resimleriYaz(sunucu, klasor);

    Kapsayici kapsayici;
    kapsayici.koy(std::make_unique<HttpClient>(kapsayici, sunucu.apiAdresi()));
    GirisEkrani ekran(kapsayici);
    ekran.setWindowTitle(QStringLiteral("Tarvix giriş galerisi — demo@tarvix.local / Demo1234!"));
    ekran.resize(kBoyutlar[1]);
    ekran.show();
    return uygulama.exec();
}
