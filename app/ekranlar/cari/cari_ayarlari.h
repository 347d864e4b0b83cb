#pragma once

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

namespace tarvix {

class YerelAyar;

// The account list's settings on this computer, kept in the local settings file.

// The stored key: files written by earlier versions rely on it.
inline constexpr const char *kCariGizliKolonlar = "cari_gizli_kolonlar";

// The keys of the columns the user hid, in their stored order. A list element that is no text
// is kept in its JSON form, null included; an empty one is left out; anything but a list reads
// as none hidden.
QStringList cariGizliKolonlar(const YerelAyar &ayar);
QCoro::Task<bool> cariGizliKolonlarAyarla(YerelAyar &ayar, const QStringList &anahtarlar);

} // namespace tarvix
