/*
 * Configures a list view passed in by the caller, leaving its model and delegate alone.
 */
#include "app/ekranlar/ortak/karo_listesi.h"

#include <QListView>

namespace tarvix {

void karoListesiKur(QListView *liste) {
    liste->setViewMode(QListView::ListMode);
    liste->setFlow(QListView::LeftToRight);
    liste->setWrapping(true);
    // Without Adjust the rows would keep their old wrapping after the view is resized.
    liste->setResizeMode(QListView::Adjust);
    liste->setMovement(QListView::Static);
    liste->setUniformItemSizes(true);
    liste->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setFrameShape(QFrame::NoFrame);
    liste->setMouseTracking(true);
}

} // namespace tarvix
