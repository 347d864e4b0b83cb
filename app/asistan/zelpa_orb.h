#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace tarvix {

// The assistant's orb: a glowing sphere whose colours turn once every 4.2 s while animated, and
// stand still otherwise. The animation runs only while the orb is on screen.
//
// It stays on screen all day, so an animated orb costs as little as it can: it turns at a
// frame rate the eye reads as smooth for a slow turn of colours (20 a second), each frame drawn
// once and then reused, and it paints its square opaquely over a picture of what lies behind
// it, so that a frame repaints the orb alone and none of the widgets it sits on. That picture
// is taken again whenever one of them repaints the orb's place.
class ZelpaOrb : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDonemMs = 4200;
    static constexpr int kKareSayisi = 84; // frames per period: one every 50 ms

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
    void showEvent(QShowEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;

private:
    void ilerle();
    void atalariIzle();
    void zeminiAl();
    const QImage &kareResmi(int kare);

    int boyut_;
    bool canli_;
    int kare_ = 0;
    QTimer saat_;
    QElapsedTimer gecen_;
    QList<QPointer<QWidget>> atalar_; // watched for repaints of the orb's place
    QPixmap zemin_;                   // what lies behind the orb
    bool zeminKirli_ = true;
    bool zeminAliniyor_ = false;
    std::vector<QImage> kareler_; // frames drawn so far, for the current pixel ratio
    qreal kareOlcegi_ = 0;
};

} // namespace tarvix
