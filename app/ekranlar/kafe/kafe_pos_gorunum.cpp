/*
 * Grades how long a table or ticket has been open into a display tone.
 */
#include "app/ekranlar/kafe/kafe_pos_gorunum.h"

#include "app/ekranlar/kafe/kafe_kds_ayar.h"

namespace tarvix {

KfEsik kafePosEsik() {
    return KfEsik::dakika(30, 60, 90);
}

KfTon kafeDakikaTonu(qint64 dakika) {
    return kafePosEsik().ton(std::chrono::minutes(dakika));
}

} // namespace tarvix
