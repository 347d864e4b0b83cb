#pragma once

// The header row of a quote panel or window: its icon in a colour, then its title taking the room
// left; the owner adds its buttons after them.

#include "app/kit/ikon.h"

#include <QFont>
#include <QMargins>
#include <QRgb>
#include <QString>

class QHBoxLayout;
class QLabel;
class QWidget;

namespace tarvix {

struct TklBaslikSatiri {
    QWidget *satir;
    QHBoxLayout *dizi;
    QLabel *baslik;
};

TklBaslikSatiri tklBaslikSatiri(QWidget *ust, Ikon simge, qreal simgeBoyu, QRgb renk, const QString &baslik,
                                const QFont &yazi, const QMargins &kenar, int aralik);

} // namespace tarvix
