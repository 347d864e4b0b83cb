#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace tarvix {

// SHA-256 of the bytes as 64 upper-case hexadecimal digits.
QByteArray sha256Onaltilik(QByteArrayView veri);

// The public key updates are signed for, from the build setting TARVIX_GUNCELLEME_ANAHTARI (64
// hexadecimal digits of the raw Ed25519 key); empty when the build has none, and then nothing
// is ever installed.
QByteArray yerlesikGuncellemeAnahtari();

} // namespace tarvix
