#pragma once

#include <QWidget>

class QVariantAnimation;

namespace tarvix {

// The assistant's orb: a glowing sphere whose colours turn once every 4.2 s while animated, and
// stand still otherwise. The animation runs only while the orb is on screen.
class ZelpaOrb : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDonemMs = 4200;

    ZelpaOrb(int boyut, bool canli, QWidget *ust = nullptr);

    bool canli() const { return canli_; }
    bool calisiyor() const;

    QSize sizeHint() const override { return {boyut_, boyut_}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void showEvent(QShowEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;

private:
    int boyut_;
    bool canli_;
    qreal evre_ = 0; // 0…1 through one period
    QVariantAnimation *animasyon_ = nullptr;
};

} // namespace tarvix
