// The yardstick of the start-up benchmarks: the smallest Qt Widgets program with one window, a
// label. Reports its first painted frame in the line zelpa_desktop_app prints with
// TARVIX_ILK_KARE, then quits ("cik", the default) or stays idle ("bildir").
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLabel>

#include <cstdio>
#include <ctime>

namespace {

// Peak resident memory in KiB, or -1 when the status file or its line is missing. A line "VmHWM:
// 51234 kB" loses its six-character label, is trimmed and split at the space, giving 51234.
long tepeBellekKib() {
    QFile durum(QStringLiteral("/proc/self/status"));
    if (!durum.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &satir : durum.readAll().split('\n'))
        if (satir.startsWith("VmHWM:"))
            return satir.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

class Olcer : public QObject {
public:
    Olcer(QElapsedTimer saat, bool kapat) : saat_(saat), kapat_(kapat) {}
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        // The filter runs before the label handles its paint event, so the report is queued and
        // runs only after control returns to the event loop, with the painting done. The flag
        // limits it to the first paint.
        if (olay->type() == QEvent::Paint && !bitti_) {
            bitti_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    timespec t{};
                    // Wall-clock time can be compared with a launch time taken by another process;
                    // saat_ counts only from the start of main.
                    clock_gettime(CLOCK_REALTIME, &t);
                    std::printf("ilk_kare ekran=asgari ms=%lld saat_ns=%lld tepe_kib=%ld\n",
                                static_cast<long long>(saat_.elapsed()),
                                static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec, tepeBellekKib());
                    // Without the flush, a piped line could stay buffered while the program idles.
                    std::fflush(stdout);
                    if (kapat_)
                        QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(nesne, olay);
    }

private:
    QElapsedTimer saat_;
    bool kapat_;
    bool bitti_ = false;
};

} // namespace

int main(int argc, char *argv[]) {
    QElapsedTimer saat;
    // Started before QApplication so that its construction is counted.
    saat.start();
    QApplication uygulama(argc, argv);
    QLabel pencere(QStringLiteral("Tarvix"));
    pencere.resize(1400, 860);
    Olcer olcer(saat, qEnvironmentVariable("TARVIX_ILK_KARE") != QLatin1String("bildir"));
    // Installed before show, so the first paint cannot be missed.
    pencere.installEventFilter(&olcer);
    pencere.show();
    return uygulama.exec();
}
