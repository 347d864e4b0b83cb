#pragma once

#include "app/kit/ikon.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <utility>

class QPainter;

#include <functional>

namespace tarvix {

class DpxMetinOnbellegi;

// A small rounded badge: a short text, optionally behind an icon, in one colour on a pale fill.
// Its look is also drawn inside table cells, hence the static measuring and drawing.
class DpxPill : public QWidget {
    Q_OBJECT
public:
    struct Veri {
        QString metin{};
        QColor arka{};
        QColor yazi{};
        Ikon ikon{}; // empty: no icon
    };

    explicit DpxPill(Veri veri, QWidget *ust = nullptr);
    DpxPill(const QString &metin, const QColor &arka, const QColor &yazi, Ikon ikon = {},
            QWidget *ust = nullptr);

    const Veri &veri() const { return veri_; }
    void veriAyarla(Veri veri);

    // (background, text) of a stock-movement tone key; any key not listed, "muted" and the
    // empty key among them, gives the grey pair.
    static std::pair<QColor, QColor> pillRenkleri(const QString &ton);
    // Label, colours and icon of a stock-movement type; keys are matched exactly, and a type
    // not listed shows its own text in grey.
    static Veri hareketTipi(const QString &tip);

    static QSizeF boyut(const Veri &veri);
    static qreal yukseklik(); // the same for every pill
    // Draws the badge with its top-left corner at konum.
    static void ciz(QPainter &ressam, const QPointF &konum, const Veri &veri);
    // The same two from caches of shaped texts, for a table that draws many: yazi in the pill's
    // font (yaziTipi()), ikonlar in the icon font of the pill's icon style at its icon size
    // (ikonYaziTipi(stil, kIkonBoyu)) for that style.
    struct Onbellek {
        DpxMetinOnbellegi &yazi;
        std::function<DpxMetinOnbellegi &(IkonStili)> ikonlar;
    };
    static QSizeF boyut(const Veri &veri, DpxMetinOnbellegi &yazi);
    static void ciz(QPainter &ressam, const QPointF &konum, const Veri &veri, const Onbellek &onbellek);
    static const QFont &yaziTipi();
    static constexpr qreal kIkonBoyu = 9;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    Veri veri_;
};

} // namespace tarvix
