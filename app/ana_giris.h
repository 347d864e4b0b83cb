#pragma once

#include <QStringList>

namespace tarvix {

class MotorBaglami;

// The "main" entry point: sets the window up and runs the root view.
void anaGiris(MotorBaglami &baglam, const QStringList &argumanlar);

} // namespace tarvix
