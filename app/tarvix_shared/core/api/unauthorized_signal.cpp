/*
 * Raises the counter before emitting, so a slot calling deger() sees the new value.
 */
#include "app/tarvix_shared/core/api/unauthorized_signal.h"

namespace tarvix {

int UnauthorizedSignal::bump() {
    const int eski = deger_++;
    Q_EMIT degisti(eski, deger_);
    return eski;
}

} // namespace tarvix
