#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

namespace tarvix {

// A flash over the whole window in one colour: two pulses over 1.2 s, then it removes itself. It
// lies above every screen and dialog part of the window, takes no pointer input and no focus; the
// colour's own alpha is replaced by the pulse's, never multiplied. Flashes started one after
// another are separate layers, each gone at its own end.
class SkFlas : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSureMs = 1200;
    static constexpr int kKenar = 14;

    SkFlas(QWidget *pencere, QColor renk);

    // The pulse's opacity at a point of the run (0 … 1): 0, 0.55 at 12 %, 0.12 at 34 %, 0.5 at
    // 48 %, 0 at the end, straight lines between.
    static double opaklik(double t);
    double ilerleme() const { return ilerleme_; }
    QColor renk() const { return renk_; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    QColor renk_;
    double ilerleme_ = 0;
    QVariantAnimation *animasyon_ = nullptr;
};

// Shows one flash over the window of the given widget; nothing without a window.
void skFlas(QWidget *baglam, QColor renk);

} // namespace tarvix
