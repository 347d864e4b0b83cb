#pragma once

#include <QMargins>
#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace tarvix {

// The white card that frames a section of a page: an optional header band over a body, clipped
// to its rounded corners, as wide as it is given and as tall as its content.
class DpxKart : public QWidget {
    Q_OBJECT
public:
    // baslik may be null (no header band). The card takes ownership of both elements.
    DpxKart(QWidget *baslik, QWidget *govde, QMargins disBosluk = {}, QWidget *ust = nullptr);
    // A card without a header band.
    explicit DpxKart(QWidget *govde) : DpxKart(nullptr, govde) {}

    QWidget *baslik() const { return baslik_; }
    QWidget *govde() const { return govde_; }
    // Replaces the body; the old one is deleted.
    void govdeAyarla(QWidget *govde);

    static constexpr int kKose = 14;

    // As tall as its content needs at the width it has once shown: the card grows no taller than
    // its hint, and content that wraps (rows of chips, a grid) hints for one line or a wider
    // grid, so laid narrower it was cut, or stood short in the middle of its room.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    void boyutKuraliAyarla();

    QMargins disBosluk_;
    QWidget *icerik_; // clipped to the rounded shape
    QVBoxLayout *dizi_;
    QWidget *baslikBandi_ = nullptr;
    QPointer<QWidget> baslik_;
    QPointer<QWidget> govde_;
};

} // namespace tarvix
