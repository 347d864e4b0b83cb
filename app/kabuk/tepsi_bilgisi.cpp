#include "app/kabuk/tepsi_bilgisi.h"

namespace tarvix {

bool TepsiBilgisi::dikkat() const {
    return hatirlatmaSayisi > 0 || mesajSayisi > 0;
}

} // namespace tarvix
