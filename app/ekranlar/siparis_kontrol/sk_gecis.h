#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace tarvix {

// Fades a widget in over ms, from clear to whole; the effect goes when it ends, so nothing stays
// between the widget and its later frames (a fade started again replaces the one running).
void skBelirt(QWidget *w, int ms);

// A frame that draws a soft shadow under one child: its colour at 28 %, 8 px below, spread over
// 22 px. Drawn from a picture made once per size and colour, so the frames of an overlay passing
// over it (the flash) cost no blur; a graphics effect would blur again on every frame.
class SkGolgeliCerceve : public QWidget {
public:
    explicit SkGolgeliCerceve(QWidget *ust = nullptr) : QWidget(ust) {}
    // The child the shadow lies under, and its colour; none: no shadow.
    void golgeKoy(QWidget *hedef, unsigned renk);
    bool golgeVar() const { return bool(hedef_); }
    unsigned golgeRengi() const { return renk_; }

    static constexpr int kKayma = 8;
    static constexpr int kYayilma = 22;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QPointer<QWidget> hedef_;
    unsigned renk_ = 0;
    QPixmap resim_;
    QSize resimBoyu_;
};

} // namespace tarvix
