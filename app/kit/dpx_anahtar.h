#pragma once

#include <QRgb>
#include <QWidget>

#include <functional>

class QPainter;
class QRectF;

namespace tarvix {

// A small on/off switch: a blue track with the thumb at the right when on, grey when off. A click
// (or Space) reports the other position and moves nothing: the owner shows the value it keeps,
// so a switch that stands for a saved setting follows the setting, not the click. Without a
// change action, or while it is locked, it is drawn faded and does nothing.
class DpxAnahtar : public QWidget {
    Q_OBJECT
public:
    DpxAnahtar(bool deger, std::function<void(bool)> degisti = {}, QWidget *ust = nullptr);

    bool deger() const { return deger_; }
    void setDeger(bool deger);
    void setDegisti(std::function<void(bool)> degisti);
    void setKilitli(bool kilitli);
    // A click would report a change.
    bool etkin() const { return degisti_ && !kilitli_; }

    // Draws a switch in r as the widget draws itself (a table's cell draws one without a widget);
    // acik: the track's colour when on.
    static void ciz(QPainter &p, const QRectF &r, bool deger, bool etkin, QRgb acik);

    QSize sizeHint() const override { return {34, 18}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;

private:
    void bildir();
    void imleciAyarla();

    bool deger_;
    std::function<void(bool)> degisti_;
    bool kilitli_ = false;
};

} // namespace tarvix
