#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>

#include <optional>

namespace tarvix {

// The saved logo's last picture by its full address, so that a company form opened again shows
// it in its first frame instead of a blank box and a second frame. It is only a first guess: the
// card reads the address on every opening all the same and puts here what came, so a logo
// replaced under the same address shows the new picture as soon as it arrives, and one that can
// no longer be read is dropped. A few addresses at most; the program's own memory only.
struct FirmaLogoResmi {
    QByteArray bayt;  // as the server sent it
    QPixmap onizleme; // scaled for the preview; null when the bytes are no picture
};

namespace firma_logo_onbellegi {

std::optional<FirmaLogoResmi> bul(const QString &adres);
void koy(const QString &adres, FirmaLogoResmi resim);
void sil(const QString &adres);
// Everything goes (tests start clean).
void bosalt();

} // namespace firma_logo_onbellegi

} // namespace tarvix
