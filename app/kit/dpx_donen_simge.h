#pragma once

#include <QLabel>
#include <QRgb>

class QVariantAnimation;

namespace tarvix {

// The mark of something loading, turning while it is shown and still while hidden, so a closed
// panel or a page in the background costs no frames. Two faces: the spinner glyph in a colour
// of the caller's (a panel's rows and header), or a grey ring with a blue quarter going round (a
// view waiting for its data). A label without text, so it is found and styled like the labels
// around it.
class DpxDonenSimge : public QLabel {
    Q_OBJECT
public:
    enum class Bicim { simge, halka };

    // The spinner glyph of boyut points in renk, one turn a second.
    DpxDonenSimge(qreal boyut, QRgb renk, QWidget *ust = nullptr);
    // The 32 px ring, one turn in 0.9 s.
    static DpxDonenSimge *halka(QWidget *ust = nullptr);

    Bicim bicim() const { return bicim_; }
    // The angle now, in degrees; 0 while it stands.
    qreal aci() const;
    bool donuyor() const;

protected:
    void showEvent(QShowEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;

private:
    DpxDonenSimge(Bicim bicim, qreal boyut, QRgb renk, int turMs, QWidget *ust);

    Bicim bicim_;
    qreal boyut_;
    QRgb renk_;
    QVariantAnimation *donus_;
};

} // namespace tarvix
