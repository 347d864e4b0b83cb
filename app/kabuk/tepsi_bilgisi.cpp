/*
 * Tells whether a snapshot needs attention and whether a share is worth showing; dikkat alone is
 * enough for both.
 */
#include "app/kabuk/tepsi_bilgisi.h"

#include <algorithm>

namespace tarvix {

bool TepsiBilgisi::dikkat() const {
    return std::any_of(katkilar.cbegin(), katkilar.cend(), [](const TepsiKatkisi &k) { return k.dikkat; });
}

bool tepsideGorunur(const TepsiKatkisi &katki) {
    return !katki.bekleyenler.isEmpty() || !katki.durumlar.isEmpty() || !katki.ogeler.isEmpty() ||
           katki.dikkat;
}

} // namespace tarvix
