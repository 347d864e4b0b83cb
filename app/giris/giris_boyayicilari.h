#pragma once

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QSizeF>

namespace tarvix {

// The login screen's painters below the public ones of giris_cizimleri.h. Each fills the area it
// is given; glows' radii and centres are fractions of that area unless said otherwise.

// An elliptical glow of radii rx × W and ry × H centred at (cx × W, cy × H), fading linearly
// from the colour at the centre to transparent at the fraction durak of the radius.
void elipsGradyan(QPainter &p, const QSizeF &alan, const QColor &renk, double rx, double ry, double durak,
                  double cx, double cy,
                  QPainter::CompositionMode karisim = QPainter::CompositionMode_SourceOver);
// A circular glow centred at the fraction (cx, cy) of the rectangle, reaching its farthest corner,
// transparent from the fraction durak of that radius; fills the rectangle.
void daireGradyan(QPainter &p, const QRectF &dikdortgen, const QColor &renk, double durak, double cx,
                  double cy);

void govdeZeminiCiz(QPainter &p, const QSizeF &alan);    // the deep-navy ground with two glows
void govdeParlamasiCiz(QPainter &p, const QSizeF &alan); // the sheen, in the "screen" blend mode

// A blurred light blob filling the square box: solid (at 18 %) out to the fraction
// bulanikCekirdek(r) of its radius, then fading out.
void bulanikDaireCiz(QPainter &p, const QRectF &kutu, const QColor &renk);
double bulanikCekirdek(double yaricap);

// A soft sphere filling the box, its gradient shaped by the sphere's nominal size.
void yumusakKureCiz(QPainter &p, const QRectF &kutu, const QColor &renk, double boyut);

// Faint dust on a 62 px lattice shifted up and left by kayma pixels; kayma and kayma + 62 give
// the same picture.
void parcaciklarCiz(QPainter &p, const QSizeF &alan, double kayma);

// The check mark in the square, its first ilerleme (0..1) of length drawn.
void tikCiz(QPainter &p, const QRectF &kare, double ilerleme);

// A soft shadow or glow of a rounded rectangle, rendered once per shape and cached: the
// rectangle's shape offset by (dx, dy), grown by yayilma, blurred by bulanik (as CSS box-shadow).
void golgeCiz(QPainter &p, const QRectF &kutu, double yaricap, const QColor &renk, double dx, double dy,
              double bulanik, double yayilma);
// The same shadow as a picture, not cached, for drawing off the main thread: a shape of size sekil
// (already grown by yayilma) with golgePayi(bulanik) of blur room on every side.
QImage golgeResmi(const QSizeF &sekil, double yaricap, const QColor &renk, double bulanik, double yayilma,
                  qreal dpr);
double golgePayi(double bulanik);

// The application icon ("assets/images/tarvix-icon.png") scaled once with high quality to a
// square of that side in logical pixels, for the device pixel ratio; cached.
QPixmap uygulamaIkonu(int kenar, qreal dpr);
// The same picture, not cached, for drawing off the main thread.
QImage uygulamaIkonuResmi(int kenar, qreal dpr);

// Inter at a size in logical pixels (fractional sizes allowed), weight and letter spacing.
QFont girisYazisi(double piksel, int agirlik, double harfAraligi = 0);

} // namespace tarvix
