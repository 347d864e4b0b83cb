#pragma once

#include <QRgb>
#include <QWidget>

namespace tarvix {

// A plain box that paints itself: the fill with a 1 px outline and rounded corners over its whole
// rectangle, the look of the light panels and framed lists the screens place their parts on.
class DpxCerceveliKutu : public QWidget {
public:
    DpxCerceveliKutu(QRgb kenar, QRgb dolgu, qreal kose, QWidget *ust = nullptr);

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QRgb kenar_;
    QRgb dolgu_;
    qreal kose_;
};

} // namespace tarvix
