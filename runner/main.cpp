// zelpa_desktop_app: owns the process, keeps one copy per user, hosts the application.
#include "runner/ana_pencere.h"
#include "runner/arguman.h"
#include "runner/ilk_kare_olcer.h"
#include "runner/tek_ornek.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>

int main(int argc, char *argv[]) {
    QElapsedTimer saat;
    saat.start();
    using namespace tarvix;

    // The font configuration loads on a worker from the start, beside the application's set-up;
    // the font database, picture formats and the session bus follow on workers once the
    // application exists, while the window and the application library set up.
    Motor::yaziTipleriniBaslat();
    QApplication uygulama(argc, argv);
    Motor::onHazirlikBaslat();
    // The application decides when to quit (tray); the runner ends with the main window.
    uygulama.setQuitOnLastWindowClosed(false);
    uygulama.setApplicationName(QStringLiteral("zelpa_desktop_app"));

    const QStringList argumanlar = runner::uygulamaArgumanlari(uygulama.arguments());
    const bool arkaPlan = runner::arkaPlanda(argumanlar);

    runner::TekOrnek tekOrnek;
    // A version started by the update waits for the one that installed it, which ends 600 ms
    // after the start, instead of asking it to show its window.
    const bool guncellemeden = argumanlar.contains(QLatin1String(runner::kGuncellemeBayragi));
    if (!tekOrnek.ilkKopya(guncellemeden ? runner::kGuncellemeBeklemesiMs : 0)) {
        // A start in the background (autostart) leaves the running copy alone.
        if (!arkaPlan)
            tekOrnek.gosterIste();
        return 0;
    }

    Motor::Ayarlar ayarlar;
    ayarlar.veriKlasoru = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data"));
    ayarlar.girisNoktasi = QStringLiteral("main");
    ayarlar.argumanlar = argumanlar;

    runner::AnaPencere pencere(ayarlar, arkaPlan);
    QString hata;
    if (!pencere.ac(QStringLiteral("zelpa_desktop_app"), QPoint(10, 10), QSize(1280, 720), &hata)) {
        qWarning().noquote() << "[runner] uygulama başlatılamadı:" << hata;
        return 1;
    }
    QObject::connect(&tekOrnek, &runner::TekOrnek::gosterIstendi, &pencere, &runner::AnaPencere::goster);
    QObject::connect(&pencere, &runner::AnaPencere::yokEdildi, &uygulama, &QCoreApplication::quit);

    runner::IlkKareOlcer::ortamdan(saat, &uygulama);

    // When the desktop session ends Qt leaves the loop; the window's tear-down then shuts the
    // popup and both engines down in order.
    return uygulama.exec();
}
