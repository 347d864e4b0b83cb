#include "dpx_alan.h"

#include "app/core/tema.h"

#include "dpx_etiket.h"
#include "dpx_yazi.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

DpxAlan::DpxAlan(const QString &etiket, bool zorunlu, QWidget *girdi, const QString &ipucu, QWidget *parent)
    : QWidget(parent), etiket_(new DpxEtiket(etiket, zorunlu, this)), girdi_(girdi),
      ipucu_(new QLabel(this)) {
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(etiket_);
    if (girdi_)
        duzen->addWidget(girdi_);
    ipucu_->setFont(dpxYazi(11.2));
    ipucu_->setTextFormat(Qt::PlainText);
    ipucu_->setWordWrap(true);
    ipucu_->setContentsMargins(0, 3, 0, 0);
    QPalette palet = ipucu_->palette();
    palet.setColor(QPalette::WindowText, QColor(Tema::Palet::gri400));
    ipucu_->setPalette(palet);
    duzen->addWidget(ipucu_);
    setIpucu(ipucu);
}

void DpxAlan::setIpucu(const QString &ipucu) {
    ipucu_->setText(ipucu);
    ipucu_->setVisible(!ipucu.isEmpty());
}

} // namespace tarvix
