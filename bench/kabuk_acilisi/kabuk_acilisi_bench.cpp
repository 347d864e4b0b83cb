// From the start of the application to the main shell's first painted frame after an automatic
// session restore, and the peak memory with the shell shown.
//
// A session can only be restored from the protected store, and without a keyring service that
// store lives in memory, so a cold process never has one. The application is therefore hosted
// in this process, as the tests host it: one run signs in with "remember me", then each
// measured run starts the application again and times it until the shell has painted. Add the
// cold start to the first frame (bench/soguk_baslangic.sh) for the whole way from process start.
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/gorunen_ogeler.h"
#include "tests/destek/uygulama_baslatici.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace tarvix::test;

namespace {

// Peak resident size of this process in KiB.
long tepeBellek() {
    QFile durum(QStringLiteral("/proc/self/status"));
    if (!durum.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &satir : durum.readAll().split('\n'))
        if (satir.startsWith("VmHWM:"))
            return satir.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Paint events of the shell: the first one after it was built is its first frame.
class BoyamaSayaci : public QObject {
public:
    bool boyandi = false;
    bool eventFilter(QObject *, QEvent *olay) override {
        if (olay->type() == QEvent::Paint)
            boyandi = true;
        return false;
    }
};

bool girisYap(UygulamaBaslatici &uygulama) {
    QWidget *ekran = nullptr;
    if (!QTest::qWaitFor([&] { return (ekran = uygulama.kok()->findChild<QWidget *>(QStringLiteral("girisEkrani"))); }, 10000))
        return false;
    ekran->findChild<QLineEdit *>(QStringLiteral("eposta"))->setText(QStringLiteral("demo@tarvix.local"));
    ekran->findChild<QLineEdit *>(QStringLiteral("sifre"))->setText(QStringLiteral("Demo1234!"));
    QTest::mouseClick(ekran->findChild<QWidget *>(QStringLiteral("beniHatirla")), Qt::LeftButton);
    QTest::mouseClick(ekran->findChild<QWidget *>(QStringLiteral("girisDugmesi")), Qt::LeftButton);
    return QTest::qWaitFor([&] { return gorunenSinif(uygulama.kok(), "tarvix::AnaKabuk") != nullptr; }, 15000);
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("TARVIX_KORUMALI_DEPO", "bellek");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QApplication uygulamaNesnesi(argc, argv);
    const int tekrar = argc > 1 ? std::max(1, atoi(argv[1])) : 15;

    GeciciVeriKlasoru klasor;
    tarvix::demo::DemoSunucu sunucu;
    sunucu.gunlukAc(false);
    if (!sunucu.baslat())
        return 1;
    qputenv("TARVIX_API_URL", sunucu.apiAdresi().toString().toUtf8());

    {
        UygulamaBaslatici ilk;
        if (!ilk.baslat() || !girisYap(ilk)) {
            std::fprintf(stderr, "giriş yapılamadı\n");
            return 1;
        }
        ilk.kapat();
    }

    QList<qint64> sureler;
    for (int i = 0; i < tekrar; ++i) {
        UygulamaBaslatici uygulama;
        BoyamaSayaci sayac;
        QElapsedTimer saat;
        saat.start();
        if (!uygulama.baslat())
            return 1;
        QWidget *kabuk = nullptr;
        if (!QTest::qWaitFor([&] { return (kabuk = gorunenSinif(uygulama.kok(), "tarvix::AnaKabuk")) != nullptr; }, 15000)) {
            std::fprintf(stderr, "oturum geri yüklenmedi\n");
            return 1;
        }
        kabuk->installEventFilter(&sayac);
        kabuk->update();
        if (!QTest::qWaitFor([&] { return sayac.boyandi; }, 5000))
            return 1;
        sureler << saat.elapsed();
        kabuk->removeEventFilter(&sayac);
        uygulama.kapat();
    }
    std::sort(sureler.begin(), sureler.end());
    std::printf("oturum geri yüklenip kabuk çizilene dek: medyan %lld ms (en az %lld, en çok %lld, %d tekrar)\n",
                static_cast<long long>(sureler.at(sureler.size() / 2)), static_cast<long long>(sureler.first()),
                static_cast<long long>(sureler.last()), int(sureler.size()));
    std::printf("kabuk gösterilirken tepe bellek: %ld KiB\n", tepeBellek());
    return 0;
}
