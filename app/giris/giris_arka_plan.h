#pragma once

#include "platform/ayri_cekirdek.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <QImage>

#include <array>
#include <memory>

namespace tarvix {

class AnimasyonSaati;
class KatmanSaati;

// The login screen's whole-window background: the breathing navy ground, its sheen and three
// drifting blurred blobs, with the screen's content laid over it (filling it). Its animations
// start when it is made and stop with it.
class GirisArkaPlan : public QWidget {
    Q_OBJECT
public:
    explicit GirisArkaPlan(QWidget *icerik, QWidget *ust = nullptr);
    ~GirisArkaPlan() override;

    QWidget *icerik() const { return icerik_; }

    // The animation clock (for tests and measurements): its time drives every layer. Inside the
    // login screen it is the screen's.
    AnimasyonSaati &saat() const;
    // Brings the layers to the clock's time, repainting only what visibly changed.
    void ilerle();
    // Draws the first frame's preview for a background of that size on a thread of its own,
    // while the rest of the screen is built; the first paint at that size shows it.
    void onizlemeyiHazirla(QSize boyut);

Q_SIGNALS:
    // A frame showed the preview: the first at a new size, the full layers being built next.
    void onizlemeCizildi();

protected:
    void resizeEvent(QResizeEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;
    void showEvent(QShowEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;

private:
    // What the layers show, rounded to steps below what the eye can see: a layer is repainted
    // only when its step changes.
    struct Zemin {
        int nabiz = -1;   // ground opacity step
        int suzulme = -1; // sheen step
        friend bool operator==(const Zemin &, const Zemin &) = default;
    };
    struct Leke {
        QRect kutu; // the blob's square box after its rise and scale, whole pixels
        friend bool operator==(const Leke &, const Leke &) = default;
    };

    void katmanlariHazirla();
    void onizlemeCiz(QPainter &p);
    static QImage onizlemeResmi(QSize boyut, Zemin zemin, std::array<Leke, 3> lekeler);
    void tabaniCiz();
    void kareyiCiz(const QRect &alan);
    QSize yumusakBoyut() const;
    Zemin zeminDurumu(qint64 ms) const;
    static std::array<Leke, 3> lekeDurumu(qint64 ms, QSizeF alan);

    QWidget *icerik_;
    std::unique_ptr<KatmanSaati> saat_;
    Zemin zemin_;
    std::array<Leke, 3> lekeler_;
    // Constant drawings, once per size; the base is ground and sheen at their current step; the
    // frame is the base with the blobs, so a repaint caused by anything in front is one copy.
    QPixmap govde_, parlama_, taban_, kare_;
    // Each blob drawn once at rest; its rise and swell move and scale the picture.
    std::array<QPixmap, 3> lekeResimleri_;
    bool hazirlanacak_ = false; // the full layers are built right after a preview frame
    // The preview drawn on a worker, and the size and steps it was drawn for.
    AyriIs<QImage> onizlemeGelecek_;
    QSize onizlemeBoyutu_;
    Zemin onizlemeZemini_;
    std::array<Leke, 3> onizlemeLekeleri_;
};

} // namespace tarvix
