#include "app/ekranlar/kafe/kafe_z_parcalari.h"

#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/kit/dpx_yazi.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvix::kafe {

ZBant::ZBant(QString metin, KfTon ton, QWidget *ust) : QWidget(ust), ton_(ton) {
    auto *d = new QVBoxLayout(this);
    d->setContentsMargins(12, 9, 12, 9);
    yazi_ = kfEtiket(metin, dpxYazi(13, QFont::DemiBold), ton_.on);
    yazi_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    d->addWidget(yazi_);
}

QString ZBant::metin() const {
    return yazi_->text();
}

void ZBant::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(QPen(kfRenk(ton_.kenar), 1));
    ressam.setBrush(kfRenk(ton_.zemin));
    ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

} // namespace tarvix::kafe
