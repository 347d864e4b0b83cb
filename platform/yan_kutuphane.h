#pragma once

#include <QString>
#include <QtGlobal>

namespace tarvix {

// Libraries the program loads on first use instead of at start-up (the sound player, the
// printer system, the update archive reader) sit beside the shared object that uses them, so
// that whatever they pull in is loaded only by the feature that needs it.

// The file dosya in the folder of the shared object (or program) that holds the code at adres.
QString yanKutuphaneYolu(const void *adres, const QString &dosya);

// The symbol of the library at yol, loading it the first time; the library is never unloaded,
// since what it makes may live as long as the program. nullptr and the reason in *hata when the
// library or the symbol cannot be had.
QFunctionPointer yanKutuphaneSembolu(const QString &yol, const char *sembol, QString *hata);

// The symbol of the library dosya beside the code at adres (one of the caller's own functions),
// as above; when it cannot be had, nullptr and a warning with the reason, under "[etiket]".
QFunctionPointer yanKutuphaneSembolu(const void *adres, const QString &dosya, const char *sembol,
                                     const char *etiket);

} // namespace tarvix
