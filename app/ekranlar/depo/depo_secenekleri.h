#pragma once

#include "app/ekranlar/depo/depo_hareketi.h"
#include "app/kit/dpx_secici.h"

#include <QList>

namespace tarvix {

// The warehouses as a picker's choices, in their order.
QList<DpxSecenek<qint64>> depoSecenekleri(const QList<IdAd> &depolar);

} // namespace tarvix
