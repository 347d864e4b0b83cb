#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace tarvix {

// A piece of SVG markup drawn in one colour in a size × size square: whatever the markup
// paints takes the colour (its own colours are ignored). Blank markup, or markup that does not
// parse, shows a small fallback symbol instead, so a bad icon from the server never breaks a
// screen.
class SvgIkon : public QWidget {
    Q_OBJECT
public:
    SvgIkon(QString svg, int boyut, QColor renk, QWidget *ust = nullptr);

    const QString &svg() const { return svg_; }
    int boyut() const { return boyut_; }
    const QColor &renk() const { return renk_; }
    // True when the fallback symbol is shown instead of the markup.
    bool yedekGosteriliyor() const { return yedek_; }

    void svgAyarla(const QString &svg);
    void renkAyarla(const QColor &renk);

    QSize sizeHint() const override { return {boyut_, boyut_}; }

    // The picture at a device pixel ratio; empty when the fallback is shown.
    static QImage ciz(const QString &svg, int boyut, const QColor &renk, qreal oran = 1.0);

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void yenidenCiz();

    QString svg_;
    int boyut_;
    QColor renk_;
    bool yedek_ = true;
    QPixmap resim_;
};

} // namespace tarvix
