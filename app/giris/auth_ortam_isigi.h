#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>
#include <memory>

namespace tarvix {

class AnimasyonSaati;
class KatmanSaati;

// The light layer behind the login card: three soft spheres and drifting dust, fading in over
// its first 1.7 s. Takes no mouse input.
class AuthOrtamIsigi : public QWidget {
    Q_OBJECT
public:
    explicit AuthOrtamIsigi(QWidget *ust = nullptr);
    ~AuthOrtamIsigi() override;

    AnimasyonSaati &saat() const;
    // Brings the layer to the clock's time; repaints only what visibly changed: the boxes of the
    // spheres that moved, the whole layer when the dust or the fade-in did.
    void ilerle();

protected:
    void paintEvent(QPaintEvent *olay) override;
    void showEvent(QShowEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;

private:
    // The layer rounded to steps the eye cannot tell apart.
    struct Durum {
        int opaklik = -1;             // fade-in, 0..255
        std::array<QRect, 3> kureler; // boxes after drift and scale, in 2 px steps
        int toz = 0;                  // dust offset in whole pixels, modulo one cell
        QSize boyut;
        friend bool operator==(const Durum &, const Durum &) = default;
    };
    Durum durum(qint64 ms) const;
    void kureleriHazirla();

    std::unique_ptr<KatmanSaati> saat_;
    Durum durum_;
    // Each sphere drawn once at rest; its drift and swell move and scale the picture.
    std::array<QPixmap, 3> kureResimleri_;
};

} // namespace tarvix
