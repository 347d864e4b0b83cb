#pragma once

class QWidget;

namespace tarvix {

// Wraps a badge so that in a narrow place it is drawn scaled down, whole, to the width left, and
// never grows past its own size: the QR panel's mode and waiting-time badges, which would
// otherwise take the room of the title beside them. The badge belongs to the wrapper and is only
// drawn (it takes no clicks); its object name and properties stay readable on it.
QWidget *kafeQrSigdir(QWidget *rozet);

} // namespace tarvix
