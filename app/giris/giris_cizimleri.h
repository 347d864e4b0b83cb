#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <span>

class QPainter;
class QPixmap;
class QRectF;

namespace tarvix {

// The faint 40 px grid of the brand panel and the login column, filling an area of that size.
struct IzgaraBoyayici {
    static constexpr double kAralik = 40;
    // sinir: the part to draw (a repaint's area); all of it when invalid.
    static void ciz(QPainter &p, const QSizeF &alan, const QRectF &sinir = QRectF());
    // The same grid over the whole area without the program's picture cache: for painting on a
    // thread other than the main one.
    static void resimdenCiz(QPainter &p, const QSizeF &alan, qreal dpr);
};

// The brand panel's three constant glows, filling an area of that size.
void panelIsiklariCiz(QPainter &p, const QSizeF &alan);

// Piecewise-linear interpolation over (position, value) keyframes in rising position.
double parcali(std::span<const QPointF> kareler, double x);

// Scale and opacity of the two halves of the login screen for the transition value t (0..1
// over 1550 ms): they recede during the first 720 ms and then hold.
struct CikisDegeri {
    double olcek = 1;
    double opaklik = 1;
};
CikisDegeri authCikis(double t);  // the login column
CikisDegeri markaCikis(double t); // the brand panel

// The product name as the word marks show it: a white (or pale) part and a light-blue last part.
struct KelimeIsareti {
    QString ilk;
    QString son;
};
KelimeIsareti kelimeIsareti();

// The transition scene's halo, filling an area of that size.
void perdeHalesiCiz(QPainter &p, const QSizeF &alan);

// The transition scene's centred content (icon tile, word mark, loading track, check mark and
// the two lines), drawn with its centre at merkez. dongu is the loading streak's phase (none in
// the first 500 ms), tik the check mark's progress.
void sahneCiz(QPainter &p, const QPointF &merkez, std::optional<double> dongu, double tik,
              const QString &ilkSatir, const QString &ikinciSatir);
// The size of that content, for placing and blurring it.
QSizeF sahneBoyutu(const QString &ilkSatir, const QString &ikinciSatir);

// The login's drawn pictures (the cards' shadows, the grid's cell, the dust's dot, the program's
// icon) go into Qt's pixmap cache through girisResmiKoy, each drawn once for its size. They serve
// only the login screen and its transition: girisResimleriniBirak, when the screen goes, takes
// them out again, or they would stay in the cache for the shell's whole session (0.6 MB at
// 1400 × 860).
void girisResmiKoy(const QString &anahtar, const QPixmap &resim);
void girisResimleriniBirak();

} // namespace tarvix
