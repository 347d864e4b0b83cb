#pragma once

#include "app/kit/ikon.h"

#include <QColor>
#include <QWidget>

namespace tarvix {

// One glyph of the icon font as a fixed-size widget, for the kit's rows and boxes. The pointer
// passes through it to what it stands on, unless it has a cursor or a tooltip of its own (a
// grip, a hint): then it takes the pointer itself, so that its cursor and tooltip show and a
// drag that starts on it reaches whoever watches it.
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
    bool event(QEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;

private:
    Ikon simge_;
    qreal boyut_;
    QColor renk_;
};

} // namespace tarvix
