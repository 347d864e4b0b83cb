#pragma once

class QWidget;

namespace tarvix {

// The kit's input controls (the line and number fields, the pickers, the chips, the switches,
// the check boxes, the search fields, the calendar, the picture field) say so by a mark they set
// in their constructors. What holds input while a write's outcome is open finds them by it,
// whatever their focus policy or the cursor they show just now: a drawn control that takes a
// click without the focus (the chips) or shows the hand only under the pointer is held all the
// same.
inline constexpr const char *kDpxGirdiTuru = "dpxGirdiTuru";

void dpxGirdiTuruIsaretle(QWidget *kontrol);
bool dpxGirdiTuruMu(const QWidget *w);

} // namespace tarvix
