#include "app/kabuk/tepsi_bilgisi.h"

#include <algorithm>

namespace tarvix {

qint64 TepsiBilgisi::pySoru() const {
    return std::count_if(pyBildirimleri.cbegin(), pyBildirimleri.cend(),
                         [](const PyBildirim &b) { return b.tur == PyBildirim::kSoru; });
}

qint64 TepsiBilgisi::pySiparis() const {
    return pyBildirimleri.size() - pySoru();
}

bool TepsiBilgisi::dikkat() const {
    return hatirlatmaSayisi > 0 || mesajSayisi > 0 || rozetHatali ||
           (siparisVar && !pyBildirimleri.isEmpty());
}

} // namespace tarvix
