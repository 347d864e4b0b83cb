/*
 * Keeps the latest video frame as an image and paints it centred on a black ground. A new frame is
 * stored and a repaint requested; paintEvent then draws whatever was stored last.
 */
#include "app/ekranlar/paketleme/platform_kamera/kamera_onizlemesi.h"

#include "app/core/tema.h"

#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

namespace tarvix {

KameraOnizlemesi::KameraOnizlemesi(QWidget *ust) : QWidget(ust), alici_(new QVideoSink(this)) {
    // Qt no longer clears the background, so paintEvent has to fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(alici_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &kare) {
        // Hidden, nothing is drawn: the frame is not even converted.
        if (!isVisible())
            return;
        kare_ = kare.toImage();
        update();
    });
}

KameraOnizlemesi::~KameraOnizlemesi() = default;

void KameraOnizlemesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgba(Tema::Palet::siyah));
    if (kare_.isNull())
        return;
    const QSize boy = kare_.size().scaled(size(), Qt::KeepAspectRatio);
    // A 1280×720 frame in a 400×400 widget becomes 400×225 and starts at y 87.
    const QRect hedef(QPoint((width() - boy.width()) / 2, (height() - boy.height()) / 2), boy);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(hedef, kare_);
}

} // namespace tarvix
