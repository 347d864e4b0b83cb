#pragma once

#include <QColor>
#include <QObject>

class QVariantAnimation;
class QWidget;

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

} // namespace tarvix
