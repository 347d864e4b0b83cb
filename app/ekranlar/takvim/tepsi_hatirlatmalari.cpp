/*
 * Stores the new reminder state before emitting degisti, so directly connected listeners already
 * read it.
 */
#include "app/ekranlar/takvim/tepsi_hatirlatmalari.h"

namespace tarvix {

void TepsiHatirlatmalari::ayarla(Durum durum) {
    if (durum == durum_)
        return;
    durum_ = std::move(durum);
    Q_EMIT degisti();
}

} // namespace tarvix
