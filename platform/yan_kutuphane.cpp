/*
 * Finds a library by the address of code that sits beside it, resolves one symbol from it and, in
 * the overload taking an address, logs the reason when that fails.
 */
#include "platform/yan_kutuphane.h"

#include <QDebug>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace tarvix {

QString yanKutuphaneYolu(const void *adres, const QString &dosya) {
    Dl_info bilgi{};
    if (!dladdr(adres, &bilgi) || !bilgi.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(bilgi.dli_fname)).absolutePath() + u'/' + dosya;
}

QFunctionPointer yanKutuphaneSembolu(const QString &yol, const char *sembol, QString *hata) {
    // Destroying this local QLibrary does not unload the library, so the returned pointer stays
    // valid after the function ends.
    QLibrary kutuphane(yol);
    const QFunctionPointer sonuc = kutuphane.resolve(sembol);
    if (!sonuc && hata)
        *hata = kutuphane.errorString();
    return sonuc;
}

QFunctionPointer yanKutuphaneSembolu(const void *adres, const QString &dosya, const char *sembol,
                                     const char *etiket) {
    QString hata;
    const QFunctionPointer sonuc = yanKutuphaneSembolu(yanKutuphaneYolu(adres, dosya), sembol, &hata);
    if (!sonuc)
        qWarning().noquote() << QStringLiteral("[%1] kütüphane yüklenemedi:").arg(QLatin1String(etiket))
                             << hata;
    return sonuc;
}

} // namespace tarvix
