#pragma once

// How the calendar's views draw their small pieces into one painter: an event chip, the holiday
// badge and an event's tooltip text. The month grid, the time grid's all-day band and the day list
// paint these instead of holding a widget per chip.

#include "app/ekranlar/takvim/ortak/tk_dagitim.h"

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace tarvix {

inline constexpr int kTkCipYuksekligi = 20;
inline constexpr int kTkCipAraligi = 2; // the top margin of every chip

// a with b over it at the given opacity, as opaque as a.
QColor tkKaristir(QRgb a, QRgb b, qreal opaklik);

// The title, or "(Başlıksız)".
QString tkBaslikMetni(const TkEtkinlik &e);
// Two or three lines: the title, "date · time", and the location when there is one. Plain text.
QString tkEtkinlikIpucu(const TkEtkinlik &e);
// A chip of the rectangle's height: the accent bar, the start time (when asked and timed) and the
// title cut with an ellipsis, struck through when cancelled.
void tkCipCiz(QPainter &p, const QRectF &alan, const TkEtkinlik &e, const TkOzelRenkler &ozel,
              bool saatGoster, bool uzerinde);

// Loads the font engines the chips and the holiday badge draw with. A face's first use costs
// milliseconds of matching and loading (about 8 ms for the chips' at -O2), which would otherwise
// fall on the first frame that paints a busy month; a view calls this in a turn of its own
// before its events come. Once loaded, a call is a cache look-up.
void tkCipYazilariniYukle();

// The badge's text ("Cumhuriyet Bayramı +1"), its tooltip (one "title (type)" line each) and its
// fill (the first holiday's colour).
QString tkTatilRozetiMetni(const QList<TkTatil> &tatiller);
QString tkTatilRozetiIpucu(const QList<TkTatil> &tatiller);
void tkTatilRozetiCiz(QPainter &p, const QRectF &alan, const QList<TkTatil> &tatiller,
                      const TkOzelRenkler &ozel);
inline constexpr int kTkRozetYuksekligi = 18;

// A tooltip that shows its text as it stands, never as markup.
void tkDuzIpucuGoster(const QPoint &genel, const QString &metin, QWidget *w);

} // namespace tarvix
