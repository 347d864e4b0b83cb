#pragma once

#include <QWidget>

#include <functional>

class QEnterEvent;
class QEvent;
class QMouseEvent;
class QVariantAnimation;

namespace tarvix {

// A painted control that runs its action on a left click released inside it and fades a hover
// shade in and out: `gecis()` goes to 1 while the mouse comes in and back to 0 when it leaves,
// over the given milliseconds, from wherever it stood. The subclass paints with it.
class DepoGecisliDugme : public QWidget {
    Q_OBJECT
public:
    DepoGecisliDugme(std::function<void()> eylem, int gecisSuresi, QWidget *ust = nullptr);

    bool uzerinde() const { return uzerinde_; }
    void tikla();

protected:
    qreal gecis() const { return gecis_; }

    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    void gecisiBaslat(qreal hedef);

    std::function<void()> eylem_;
    bool uzerinde_ = false;
    qreal gecis_ = 0;
    QVariantAnimation *animasyon_;
};

} // namespace tarvix
