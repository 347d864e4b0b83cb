/*
 * Measures and places tiles with one routine inside a private layout: height queries run it
 * without moving anything, and a real geometry change runs it again with placing on. The column
 * count follows from the width and the visible tiles, and the tile width from the column count.
 * The widget answers questions about its columns and tile width through the same arithmetic, at
 * its current width.
 */
#include "app/ekranlar/dijital/dj_izgara.h"

#include "app/kit/dpx_oge_duzeni.h"

#include <QWidgetItem>

#include <algorithm>

namespace tarvix {

class DjIzgara::Duzen : public DpxOgeDuzeni {
public:
    Duzen(int enAz, int bosluk, QWidget *ust) : DpxOgeDuzeni(ust), enAz_(enAz), bosluk_(bosluk) {}

    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return yerlestir(QRect(0, 0, w, 0), false); }
    QSize sizeHint() const override { return {enAz_, heightForWidth(enAz_)}; }
    // Zero lets a parent squeeze the grid below enAz_; the single column left then becomes
    // narrower than enAz_.
    QSize minimumSize() const override { return {0, 0}; }
    void setGeometry(const QRect &r) override {
        QLayout::setGeometry(r);
        yerlestir(r, true);
    }

    int sutunlar(int w) const { return DjIzgara::sutunSayisi(w, enAz_, bosluk_, int(gorunenler().size())); }
    int genislik(int w) const {
        // The count is at least 1, so the division holds. With w 500, enAz_ 160 and bosluk_ 12
        // there are two columns of (500 - 12) / 2 = 244, given two or more tiles.
        const int c = sutunlar(w);
        return std::max(0, (w - (c - 1) * bosluk_) / c);
    }

private:
    // Places the tiles row by row in r (when koy) and gives the height they take.
    int yerlestir(const QRect &r, bool koy) const {
        const int c = sutunlar(r.width());
        const int w = genislik(r.width());
        int y = r.y(), satirYuksekligi = 0, sira = 0;
        for (QLayoutItem *o : ogeler_) {
            if (o->isEmpty())
                continue;
            // Wrapping waits for the next tile, so a full last row adds no gap below it.
            if (sira == c) {
                y += satirYuksekligi + bosluk_;
                satirYuksekligi = 0;
                sira = 0;
            }
            const int h = o->hasHeightForWidth() ? o->heightForWidth(w) : o->sizeHint().height();
            if (koy)
                o->setGeometry(QRect(r.x() + sira * (w + bosluk_), y, w, h));
            satirYuksekligi = std::max(satirYuksekligi, h);
            ++sira;
        }
        // Subtracting r.y() makes the result a pure height, equal for measuring at 0 and placing
        // elsewhere.
        return sira == 0 ? 0 : y + satirYuksekligi - r.y();
    }

    int enAz_;
    int bosluk_;
};

DjIzgara::DjIzgara(int enAzGenislik, int bosluk, QWidget *ust)
    : QWidget(ust), duzen_(new Duzen(enAzGenislik, bosluk, this)) {
    QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
    p.setHeightForWidth(true);
    setSizePolicy(p);
}

DjIzgara::~DjIzgara() = default;

void DjIzgara::ekle(QWidget *karo) {
    duzen_->addWidget(karo);
}

QList<QWidget *> DjIzgara::karolar() const {
    QList<QWidget *> l;
    for (int i = 0; i < duzen_->count(); ++i)
        if (QWidget *w = duzen_->itemAt(i)->widget())
            l << w;
    return l;
}

int DjIzgara::sutunSayisi(int genislik, int enAzGenislik, int bosluk, int karoSayisi) {
    const int payda = std::max(1, enAzGenislik + bosluk);
    const int c = (genislik + bosluk) / payda;
    // The inner max keeps the upper bound from falling below 1 in an empty grid, which std::clamp
    // requires.
    return std::clamp(c, 1, std::max(karoSayisi, 1));
}

int DjIzgara::sutunSayisi() const {
    return duzen_->sutunlar(width());
}

int DjIzgara::karoGenisligi() const {
    return duzen_->genislik(width());
}

} // namespace tarvix
