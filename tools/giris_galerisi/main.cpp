// The login screen over an in-process stand-in server, in a window of its own or, with
// "--png-klasoru DIR", drawn offscreen in each of its states into DIR as PNG files. The program
// keeps its settings and the protected store in a temporary place: nothing of the user's is read
// or changed.
#include "app/core/tema.h"
#include "app/core/yerel_ayar.h"
#include "app/giris/dil_notifier.h"
#include "app/giris/gecis_sahnesi.h"
#include "app/giris/giris_ekrani.h"
#include "app/giris/giris_karti.h"
#include "app/giris/giris_kontrolleri.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "demo_sunucu/demo_sunucu.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace tarvix;

namespace {

constexpr QSize kBoyut{1280, 800};
// The sizes the PNG files are drawn at: a small laptop screen and a common desktop window.
constexpr QSize kResimBoyutlari[] = {{1100, 700}, {1400, 860}};

QString secenek(const QStringList &argumanlar, const QString &ad) {
    const qsizetype i = argumanlar.indexOf(ad);
    return i >= 0 && i + 1 < argumanlar.size() ? argumanlar.at(i + 1) : QString();
}

void bekle(int ms) {
    QEventLoop dongu;
    QTimer::singleShot(ms, &dongu, &QEventLoop::quit);
    dongu.exec();
}

bool kosulBekle(const std::function<bool()> &kosul, int ms = 5000) {
    QElapsedTimer saat;
    saat.start();
    while (!kosul()) {
        if (saat.elapsed() > ms)
            return false;
        bekle(10);
    }
    return true;
}

// One login screen with a container of its own over the stand-in server.
struct Sahne {
    Kapsayici kapsayici;
    std::unique_ptr<GirisEkrani> ekran;

    QString ek;

    Sahne(const QUrl &api, QSize boyut)
        : ek(QStringLiteral("_%1x%2").arg(boyut.width()).arg(boyut.height())) {
        kapsayici.koy(std::make_unique<HttpClient>(kapsayici, api));
        ekran = std::make_unique<GirisEkrani>(kapsayici);
        ekran->resize(boyut);
        ekran->show();
        bekle(1500); // past the entrances
    }
    GirisKarti &kart() { return *ekran->kart(); }
    void gonder(const QString &eposta, const QString &sifre) {
        kart().epostaGirdisi()->setText(eposta);
        kart().sifreGirdisi()->setText(sifre);
        QTest::mouseClick(kart().dugme(), Qt::LeftButton);
    }
    bool kaydet(const QString &klasor, const QString &ad) {
        const QString yol = QDir(klasor).filePath(ad + ek + QStringLiteral(".png"));
        if (!ekran->grab().save(yol)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(yol));
            return false;
        }
        std::printf("%s\n", qPrintable(yol));
        return true;
    }
};

bool resimleriYaz(demo::DemoSunucu &sunucu, const QString &klasor, QSize boyut) {
    const QUrl api = sunucu.apiAdresi();
    bool tamam = true;
    {
        Sahne s(api, boyut);
        tamam &= s.kaydet(klasor, QStringLiteral("1_bos"));
        s.gonder(QStringLiteral("demo@tarvix"), QStringLiteral("123"));
        bekle(600);
        tamam &= s.kaydet(klasor, QStringLiteral("2_dogrulama"));
    }
    {
        Sahne s(api, boyut);
        s.gonder(QStringLiteral("demo@tarvix.local"), QStringLiteral("Yanlis123"));
        tamam &= kosulBekle([&] { return s.kart().hataKutusu() != nullptr; });
        bekle(700);
        tamam &= s.kaydet(klasor, QStringLiteral("3_hata"));
    }
    {
        Sahne s(api, boyut);
        sunucu.anahtarlar().gecikme = {.deger = 3000, .yolOneki = QStringLiteral("/auth/login"), .kalan = 1};
        s.gonder(QStringLiteral("demo@tarvix.local"), QStringLiteral("Demo1234!"));
        bekle(400);
        tamam &= s.kaydet(klasor, QStringLiteral("4_yukleniyor"));
        tamam &= kosulBekle([&] { return s.kart().dugme()->durum() == GirisAkisi::Durum::basarili; });
        bekle(200);
        tamam &= s.kaydet(klasor, QStringLiteral("5_basarili"));
        tamam &= kosulBekle([&] { return s.ekran->sahne()->deger() >= 0.22; });
        tamam &= s.kaydet(klasor, QStringLiteral("6_gecis_erken"));
        tamam &= kosulBekle([&] { return s.ekran->sahne()->deger() >= 0.75; });
        tamam &= s.kaydet(klasor, QStringLiteral("7_gecis_sonu"));
        bekle(600);
    }
    {
        Sahne s(api, boyut);
        dilProvider(s.kapsayici).sec(QStringLiteral("en"));
        bekle(100);
        sunucu.anahtarlar().hata = {.deger = 503, .yolOneki = QStringLiteral("/auth/login"), .kalan = 1};
        s.gonder(QStringLiteral("demo@tarvix.local"), QStringLiteral("Yanlis123"));
        tamam &= kosulBekle([&] { return s.kart().hataKutusu() != nullptr; });
        bekle(700);
        tamam &= s.kaydet(klasor, QStringLiteral("8_ingilizce_baglanti_hatasi"));
        dilProvider(s.kapsayici).sec(QStringLiteral("tr"));
        bekle(100);
    }
    return tamam;
}

int resimleriYaz(demo::DemoSunucu &sunucu, const QString &klasor) {
    if (!QDir().mkpath(klasor)) {
        std::fprintf(stderr, "could not make %s\n", qPrintable(klasor));
        return 1;
    }
    bool tamam = true;
    for (const QSize &boyut : kResimBoyutlari)
        tamam &= resimleriYaz(sunucu, klasor, boyut);
    return tamam ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[]) {
    QStringList argumanlar;
    for (int i = 0; i < argc; ++i)
        argumanlar << QString::fromLocal8Bit(argv[i]);
    const QString klasor = secenek(argumanlar, QStringLiteral("--png-klasoru"));
    if (!klasor.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
    if (!klasor.isEmpty())
        return resimleriYaz(sunucu, klasor);

    Kapsayici kapsayici;
    kapsayici.koy(std::make_unique<HttpClient>(kapsayici, sunucu.apiAdresi()));
    GirisEkrani ekran(kapsayici);
    ekran.setWindowTitle(QStringLiteral("Tarvix giriş galerisi — demo@tarvix.local / Demo1234!"));
    ekran.resize(kBoyut);
    ekran.show();
    return uygulama.exec();
}
