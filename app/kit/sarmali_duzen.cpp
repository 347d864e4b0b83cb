/*
 * Breaks a row of layout items into lines that fit the given width and stacks those lines
 * downwards. One routine, yerlestir, serves both the height query and the real placement: it
 * groups the items into lines, then walks the lines to compute positions, and moves items only
 * when told to apply. Sharing it keeps the reported height in step with what is placed. Empty
 * items are skipped throughout.
 */
#include "app/kit/sarmali_duzen.h"

#include <QWidget>

#include <algorithm>

namespace tarvix {

namespace {

// An item no wider than the line; one that wraps its own content grows taller when narrowed.
int yukseklik(QLayoutItem *oge, int satirGenisligi) {
    const QSize boyut = oge->sizeHint();
    // Height is asked at the width the item will really get: a 300 px hint in a 200 px line is
    // measured at 200.
    const int g = std::min(boyut.width(), satirGenisligi);
    return oge->hasHeightForWidth() ? std::max(boyut.height(), oge->heightForWidth(g)) : boyut.height();
}

} // namespace

SarmaliDuzen::SarmaliDuzen(int yatayAra, int dikeyAra, bool aralikDagit, QWidget *ust)
    : DpxOgeDuzeni(ust), yatayAra_(yatayAra), dikeyAra_(dikeyAra), aralikDagit_(aralikDagit) {}

void SarmaliDuzen::satirHizasiAyarla(SatirHizasi hiza) {
    hiza_ = hiza;
    invalidate();
}

void SarmaliDuzen::yatayHizaAyarla(Qt::Alignment hiza) {
    yatayHiza_ = hiza;
    invalidate();
}

void SarmaliDuzen::setGeometry(const QRect &alan) {
    QLayout::setGeometry(alan);
    yerlestir(alan, true);
}

QSize SarmaliDuzen::sizeHint() const {
    // One line with everything side by side.
    int genislik = 0, yukseklik = 0, adet = 0;
    for (QLayoutItem *oge : ogeler_) {
        if (oge->isEmpty())
            continue;
        const QSize boyut = oge->sizeHint();
        genislik += boyut.width() + (adet++ ? yatayAra_ : 0);
        yukseklik = std::max(yukseklik, boyut.height());
    }
    const QMargins k = contentsMargins();
    return QSize(genislik + k.left() + k.right(), yukseklik + k.top() + k.bottom());
}

QSize SarmaliDuzen::minimumSize() const {
    // The widest single minimum is enough, since items can stand one to a line.
    QSize boyut;
    for (QLayoutItem *oge : ogeler_)
        if (!oge->isEmpty())
            boyut = boyut.expandedTo(oge->minimumSize());
    const QMargins k = contentsMargins();
    return boyut + QSize(k.left() + k.right(), k.top() + k.bottom());
}

int SarmaliDuzen::yerlestir(const QRect &alan, bool uygula) const {
    const QRect ic = alan.marginsRemoved(contentsMargins());
    struct Satir {
        QList<QLayoutItem *> ogeler;
        int genislik = 0;
        int yukseklik = 0;
    };
    QList<Satir> satirlar;
    for (QLayoutItem *oge : ogeler_) {
        if (oge->isEmpty())
            continue;
        const QSize boyut = oge->sizeHint();
        // An item wider than the line still gets one, since only a line that already holds
        // something can be full. With width 100, gap 10 and items of 40, 40 and 30, the first two
        // make 90 and the third would make 130, so it starts a new line.
        if (satirlar.isEmpty() || (!satirlar.last().ogeler.isEmpty() &&
                                   satirlar.last().genislik + yatayAra_ + boyut.width() > ic.width()))
            satirlar.append(Satir{});
        Satir &satir = satirlar.last();
        satir.genislik += (satir.ogeler.isEmpty() ? 0 : yatayAra_) + boyut.width();
        satir.yukseklik = std::max(satir.yukseklik, yukseklik(oge, ic.width()));
        satir.ogeler.append(oge);
    }
    int y = ic.y();
    for (const Satir &satir : satirlar) {
        int ara = yatayAra_;
        // A 90 px line of two items in a width of 100 adds the spare 10 to its single gap. Integer
        // division can leave a few pixels over at the right.
        if (aralikDagit_ && satir.ogeler.size() > 1)
            ara += std::max(0, ic.width() - satir.genislik) / int(satir.ogeler.size() - 1);
        int x = ic.x();
        if (!aralikDagit_) {
            const int bos = std::max(0, ic.width() - satir.genislik);
            if (yatayHiza_ & Qt::AlignHCenter)
                x += bos / 2;
            else if (yatayHiza_ & Qt::AlignRight)
                x += bos;
        }
        for (QLayoutItem *oge : satir.ogeler) {
            const QSize boyut = oge->sizeHint();
            if (uygula) {
                // Items no wider than the line.
                const int h = yukseklik(oge, ic.width());
                const int ust = hiza_ == SatirHizasi::orta ? y + (satir.yukseklik - h) / 2 : y;
                oge->setGeometry(QRect(x, ust, std::min(boyut.width(), ic.width()), h));
            }
            x += boyut.width() + ara;
        }
        y += satir.yukseklik + dikeyAra_;
    }
    // The loop adds a gap below each line; the last one is taken back. With no lines, the height
    // is the margins alone.
    if (!satirlar.isEmpty())
        y -= dikeyAra_;
    return y - ic.y() + contentsMargins().top() + contentsMargins().bottom();
}

} // namespace tarvix
