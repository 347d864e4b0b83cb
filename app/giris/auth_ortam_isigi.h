#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>

namespace tarvix {

class AnimasyonSaati;

// The light layer behind the login card: three soft spheres and drifting dust, fading in over
// its first 1.7 s. Takes no mouse input.
class AuthOrtamIsigi : public QWidget {
    Q_OBJECT
public:
    explicit AuthOrtamIsigi(QWidget *ust = nullptr);
    ~AuthOrtamIsigi() override;

    AnimasyonSaati &saat() const { return *saat_; }
    // Brings the layer to the clock's time; repaints only when it visibly changed.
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
    void katmaniCiz();

    AnimasyonSaati *saat_;
    Durum durum_;
    QPixmap katman_; // the layer as durum_ shows it, unless kirli
    bool katmanKirli_ = true;
};

} // namespace tarvix
