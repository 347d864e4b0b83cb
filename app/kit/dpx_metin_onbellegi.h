#pragma once

#include <QFont>
#include <QString>

#include <memory>

class QPainter;
class QRectF;

namespace tarvix {

// The one-line texts of one font, measured, shortened and shaped once and drawn from that each
// time after: a table paints the same cell texts on every hover, scroll and page turn, and
// shaping them anew was most of its paint. It draws exactly what QPainter::drawText(rect,
// alignment, text) draws and measures what QFontMetricsF measures. Keyed by the text itself (and
// the width it is shortened to), so a changed text is a new entry and never shows an old one; a
// font of its own per cache, so another font is another cache. Bounded twice. Its owner ends a
// round (kusakBitir) when what it shows is replaced wholesale, a table its rows: the texts used
// neither in the round that ends nor in the one before go, so a list paged through holds the page
// it shows and the two before it (a page back, or a search typed and cleared, finds its texts
// still shaped), however many pages it showed. Within a round, past kEnFazla texts (and as
// many shortened ones) the least recently used goes, so a long table scrolled through holds what
// it shows now. That bound is above the texts of one font that a table of a full window shows at
// once (its rows by the columns in that font), which would otherwise be shaped anew on every full
// repaint.
class DpxMetinOnbellegi {
public:
    static constexpr int kEnFazla = 192;

    explicit DpxMetinOnbellegi(const QFont &yazi);
    ~DpxMetinOnbellegi();
    DpxMetinOnbellegi(const DpxMetinOnbellegi &) = delete;
    DpxMetinOnbellegi &operator=(const DpxMetinOnbellegi &) = delete;

    const QFont &yazi() const { return yazi_; }
    // QFontMetricsF(yazi()).horizontalAdvance(metin).
    qreal genislik(const QString &metin);
    // QFontMetricsF(yazi()).elidedText(metin, Qt::ElideRight, genislik).
    QString kisalt(const QString &metin, qreal genislik);
    // ressam.drawText(alan, hizalama, metin) in this font and the painter's pen; alignment is
    // left, right or centred across and centred or top down.
    void ciz(QPainter &ressam, const QRectF &alan, Qt::Alignment hizalama, const QString &metin);
    // Ends the round: the texts not measured, shortened or drawn since the call before the last
    // go.
    void kusakBitir();
    // The texts held now (for the tests of its bound).
    int adet() const;

private:
    struct Ic;
    QFont yazi_;
    std::unique_ptr<Ic> ic_;
};

} // namespace tarvix
