#pragma once

#include "app/kit/dpx_oge_duzeni.h"

namespace tarvix {

// Tiles of one width in even lines: as many a line as fit at least enAz wide each (at most all of
// them), the lines then balanced, so six counters go 6, 3 + 3 or 2 + 2 + 2 rather than being
// squeezed until their captions are cut. Every tile of a line is as tall as the tallest.
class DpxKaroDuzeni : public DpxOgeDuzeni {
public:
    DpxKaroDuzeni(int enAz, int ara, QWidget *ust = nullptr);

    // The tiles a line for a width.
    int sutunSayisi(int genislik) const;

    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    void setGeometry(const QRect &alan) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;

private:
    int satirYuksekligi() const;

    int enAz_;
    int ara_;
};

} // namespace tarvix
