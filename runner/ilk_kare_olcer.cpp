#include "runner/ilk_kare_olcer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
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
    if (bitti_ || olay->type() != QEvent::Paint || !nesne->isWidgetType())
        return QObject::eventFilter(nesne, olay);
    // A screen covered by opaque layers gets no paint of its own: any widget of it counts.
    QString ekran;
    for (const QWidget *w = static_cast<QWidget *>(nesne); w && ekran.isEmpty(); w = w->parentWidget())
        if (ekranlar().contains(w->objectName()))
            ekran = w->objectName();
    if (!ekran.isEmpty()) {
        bitti_ = true;
        // The rest of the window paints in the same pass, which ends with the flush: a queued
        // call runs once the whole frame is out.
        QMetaObject::invokeMethod(
            this, [this, ekran] { raporla(ekran); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(nesne, olay);
}

void IlkKareOlcer::raporla(const QString &ekran) {
    QCoreApplication::instance()->removeEventFilter(this);
    std::printf("ilk_kare ekran=%s ms=%lld saat_ns=%lld tepe_kib=%ld\n", qPrintable(ekran),
                static_cast<long long>(saat_.elapsed()), duvarSaatiNs(), tepeBellekKib());
    std::fflush(stdout);
    if (kapat_)
        QCoreApplication::quit();
}

} // namespace tarvix::runner
