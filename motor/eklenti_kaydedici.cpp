/*
 * Finds plug-ins by name through weak pointers, so a destroyed one yields null.
 */
#include "motor/eklenti_kaydedici.h"

namespace tarvix {

void EklentiKaydedici::kaydet(const QString &ad, QObject *eklenti) {
    eklentiler_.insert(ad, eklenti);
}

QObject *EklentiKaydedici::bul(const QString &ad) const {
    return eklentiler_.value(ad).data();
}

} // namespace tarvix
