/*
 * Wraps layout items into lines for a given width. yerlestir does the work for both
 * heightForWidth, which only measures, and setGeometry, which also moves the items, so the
 * announced height matches the drawn one. The layout owns its items until takeAt hands them out.
 */
#include "app/bildirim/pencere/akis_duzeni.h"

#include <QWidget>

namespace tarvix::bildirim_penceresi {

AkisDuzeni::AkisDuzeni(int yatayAra, int dikeyAra, QWidget *ust)
    : QLayout(ust), yatayAra_(yatayAra), dikeyAra_(dikeyAra) {
    // yerlestir uses the whole area and subtracts no margins.
    setContentsMargins(0, 0, 0, 0);
}

AkisDuzeni::~AkisDuzeni() {
    while (QLayoutItem *oge = takeAt(0))
        delete oge;
}

void AkisDuzeni::addItem(QLayoutItem *oge) {
    ogeler_.append(oge);
    invalidate();
}

QLayoutItem *AkisDuzeni::takeAt(int i) {
    // The null result past the end is what stops the destructor's loop.
    if (i < 0 || i >= ogeler_.size())
        return nullptr;
    QLayoutItem *oge = ogeler_.takeAt(i);
    invalidate();
    return oge;
}

int AkisDuzeni::heightForWidth(int genislik) const {
    return yerlestir(QRect(0, 0, genislik, 0), false);
}

void AkisDuzeni::setGeometry(const QRect &alan) {
    QLayout::setGeometry(alan);
    yerlestir(alan, true);
}

QSize AkisDuzeni::sizeHint() const {
    // One line of everything: what the row would like.
    int genislik = 0;
    int yukseklik = 0;
    for (QLayoutItem *oge : ogeler_) {
        if (oge->isEmpty())
            continue;
        const QSize s = oge->sizeHint();
        // The gap is added only once there is some width: 40 and 60 with a gap of 8 give 108.
        genislik += (genislik ? yatayAra_ : 0) + s.width();
        yukseklik = std::max(yukseklik, s.height());
    }
    return {genislik, yukseklik};
}

QSize AkisDuzeni::minimumSize() const {
    QSize enBuyuk;
    for (QLayoutItem *oge : ogeler_) {
        // Lines can break between items, so the largest single item sets the minimum.
        if (!oge->isEmpty())
            enBuyuk = enBuyuk.expandedTo(oge->minimumSize());
    }
    return enBuyuk;
}

int AkisDuzeni::yerlestir(const QRect &alan, bool uygula) const {
    struct Yer {
        QLayoutItem *oge;
        QSize boyut;
    };
    QList<QList<Yer>> satirlar;
    QList<Yer> satir;
    int x = 0;
    for (QLayoutItem *oge : ogeler_) {
        if (oge->isEmpty())
            continue;
        // An item wider than the area is cut to its width, but never below 1.
        const QSize s = oge->sizeHint().boundedTo(QSize(std::max(1, alan.width()), QWIDGETSIZE_MAX));
        // With width 100, gap 8 and items 40, 40, 30, the third would end at 126 and starts a new
        // line. The first item of a line is always accepted, so no line is empty.
        if (!satir.isEmpty() && x + yatayAra_ + s.width() > alan.width()) {
            satirlar.append(satir);
            satir.clear();
            x = 0;
        }
        x += (satir.isEmpty() ? 0 : yatayAra_) + s.width();
        satir.append({oge, s});
    }
    if (!satir.isEmpty())
        satirlar.append(satir);

    int y = alan.y();
    for (int i = 0; i < satirlar.size(); ++i) {
        int yukseklik = 0;
        for (const Yer &yer : satirlar[i])
            yukseklik = std::max(yukseklik, yer.boyut.height());
        if (uygula) {
            int sol = alan.x();
            for (const Yer &yer : satirlar[i]) {
                yer.oge->setGeometry(QRect(QPoint(sol, y + (yukseklik - yer.boyut.height()) / 2), yer.boyut));
                sol += yer.boyut.width() + yatayAra_;
            }
        }
        // No gap follows the last line: heights 30 and 20 with a gap of 6 give 56.
        y += yukseklik + (i + 1 < satirlar.size() ? dikeyAra_ : 0);
    }
    return y - alan.y();
}

} // namespace tarvix::bildirim_penceresi
