#pragma once

#include <QWidget>

namespace tarvix {

// The inside of a rounded card, clipped to the card's shape: rows and bands that paint their own
// background would otherwise show square corners over the rounded ones.
class KirpilanIcerik : public QWidget {
public:
    explicit KirpilanIcerik(qreal kose, QWidget *ust = nullptr) : QWidget(ust), kose_(kose) {}

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    qreal kose_;
};

} // namespace tarvix
