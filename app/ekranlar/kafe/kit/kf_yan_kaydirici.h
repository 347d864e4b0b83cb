#pragma once

#include <QScrollArea>

namespace tarvix {

// A bare sideways scroller: no frame, no bar, transparent; the wheel moves it sideways. The
// cafe's rows of tabs, figures and pills that may be wider than their place.
class KfYanKaydirici : public QScrollArea {
    Q_OBJECT
public:
    explicit KfYanKaydirici(QWidget *ust = nullptr, bool icerikUyar = false);

protected:
    void wheelEvent(QWheelEvent *olay) override;
};

} // namespace tarvix
