/*
 * Sets the flag before signalling, so slots already see the cancellation.
 */
#include "app/tarvix_shared/core/api/http_iptal.h"

namespace tarvix {

void HttpIptal::iptalEt() {
    if (iptal_)
        return;
    iptal_ = true;
    Q_EMIT iptalOldu();
}

} // namespace tarvix
