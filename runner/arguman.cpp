/*
 * Drops the program path from the arguments and searches the remaining ones, joined by spaces, for
 * the background flag.
 */
#include "runner/arguman.h"

namespace tarvix::runner {

QStringList uygulamaArgumanlari(const QStringList &tumArgumanlar) {
    return tumArgumanlar.mid(1);
}

bool arkaPlanda(const QStringList &uygulamaArgumanlari) {
    return uygulamaArgumanlari.join(QLatin1Char(' ')).contains(QLatin1String(kArkaPlanBayragi));
}

} // namespace tarvix::runner
