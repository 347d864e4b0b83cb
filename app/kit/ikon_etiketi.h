#pragma once

#include "app/kit/ikon.h"

#include <QColor>
#include <QWidget>

namespace tarvix {

// One glyph of the icon font as a fixed-size widget, for the kit's rows and boxes.
class IkonEtiketi : public QWidget {
    Q_OBJECT
public:
    IkonEtiketi(Ikon simge, qreal boyut, QColor renk, QWidget *ust = nullptr);

    Ikon simge() const { return simge_; }
    const QColor &renk() const { return renk_; }
    void renkAyarla(const QColor &renk);
    void simgeAyarla(Ikon simge);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    Ikon simge_;
    qreal boyut_;
    QColor renk_;
};

} // namespace tarvix
