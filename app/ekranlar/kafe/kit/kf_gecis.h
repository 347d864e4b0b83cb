#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QObject>
#include <QWidget>

#include <functional>

class QVariantAnimation;

namespace tarvix {

// The colours a kit control paints with: background, text and icon, border.
struct KfRenkler {
    QColor zemin;
    QColor on;
    QColor kenar;

    friend bool operator==(const KfRenkler &, const KfRenkler &) = default;
};

// Moves a control's colours to a new set over 120 ms, repainting its owner on every step. While
// the owner is not shown the change is immediate: nothing would see the animation.
class KfRenkGecisi : public QObject {
    Q_OBJECT
public:
    static constexpr int kSureMs = 120;

    explicit KfRenkGecisi(QWidget *sahip);

    void git(const KfRenkler &hedef);
    const KfRenkler &simdi() const { return simdi_; }
    const KfRenkler &hedef() const { return hedef_; }

private:
    QWidget *sahip_;
    QVariantAnimation *animasyon_;
    KfRenkler bas_;
    KfRenkler simdi_;
    KfRenkler hedef_;
    bool ilk_ = true;
};

// A pressable kit control with its one piece of state, the hover flag: set when the pointer enters
// and cleared when it leaves, whether or not the control acts; each change applies its colours.
class KfUzerindeDugme : public QAbstractButton {
    Q_OBJECT
public:
    using QAbstractButton::QAbstractButton;

    bool uzerinde() const { return uzerinde_; }

protected:
    // Sets the colours for the state now (hover flag, action, selection…).
    virtual void durumuUygula() = 0;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;

private:
    bool uzerinde_ = false;
};

// A drawn surface that acts on a left click released over it (a list row, a date button): the
// hover flag is set while the pointer is over it, and each change repaints it for its paint to
// read.
class KfDokunmaYuzeyi : public QWidget {
public:
    explicit KfDokunmaYuzeyi(std::function<void()> dokun, QWidget *ust = nullptr);

    bool uzerinde() const { return uzerinde_; }

protected:
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    std::function<void()> dokun_;
    bool uzerinde_ = false;
};

} // namespace tarvix
