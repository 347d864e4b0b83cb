#pragma once

// The report page's drawn pieces: the bar on a grey track, the twelve-month trend and the grid
// that puts cards in as many equal columns as fit.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QColor>
#include <QList>
#include <QWidget>

class QGridLayout;

namespace tarvix {

// A light grey track of the given height with 6 px corners; the coloured part covers the fraction
// of its width (held within 0..1).
class TklRaporCubugu : public QWidget {
    Q_OBJECT
public:
    TklRaporCubugu(double oran, QColor renk, int yukseklik, QWidget *ust = nullptr);
    double oran() const { return oran_; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    double oran_;
    QColor renk_;
};

// The months as columns in a 200 px area: the count over the bar (empty below 1), the bar
// (70 % of the column, its height from tklTrendYuksekligi, the month and count as its tooltip),
// the month's short name under it.
class TklTrendAlani : public QWidget {
    Q_OBJECT
public:
    struct Ay {
        QString ay;
        qint64 adet = 0;
    };
    explicit TklTrendAlani(QList<Ay> aylar, QWidget *ust = nullptr);
    const QList<Ay> &aylar() const { return aylar_; }
    // The bar of month i in the widget's coordinates.
    QRectF cubukAlani(int i) const;

protected:
    void paintEvent(QPaintEvent *olay) override;
    bool event(QEvent *olay) override;

private:
    QList<Ay> aylar_;
    qint64 olcek_ = 1;
};

// Cells in rows of as many equal columns as fit at enAz wide each (at most enCok), 14 px apart; a
// short last row keeps its empty places.
class TklRaporIzgara : public QWidget {
    Q_OBJECT
public:
    TklRaporIzgara(int enAz, int enCok, QList<QWidget *> hucreler, QWidget *ust = nullptr);
    int sutunSayisi() const { return sutun_; }

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void diz(int sutun);

    int enAz_;
    int enCok_;
    QList<QWidget *> hucreler_;
    QGridLayout *izgara_;
    int sutun_ = 0;
};

} // namespace tarvix
