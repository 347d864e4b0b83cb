#pragma once

#include "app/core/tema.h"

// The drawing primitives of the label renderer: units, the text paragraph and the pixel-exact
// frame. Labels go to thermal printers, so bars and frames are whole pixels without
// anti-aliasing; only text and rounded shapes are smoothed.

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

class QFont;
class QImage;
class QPainter;
class QTextLayout;

namespace tarvix {

// round(mm / 25.4 × dpi), halves away from zero.
int mmPiksel(double dpi, double mm);

// Lengths at a printer's resolution, in device pixels.
struct EtiketOlcegi {
    double dpi;
    double mm(double x) const { return x * dpi / 25.4; }
    double pt(double x) const { return x * dpi / 72.0; }
    double em() const { return dpi * 16.0 / 96.0; }
    // A line of `nokta` points in whole pixels: 2 px at 203 dpi for 1 and 1.2 pt, 3 at 300.
    int kenar(double nokta) const;
};

// A laid-out paragraph of one text: left to right, wrapped at its width, at most a number of
// lines (the rest is dropped without an ellipsis). "Arial" with its usual fallbacks; on this
// system Liberation Sans, which has Arial's metrics.
class Paragraf {
public:
    Paragraf(Paragraf &&) noexcept;
    Paragraf &operator=(Paragraf &&) noexcept;
    ~Paragraf();

    double yukseklik() const { return yukseklik_; }
    // The widest laid-out line, trailing blanks left out.
    double enUzunSatir() const { return enUzunSatir_; }
    // From the top to the first line's baseline.
    double taban() const { return taban_; }
    int satirSayisi() const;

    void ciz(QPainter &ressam, QPointF solUst) const;

private:
    friend Paragraf paragraf(const QString &, int, Qt::Alignment, double, double, std::optional<int>, double,
                             QColor, std::optional<double>);
    Paragraf();

    std::unique_ptr<QTextLayout> duzen_;
    double yukseklik_ = 0;
    double enUzunSatir_ = 0;
    double taban_ = 0;
};

// agirlik: CSS weight (600, 700, 800); boyut: the font size in pixels; harfAraligi in pixels;
// satirYuk: line height as a factor of the size, the extra leading shared above and below each
// line (none: the font's own). Laid out at max(genislik, 1) px.
Paragraf paragraf(const QString &metin, int agirlik, Qt::Alignment hiza, double boyut, double genislik,
                  std::optional<int> enFazlaSatir = std::nullopt, double harfAraligi = 0,
                  QColor renk = QColor(Tema::Palet::siyah), std::optional<double> satirYuk = std::nullopt);

// The labels' typeface at a size in pixels (for a 96 dpi device) and a CSS weight.
QFont etiketYaziTipi(int agirlik, double boyut, double harfAraligi = 0);

// A frame of thickness t inside the rectangle, its edges rounded to whole pixels.
void cerceve(QPainter &ressam, const QRectF &dikdortgen, const QColor &renk, int t);

// A white canvas of w × h for label drawing, whose text metrics do not depend on the screen.
QImage etiketTuvali(int w, int h);

} // namespace tarvix
