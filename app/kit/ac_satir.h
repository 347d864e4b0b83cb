#pragma once

#include <QStyledItemDelegate>

namespace tarvix {

// Draws one row of an autocomplete list. The keyboard highlight (from the model) and the mouse
// (from the view) each turn a row pale grey, independently of each other.
class AcSatir : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *ressam, const QStyleOptionViewItem &secenek, const QModelIndex &sira) const override;
    QSize sizeHint(const QStyleOptionViewItem &secenek, const QModelIndex &sira) const override;
};

} // namespace tarvix
