#pragma once

// The painted grid both order views stand on: a frozen left part, a middle that scrolls sideways
// and an optional right part pinned to the visible right edge, all in one viewport so the rows
// can never drift apart. Rows have their own heights (a running sum finds the visible ones), only
// visible rows are drawn, and cells are the kit's drawn cells (DpxHucreCizici), never a widget per
// cell: tens of thousands of loaded rows scroll within a frame.

#include "app/kit/dpx_hucre.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QList>
#include <QString>

#include <functional>

namespace tarvix {

class DpxHucreCizici;

struct PzmIzgaraSutunu {
    QString baslik{};
    int genislik = 0;
    bool sag = false; // right-aligned
};

class PzmSipIzgara : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kBaslik = 38;
    static constexpr int kSonaYakin = 276; // the near-end distance that asks for the next page

    explicit PzmSipIzgara(QWidget *ust = nullptr);
    ~PzmSipIzgara() override;

    // Row heights (the load-more spinner row included by the caller) and the layout.
    void duzenAyarla(QList<int> yukseklikler, int solGenislik, QList<PzmIzgaraSutunu> sutunlar,
                     int sagGenislik, bool sonSutunUzar);
    int satirSayisi() const { return int(yukseklikler_.size()); }
    int satirUstu(int satir) const { return ust_.value(satir); }
    int satirYuksekligi(int satir) const { return yukseklikler_.value(satir); }
    // The row at a viewport y; -1 for the header or below the rows.
    int satirBul(int y) const;
    // The width of the middle part and of each middle column as drawn (the last may stretch).
    int ortaGenislik() const;
    QList<int> sutunGenislikleri() const;
    // The x of the pinned right part in the viewport (its left edge).
    int sagX() const;
    int uzerindeki() const { return uzerindeki_; }
    // Scrolls just enough to show the row.
    void gorunurYap(int satir);
    const DpxHucreCizici &cizici() const { return *cizici_; }
    // Draws a cell centred vertically in its area.
    void hucreCiz(QPainter &p, const DpxHucre &h, const QRectF &alan, bool sag) const;

    std::function<void()> sonaYaklasti{};
    // The room above and below a middle cell's content (the web list's cards want more).
    void ortaIcBoslukAyarla(int yatay, int dikey) {
        ortaYatay_ = yatay;
        ortaIcBosluk_ = dikey;
    }

protected:
    // What a view draws.
    virtual void solCiz(QPainter &p, int satir, const QRectF &alan) = 0;
    virtual DpxHucre ortaHucre(int satir, int sutun) const = 0;
    virtual void sagCiz(QPainter &p, int satir, const QRectF &alan);
    // Behind a middle cell, before it is drawn (the web list's cards).
    virtual void ortaKartCiz(QPainter &, int, int, const QRectF &) {}
    virtual void basligiCiz(QPainter &p, const QRectF &sol);
    virtual QColor zemin(int satir) const;
    // A click in a row, with the part it fell in: 0 left, 1 middle, 2 right; x and y in the row.
    virtual void tiklandi(int satir, int bolge, const QPointF &yer) = 0;
    virtual void basligaTiklandi(const QPointF &) {}
    // A tooltip of a drawn piece, or empty.
    virtual QString ipucu(int satir, int bolge, const QPointF &yer) const;

    void paintEvent(QPaintEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void mouseMoveEvent(QMouseEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    bool viewportEvent(QEvent *olay) override;

    // The area of a middle cell in the viewport.
    QRectF ortaAlan(int satir, int sutun) const;
    QRectF sagAlan(int satir) const;
    QRectF solAlan(int satir) const;
    const QList<PzmIzgaraSutunu> &sutunlar() const { return sutunlar_; }
    int solGenislik() const { return solGenislik_; }

private:
    void aralikGuncelle();
    void sonaBak();

    DpxHucreCizici *cizici_;
    QList<int> yukseklikler_, ust_;
    int toplam_ = 0;
    int solGenislik_ = 0, sagGenislik_ = 0;
    QList<PzmIzgaraSutunu> sutunlar_;
    bool sonUzar_ = false;
    int uzerindeki_ = -1;
    int ortaYatay_ = 0, ortaIcBosluk_ = 2;
};

// A check box drawn in a cell (shared by both views).
void pzmKutuCiz(QPainter &p, const QRectF &hucre, Qt::CheckState durum);

// A text piece of a cell as both views draw it: the colour, weight and size where given (else the
// cell's), and the tooltip the piece shows under the pointer.
DpxParca pzmIzgaraMetni(const QString &m, QColor renk = {}, int agirlik = 0, qreal boyut = 0,
                        QString ipucu = {});

} // namespace tarvix
