// zelpa_desktop_app: owns the process, keeps one copy per user, hosts the application.
#include "runner/ana_pencere.h"
#include "runner/arguman.h"
#include "runner/tek_ornek.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QTextStream>

#include <cstdio>

namespace {

// For the start-up benchmark: with TARVIX_ILK_KAREDE_CIK set, print the time to the main
// window's first painted frame and quit.
class IlkKareOlcer : public QObject {
public:
    IlkKareOlcer(QWidget *pencere, const QElapsedTimer &saat) : saat_(saat) { pencere->installEventFilter(this); }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (olay->type() == QEvent::Paint && !bitti_) {
            bitti_ = true;
            std::fprintf(stdout, "ilk_kare_ms %lld\n", static_cast<long long>(saat_.elapsed()));
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(nesne, olay);
    }

private:
    QElapsedTimer saat_;
    bool bitti_ = false;
};

} // namespace

int main(int argc, char *argv[]) {
    QElapsedTimer saat;
    saat.start();
    using namespace tarvix;

    QApplication uygulama(argc, argv);
    // The application decides when to quit (tray); the runner ends with the main window.
    uygulama.setQuitOnLastWindowClosed(false);
    uygulama.setApplicationName(QStringLiteral("zelpa_desktop_app"));

    const QStringList argumanlar = runner::uygulamaArgumanlari(uygulama.arguments());
    const bool arkaPlan = runner::arkaPlanda(argumanlar);

    runner::TekOrnek tekOrnek;
    if (!tekOrnek.ilkKopya()) {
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

    std::unique_ptr<IlkKareOlcer> olcer;
    if (qEnvironmentVariableIsSet("TARVIX_ILK_KAREDE_CIK"))
        olcer = std::make_unique<IlkKareOlcer>(&pencere, saat);

    // When the desktop session ends Qt leaves the loop; the window's tear-down then shuts the
    // popup and both engines down in order.
    return uygulama.exec();
}
