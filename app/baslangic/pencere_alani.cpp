#include "app/baslangic/pencere_alani.h"

#include <algorithm>

namespace tarvix {

QRect pencereAlani(const QRect &kullanilabilir) {
    const QSize boyut = kPencereBoyutu.boundedTo(kullanilabilir.size()).expandedTo(kEnKucukPencere);
    // Integer centring from the corner: QRect::center rounds towards zero, a pixel off on displays
    // left of or above the primary one.
    const QPoint kose(kullanilabilir.left() + std::max(0, (kullanilabilir.width() - boyut.width()) / 2),
                      kullanilabilir.top() + std::max(0, (kullanilabilir.height() - boyut.height()) / 2));
    const QRect alan(kose, boyut);
    return alan;
}

} // namespace tarvix
