/*
 * Renders SVG markup into a one-colour pixmap and paints from that pixmap until the markup or
 * colour changes. Both setters lead to yenidenCiz, which calls the static ciz and takes a null
 * image as the signal that paintEvent should draw the fallback grid.
 */
#include "app/kit/svg_ikon.h"

#include "app/core/svg_cizimi.h"

#include <QImage>
#include <QPainter>

namespace tarvix {

namespace {

// Four small outlined shapes in a two-by-two grid: "an icon belongs here".
void yedekCiz(QPainter &ressam, const QRectF &alan, const QColor &renk) {
    const qreal birim = alan.width() / 24.0;
    QPen kalem(renk, std::max<qreal>(1.0, 2.0 * birim));
    kalem.setJoinStyle(Qt::RoundJoin);
    ressam.setPen(kalem);
    ressam.setBrush(Qt::NoBrush);
    ressam.setRenderHint(QPainter::Antialiasing);
    const qreal kenar = 7 * birim;
    const qreal r = 1.5 * birim;
    for (const QPointF &sol : {QPointF(4, 4), QPointF(13, 4), QPointF(4, 13), QPointF(13, 13)}) {
        const QRectF kare(alan.topLeft() + sol * birim, QSizeF(kenar, kenar));
        ressam.drawRoundedRect(kare, r, r);
    }
}

} // namespace

SvgIkon::SvgIkon(QString svg, int boyut, QColor renk, QWidget *ust)
    : QWidget(ust), svg_(std::move(svg)), boyut_(boyut), renk_(std::move(renk)) {
    setFixedSize(boyut_, boyut_);
    setAttribute(Qt::WA_TranslucentBackground);
    yenidenCiz();
}

void SvgIkon::svgAyarla(const QString &svg) {
    if (svg == svg_)
        return;
    svg_ = svg;
    yenidenCiz();
}

void SvgIkon::renkAyarla(const QColor &renk) {
    if (renk == renk_)
        return;
    renk_ = renk;
    yenidenCiz();
}

QImage SvgIkon::ciz(const QString &svg, int boyut, const QColor &renk, qreal oran) {
    if (svg.trimmed().isEmpty() || boyut <= 0)
        return {};
    const QByteArray belge = svg.toUtf8();
    // Rendered in device pixels: 18 at a ratio of 1.5 gives 27. The floor of 1 keeps a small ratio
    // from rounding to an image of no size.
    const int piksel = qMax(1, qRound(boyut * oran));
    QImage resim(piksel, piksel, QImage::Format_ARGB32_Premultiplied);
    resim.fill(Qt::transparent);
    {
        QPainter ressam(&resim);
        ressam.setRenderHint(QPainter::Antialiasing);
        if (!svg::ciz(belge, ressam, QRectF(0, 0, piksel, piksel)))
            return {};
        // Source-in: the colour replaces whatever was painted and leaves the rest clear.
        ressam.setCompositionMode(QPainter::CompositionMode_SourceIn);
        ressam.fillRect(resim.rect(), renk);
    }
    // Set only after painting, so the drawing above works in raw pixels while the finished image
    // is measured in logical ones.
    resim.setDevicePixelRatio(oran);
    return resim;
}

void SvgIkon::yenidenCiz() {
    const QImage resim = ciz(svg_, boyut_, renk_, devicePixelRatioF());
    yedek_ = resim.isNull();
    resim_ = yedek_ ? QPixmap() : QPixmap::fromImage(resim);
    update();
}

void SvgIkon::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    const QRectF alan(0, 0, boyut_, boyut_);
    if (yedek_)
        yedekCiz(ressam, alan, renk_);
    else
        ressam.drawPixmap(alan.topLeft(), resim_);
}

} // namespace tarvix
