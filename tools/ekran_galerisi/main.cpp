// The module screens of given routes over the stand-in's data, for looking at a screen without the
// shell around it: the stand-in server runs in the process, a demo user signs in, every module's
// record is in the container, and each route's screen is drawn in a window of the page's colour
// at 1100×700 and 1400×860 once its reads have settled ("<route as a name>_<W>x<H>.png"), and
// the bottom of its scrolling page beside it ("…_alt.png"), where the pager of a long list stands.
// With "--kabukta" each screen gets the room the shell leaves it in such a window (the wide
// sidebar, the top and bottom bars taken off), the width at which a user meets it.
//
// "--sunucu" gives the stand-in its switches as its own command line takes them (e.g.
// "--pazaryeri-eski-sunucu"), for the screens of a server without a module. "--boyut WxH" draws
// at that window size only (the user's guide takes one picture a screen).
//
//   ekran_galerisi --png-klasoru DIR [--kullanici N] [--kabukta] [--boyut WxH] [--sunucu ANAHTAR]...
//                  ROTA...
#include "app/core/tema.h"
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/ekranlar/secili_rota.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/komut_satiri.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/galeri.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace {

// "/depo/hareketler?sayfa=2" → "depo_hareketler_sayfa_2".
QString dosyaAdi(const QString &rota) {
    QString ad = rota;
    ad.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    return ad.mid(ad.startsWith(u'_') ? 1 : 0).chopped(ad.endsWith(u'_') ? 1 : 0);
}

struct Galeri : DemoOturumu {
    explicit Galeri(demo::DemoSunucuAyarlari ayarlar) : DemoOturumu(std::move(ayarlar)) {}

    int istekSayisi = 0;

    bool hazirla(qint64 kullanici) {
        QObject::connect(&sunucu, &demo::DemoSunucu::istekIslendi, &sunucu, [this] { ++istekSayisi; });
        if (!kur(kullanici))
            return false;
        modulListesiniKoy(auth->kapsayici, moduller());
        return true;
    }

    // Runs the event loop until no request came for a while (at most ms).
    void yatisinca(int ms) {
        QElapsedTimer sure;
        sure.start();
        int son = -1;
        while (sure.elapsed() < ms) {
            son = istekSayisi;
            test::olayBekle(700);
            if (istekSayisi == son)
                return;
        }
    }

    bool ciz(const QString &rota, QSize boyut, const QString &klasor) {
        oturum->al<SeciliRota>().git(rota);
        auto pencere = std::make_unique<QWidget>();
        QPalette palet = pencere->palette();
        palet.setColor(QPalette::Window, QColor::fromRgba(Tema::sayfaArkaPlani));
        pencere->setPalette(palet);
        pencere->setAutoFillBackground(true);
        auto *d = new QVBoxLayout(pencere.get());
        d->setContentsMargins(0, 0, 0, 0);
        QWidget *ekran = ekranUret(*oturum, rota, pencere.get());
        if (!ekran) {
            std::fprintf(stderr, "ekran_galerisi: %s için ekran yok\n", qPrintable(rota));
            return false;
        }
        d->addWidget(ekran);
        pencere->resize(boyut);
        pencere->show();
        yatisinca(8000);
        test::olayBekle(300);
        const QString yol = QDir(klasor).filePath(
            dosyaAdi(rota) + QStringLiteral("_%1x%2.png").arg(boyut.width()).arg(boyut.height()));
        if (!pencere->grab().save(yol)) {
            std::fprintf(stderr, "ekran_galerisi: yazılamadı: %s\n", qPrintable(yol));
            return false;
        }
        std::printf("%s\n", qPrintable(yol));
        // The foot of the tallest scrolling page of the screen.
        QWidget *tam = nullptr;
        for (QScrollArea *k : ekran->findChildren<QScrollArea *>())
            if (k->widget() && k->isVisible() && (!tam || k->widget()->height() > tam->height()))
                tam = k->widget();
        if (tam && tam->height() > boyut.height()) {
            const int yukseklik = boyut.height() / 2;
            const QString altYol = yol.chopped(4) + QStringLiteral("_alt.png");
            if (!tam->grab(QRect(0, tam->height() - yukseklik, tam->width(), yukseklik)).save(altYol))
                return false;
            std::printf("%s\n", qPrintable(altYol));
        }
        // The kit's pager, wherever it stands.
        for (QWidget *w : ekran->findChildren<QWidget *>())
            if (w->inherits("tarvix::DpxSayfalama") && w->isVisible()) {
                const QString sayfalamaYolu = yol.chopped(4) + QStringLiteral("_sayfalama.png");
                if (w->grab().save(sayfalamaYolu))
                    std::printf("%s\n", qPrintable(sayfalamaYolu));
                break;
            }
        return true;
    }
};

} // namespace

int main(int argc, char *argv[]) {
    QString klasor;
    qint64 kullanici = 1;
    QStringList rotalar;
    bool kabukta = false;
    QList<QSize> pencereler{QSize(1100, 700), QSize(1400, 860)};
    QStringList sunucuAnahtarlari{QStringLiteral("tarvix-demo-sunucu")};
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == u"--png-klasoru" && i + 1 < argc)
            klasor = QString::fromLocal8Bit(argv[++i]);
        else if (a == u"--kabukta")
            kabukta = true;
        else if (a == u"--sunucu" && i + 1 < argc)
            sunucuAnahtarlari << QString::fromLocal8Bit(argv[++i]);
        else if (a == u"--boyut" && i + 1 < argc) {
            const QStringList wh = QString::fromLocal8Bit(argv[++i]).split(u'x');
            const QSize boyut = wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
            if (boyut.width() < 400 || boyut.height() < 300) {
                std::fprintf(stderr, "ekran_galerisi: --boyut GENİŞLİKxYÜKSEKLİK (en az 400x300)\n");
                return 2;
            }
            pencereler = {boyut};
        } else if (a == u"--kullanici" && i + 1 < argc)
            kullanici = QString::fromLocal8Bit(argv[++i]).toLongLong();
        else
            rotalar << a;
    }
    if (klasor.isEmpty() || rotalar.isEmpty()) {
        std::fprintf(stderr,
                     "kullanım: ekran_galerisi --png-klasoru DIR [--kullanici N] [--kabukta] [--boyut WxH] "
                     "[--sunucu ANAHTAR]... ROTA...\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    temayiUygula(uygulama);
    QDir().mkpath(klasor);
    demo::KomutSatiri sunucu = demo::komutSatiriniCoz(sunucuAnahtarlari);
    if (sunucu.sonuc != demo::KomutSatiri::Sonuc::Calistir) {
        std::fprintf(stderr, "ekran_galerisi: --sunucu: %s\n", qPrintable(sunucu.metin));
        return 2;
    }
    sunucu.ayarlar.gunluk = false;
    Galeri g(std::move(sunucu.ayarlar));
    if (!g.hazirla(kullanici)) {
        std::fprintf(stderr, "ekran_galerisi: demo sunucusu ya da oturum açılmadı\n");
        return 1;
    }
    bool tamam = true;
    // The wide sidebar (216 px), the top bar (56 px) and the bottom bar (48 px).
    const QSize kabuk = kabukta ? QSize(216, 56 + 48) : QSize(0, 0);
    for (const QSize pencere : std::as_const(pencereler))
        for (const QString &rota : rotalar)
            tamam = g.ciz(rota, pencere - kabuk, klasor) && tamam;
    return tamam ? 0 : 1;
}
