#pragma once

#include "app/kit/ikon_yazi_tipi.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace tarvix {

// The common card of the small screens: white, rounded, a light border, clipping its content;
// with a title, a header row (icon, bold title taking the free width, the action elements) over
// the body, which is stretched to the card's width.
class AzKart : public QWidget {
    Q_OBJECT
public:
    // An empty title means no header row. The card takes ownership of the body and the actions.
    AzKart(QWidget *govde, const QString &baslik = {}, Ikon simge = {}, const QList<QWidget *> &eylemler = {},
           QWidget *ust = nullptr);

    QWidget *govde() const { return govde_; }
    QWidget *baslikSatiri() const { return baslikSatiri_; } // null without a title

    static constexpr int kKose = 12;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QPointer<QWidget> govde_;
    QWidget *baslikSatiri_ = nullptr;
};

} // namespace tarvix
