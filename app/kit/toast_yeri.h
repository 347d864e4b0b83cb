#pragma once

#include <QList>
#include <QRect>

class QWidget;

namespace tarvix {

// What the toasts must leave free in kok (a window, or the dialog in front of it), in pencere's
// coordinates: every enabled button on view (QAbstractButton) and the columns of the kit's tables
// that draw buttons in their rows (the row actions' column, a captioned "İşlem" column), each
// clipped to what its ancestors show.
QList<QRect> toastTiklanirAlanlar(QWidget *kok, QWidget *pencere);

// Where a block of boyut stands inside alan: its usual place is the lower right corner; when that
// covers one of engeller, the free place nearest to that corner whose edges stand ara from the
// obstacles it clears (above the row of buttons first, then beside them); when no place is free,
// the one that covers least, the corner on a tie. The answer is the block's rectangle.
QRect toastYeriBul(const QRect &alan, const QSize &boyut, const QList<QRect> &engeller, int ara);

} // namespace tarvix
