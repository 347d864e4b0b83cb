#pragma once

// A kitchen ticket as the lines a kitchen or bar printer prints: the same for every paper width,
// the output wraps them to 32 or 48 columns.

#include "app/ekranlar/kafe/kafe_mutfak.h"
#include "app/yazdirma/fis/fis_satiri.h"

#include <QDateTime>
#include <QList>

#include <optional>

namespace tarvix {

// An order ticket (what to prepare) or a cancellation ticket (what not to prepare any more,
// framed by banners). The send time prints as hour:minute; a ticket without one prints simdi
// (the current time when none is given).
QList<KsFisSatiri> kafeMutfakFisSatirlari(const KafeMutfakFisi &fis,
                                          std::optional<QDateTime> simdi = std::nullopt);

} // namespace tarvix
