#pragma once

#include "app/kit/dpx_oge_duzeni.h"

namespace tarvix {

// Lays its items out in a row and starts a new line when the next one does not fit. With
// aralikDagit, the free width of each line goes between its items (first at the left edge, last
// at the right), so that a second group drops under the first once the two no longer fit side
// by side; a line of one item stays at the left. Items stand at the top of their line, or
// centred on its height.
class SarmaliDuzen : public DpxOgeDuzeni {
public:
    SarmaliDuzen(int yatayAra, int dikeyAra, bool aralikDagit = false, QWidget *ust = nullptr);

    enum class SatirHizasi { ust, orta };
    void satirHizasiAyarla(SatirHizasi hiza);
    // Where each line stands in the width when its items do not fill it: at the left (the
    // default), centred (Qt::AlignHCenter) or at the right (Qt::AlignRight). Without effect
    // with aralikDagit.
    void yatayHizaAyarla(Qt::Alignment hiza);

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override { return yerlestir(QRect(0, 0, genislik, 0), false); }
    void setGeometry(const QRect &alan) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;

private:
    int yerlestir(const QRect &alan, bool uygula) const;

    int yatayAra_;
    int dikeyAra_;
    bool aralikDagit_;
    SatirHizasi hiza_ = SatirHizasi::ust;
    Qt::Alignment yatayHiza_ = Qt::AlignLeft;
};

} // namespace tarvix
