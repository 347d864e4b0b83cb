/*
 * Steps the counter first, so slots reading it get the new value.
 */
#include "app/ekranlar/ortak/tazeleme_sayaci.h"

namespace tarvix {

void TazelemeSayaci::artir() {
    ++deger_;
    Q_EMIT degisti(deger_);
}

} // namespace tarvix
