#pragma once

class QProgressBar;
class QWidget;

namespace tarvix {

// The thin line of a read in progress over what is already shown: a progress bar that only runs
// (no range, no text), yukseklik pixels high.
QProgressBar *dpxMesgulCizgisi(int yukseklik, QWidget *ust = nullptr);

} // namespace tarvix
