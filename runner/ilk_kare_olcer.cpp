#include "runner/ilk_kare_olcer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace tarvix::runner {

namespace {

long tepeBellekKib() {
    QFile durum(QStringLiteral("/proc/self/status"));
    if (!durum.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &satir : durum.readAll().split('\n'))
        if (satir.startsWith("VmHWM:"))
            return satir.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

long long duvarSaatiNs() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

} // namespace

IlkKareOlcer *IlkKareOlcer::ortamdan(const QElapsedTimer &saat, QObject *ust) {
    const QString istek = qEnvironmentVariable("TARVIX_ILK_KARE");
    if (istek != u"cik" && istek != u"bildir")
        return nullptr;
    return new IlkKareOlcer(saat, istek == u"cik", ust);
}

IlkKareOlcer::IlkKareOlcer(const QElapsedTimer &saat, bool kapat, QObject *ust)
    : QObject(ust), saat_(saat), kapat_(kapat) {
    QCoreApplication::instance()->installEventFilter(this);
}

const QStringList &IlkKareOlcer::ekranlar() {
    static const QStringList adlar{QStringLiteral("girisEkrani"), QStringLiteral("AnaKabuk"),
                                   QStringLiteral("KasaSatisEkrani")};
    return adlar;
}

bool IlkKareOlcer::eventFilter(QObject *nesne, QEvent *olay) {
    if (olay->type() != QEvent::Paint || !nesne->isWidgetType())
        return QObject::eventFilter(nesne, olay);
    const auto *w = static_cast<QWidget *>(nesne);
    // A screen covered by opaque layers gets no paint of its own: any widget of it counts.
    QString ekran;
    for (const QWidget *u = w; u && ekran.isEmpty(); u = u->parentWidget())
        if (ekranlar().contains(u->objectName()))
            ekran = u->objectName();
    if (ekran.isEmpty())
        return QObject::eventFilter(nesne, olay);
    if (!bitti_) {
        bitti_ = true;
        yazmaBekleniyor_ = ekran == u"girisEkrani";
        // The rest of the window paints in the same pass, which ends with the flush: a queued
        // call runs once the whole frame is out.
        QMetaObject::invokeMethod(
            this, [this, ekran] { raporla("ilk_kare", ekran); }, Qt::QueuedConnection);
        if (yazmaBekleniyor_)
            QTimer::singleShot(kYazmaBeklemesiMs, this, [this] {
                if (yazmaBitti_)
                    return;
                yazmaBekleniyor_ = false;
                bitir();
            });
    }
    // Keys go to the window's focus widget: typing works from the frame in which that is an
    // editable field of the screen, whether or not its entrance has made it visible yet.
    QWidget *odak = w->window()->focusWidget();
    const auto *alan = qobject_cast<const QLineEdit *>(odak);
    if (yazmaBekleniyor_ && !yazmaBitti_ && alan && alan->isVisible() && alan->isEnabled() &&
        !alan->isReadOnly()) {
        yazmaBitti_ = true;
        QMetaObject::invokeMethod(
            this, [this, ekran] { raporla("ilk_yazma", ekran); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(nesne, olay);
}

void IlkKareOlcer::raporla(const char *satir, const QString &ekran) {
    std::printf("%s ekran=%s ms=%lld saat_ns=%lld tepe_kib=%ld\n", satir, qPrintable(ekran),
                static_cast<long long>(saat_.elapsed()), duvarSaatiNs(), tepeBellekKib());
    std::fflush(stdout);
    ++yazilan_;
    bitir();
}

void IlkKareOlcer::bitir() {
    // Both lines are out, or the first frame's alone when no field is awaited.
    if (yazilan_ < ((yazmaBekleniyor_ || yazmaBitti_) ? 2 : 1))
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    if (kapat_)
        QCoreApplication::quit();
}

} // namespace tarvix::runner
