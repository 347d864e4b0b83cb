#pragma once

// The daily chart of the idefix finance month: one bar per day, an optional solid line, an
// optional dashed comparison line, a highlighted day and the day numbers under the bars, all on
// one scale that always holds 0 and never tops out below 1. The geometry is worked out apart from
// the drawing so that it can be checked and so that a tap maps back to its day.

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>

#include <memory>
#include <optional>

class QPainter;

namespace tarvix {

class IdfGunlukGrafik {
public:
    using Seri = std::shared_ptr<const QList<double>>;

    // Room under the plot for the day numbers.
    static constexpr qreal kEtiketAlani = 18;

    // bars: one value per day slot; cizgi and kesikli: one per slot, or empty; vurgu: the slot to
    // highlight, anything outside 0…n−1 for none.
    IdfGunlukGrafik(Seri cubuklar, Seri cizgi = {}, Seri kesikli = {}, int vurgu = -1);

    struct Olcek {
        qreal ust = 1, alt = 0;
    };
    struct Etiket {
        int gun;
        QRectF alan;
    };
    struct Geometri {
        Olcek olcek;
        qreal tabanY = 0;
        std::optional<QRectF> vurgu;
        QList<QRectF> cubuklar; // only the days whose value is not 0
        QList<Etiket> etiketler;
        QList<QLineF> cizgi, kesikli;
    };

    int gunSayisi() const { return int(cubuklar_ ? cubuklar_->size() : 0); }
    Geometri geometri(QSizeF boyut) const;
    void ciz(QPainter &p, QSizeF boyut) const;
    // The same lists (the same objects, not equal contents) and the same day draw the same.
    bool yenidenCizilmeli(const IdfGunlukGrafik &onceki) const;
    // The slot under a horizontal position: floor(x ÷ w × n), or -1 outside the chart.
    static int dokunulanGun(qreal x, qreal genislik, int gunSayisi);

private:
    Seri cubuklar_, cizgi_, kesikli_;
    int vurgu_;
};

} // namespace tarvix
