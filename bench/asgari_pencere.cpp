// Minimal Qt Widgets program: one window with a label; prints the time to its first painted
// frame and quits, as zelpa_desktop_app does with TARVIX_ILK_KAREDE_CIK.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>

#include <cstdio>

namespace {
class Olcer : public QObject {
public:
    explicit Olcer(QElapsedTimer saat) : saat_(saat) {}
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (olay->type() == QEvent::Paint && !bitti_) {
            bitti_ = true;
            std::printf("ilk_kare_ms %lld\n", static_cast<long long>(saat_.elapsed()));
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
    QApplication uygulama(argc, argv);
    QLabel pencere(QStringLiteral("Tarvix"));
    pencere.resize(1400, 860);
    Olcer olcer(saat);
    pencere.installEventFilter(&olcer);
    pencere.show();
    return uygulama.exec();
}
