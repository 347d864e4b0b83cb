#pragma once

#include <QProxyStyle>

namespace tarvix {

// The application style under the theme's style sheet: Fusion, with the input outline drawn
// at the theme's exact widths (1 grey, 1.4 blue with focus: style sheets round borders to
// whole pixels) and the theme's tooltip delay.
class MasaustuStili final : public QProxyStyle {
    Q_OBJECT
public:
    MasaustuStili();

    void drawPrimitive(PrimitiveElement oge, const QStyleOption *secenek, QPainter *ressam,
                       const QWidget *parca = nullptr) const override;
    int pixelMetric(PixelMetric olcu, const QStyleOption *secenek = nullptr,
                    const QWidget *parca = nullptr) const override;
    int styleHint(StyleHint ipucu, const QStyleOption *secenek = nullptr, const QWidget *parca = nullptr,
                  QStyleHintReturn *donus = nullptr) const override;
};

} // namespace tarvix
