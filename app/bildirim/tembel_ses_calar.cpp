#include "app/bildirim/tembel_ses_calar.h"

#include <QDebug>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace tarvix {

namespace {

using Olustur = SesCalar *(*)();

} // namespace

QString TembelSesCalar::kutuphaneYolu() {
    Dl_info bilgi{};
    if (!dladdr(reinterpret_cast<void *>(&TembelSesCalar::kutuphaneYolu), &bilgi) || !bilgi.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(bilgi.dli_fname)).absolutePath() + QStringLiteral("/ses_calar.so");
}

bool TembelSesCalar::cal(const QString &kod, const QString &dosya) {
    if (!denendi_) {
        denendi_ = true;
        // Never unloaded: the player it makes lives as long as this one.
        QLibrary kutuphane(kutuphane_);
        if (const auto olustur = reinterpret_cast<Olustur>(kutuphane.resolve("tarvix_ses_calar_olustur")))
            gercek_.reset(olustur());
        else
            qWarning().noquote() << QStringLiteral("[bildirim] ses çalıcı yüklenemedi, sesler duyulmayacak: ") +
                                        kutuphane.errorString();
    }
    return gercek_ && gercek_->cal(kod, dosya);
}

} // namespace tarvix
