#include "app/guncelleme/guncelleme_imzasi.h"

#include <QCryptographicHash>

#ifndef TARVIX_GUNCELLEME_ANAHTARI
#error "TARVIX_GUNCELLEME_ANAHTARI is set by app/guncelleme/CMakeLists.txt"
#endif

namespace tarvix {

QByteArray sha256Onaltilik(QByteArrayView veri) {
    return QCryptographicHash::hash(veri, QCryptographicHash::Sha256).toHex().toUpper();
}

QByteArray yerlesikGuncellemeAnahtari() {
    const QByteArray onaltilik = QByteArrayLiteral(TARVIX_GUNCELLEME_ANAHTARI);
    const QByteArray ham = QByteArray::fromHex(onaltilik);
    return ham.size() == 32 ? ham : QByteArray();
}

} // namespace tarvix
