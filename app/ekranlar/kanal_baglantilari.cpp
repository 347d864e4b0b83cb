/*
 * Lookups here tell an unlisted key (no value) from one listed as false, and degisti fires only
 * when a replacement table differs.
 */
#include "app/ekranlar/kanal_baglantilari.h"

namespace tarvix {

std::optional<bool> KanalBaglantilari::bagli(const QString &menuAnahtari) const {
    const auto it = bagli_.constFind(menuAnahtari);
    if (it == bagli_.cend())
        return std::nullopt;
    return *it;
}

void KanalBaglantilari::ayarla(QHash<QString, bool> bagli) {
    if (bagli == bagli_)
        return;
    bagli_ = std::move(bagli);
    Q_EMIT degisti();
}

} // namespace tarvix
