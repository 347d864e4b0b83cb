#pragma once

#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace tarvix {

// The assistant's orb: a glowing sphere whose colours turn once every 4.2 s while animated, and
// stand still otherwise. The animation runs only while the orb is on screen in the window the
// user works in: shown, its window active, exposed and not minimised. Elsewhere it holds the
// frame it shows, and turns on from there when its window comes back.
//
// It stays on screen all day, so an animated orb costs as little as it can: it turns in a few
// frames a second, which the eye still reads as a slow drift of colours on so small a symbol,
// and it paints its square opaquely, so that a frame repaints the orb alone and none of the
// widgets it sits on. Each frame is drawn once over a picture of what lies behind the orb and
// kept as a pixmap, so that painting a frame is a single copy. That picture is taken again
// whenever one of those widgets repaints the orb's place, and the frames are drawn again after
// it, or after a change of pixel ratio, size or style.
class ZelpaOrb : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDonemMs = 4200;
    // Frames per period: one every 262 ms. A frame's cost is mostly not the orb's: the window
    // system's repaint, a round trip to the display server before the same square is drawn
    // again, and the flush, about 0.35 ms of the processor. At this rate the orb stays near 0.13 %
    // of a core, which keeps an idle shell under 0.3 %; a step of 22.5 degrees of the gradient
    // shifts each pixel's colour by a sixteenth of the cycle, which still reads as a drift.
    static constexpr int kKareSayisi = 16;

    ZelpaOrb(int boyut, bool canli, QWidget *ust = nullptr);

    bool canli() const { return canli_; }
    bool calisiyor() const { return saat_.isActive(); }
    // The frame shown now, 0 … kKareSayisi - 1.
    int kare() const { return kare_; }

    QSize sizeHint() const override { return {boyut_, boyut_}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    void showEvent(QShowEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;

private:
    // The frame due now; simdiCiz paints it at once (the timer's turn), else it is queued.
    void ilerle(bool simdiCiz = false);
    // Starts or stops the frames' timer as the orb and its window stand now.
    void saatiAyarla();
    void atalariIzle();
    void zeminiAl();
    void kareleriSil();
    const QPixmap &kareResmi(int kare);

    int boyut_;
    bool canli_;
    int kare_ = 0;
    QTimer saat_;
    QElapsedTimer gecen_;
    QList<QPointer<QWidget>> atalar_; // watched for repaints of the orb's place
    QPointer<QWindow> pencere_;       // watched for its exposure
    QPixmap zemin_;                   // what lies behind the orb
    bool zeminKirli_ = true;
    bool zeminAliniyor_ = false;
    std::vector<QPixmap> kareler_; // frames drawn so far over zemin_, for the current pixel ratio
    qreal kareOlcegi_ = 0;
};

} // namespace tarvix
