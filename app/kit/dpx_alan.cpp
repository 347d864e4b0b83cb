/*
 * Stacks a caption, an input and one line beneath them that the hint and the error share. setIpucu
 * and hataAyarla store their text and leave the choice to altSatiriCiz, so a hint changed during
 * an error is kept and appears once the error goes.
 */
#include "dpx_alan.h"

#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"

#include "dpx_etiket.h"
#include "dpx_yazi.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

DpxAlan::DpxAlan(const QString &etiket, bool zorunlu, QWidget *girdi, const QString &ipucu, QWidget *parent)
    : QWidget(parent), etiket_(new DpxEtiket(etiket, zorunlu, this)), girdi_(girdi),
      ipucu_(new QLabel(this)) {
    ipucu_->setTextFormat(Qt::PlainText);
    auto *duzen = dpxDikeyDuzen(this, 0);
    duzen->addWidget(etiket_);
    if (girdi_)
        duzen->addWidget(girdi_);
    ipucu_->setFont(dpxYazi(11.2));
    ipucu_->setTextFormat(Qt::PlainText);
    ipucu_->setWordWrap(true);
    ipucu_->setContentsMargins(0, 3, 0, 0);
    duzen->addWidget(ipucu_);
    setIpucu(ipucu);
}

void DpxAlan::setIpucu(const QString &ipucu) {
    ipucuMetni_ = ipucu;
    altSatiriCiz();
}

void DpxAlan::hataAyarla(const std::optional<QString> &hata) {
    if (hata == hata_)
        return;
    hata_ = hata;
    altSatiriCiz();
}

QString DpxAlan::altSatir() const {
    // isHidden reads the label's own flag, so the text is reported even before the window holding
    // the field is shown.
    return ipucu_->isHidden() ? QString() : ipucu_->text();
}

void DpxAlan::altaKoy(QWidget *satir) {
    auto *duzen = qobject_cast<QVBoxLayout *>(layout());
    duzen->insertWidget(duzen->indexOf(ipucu_), satir);
}

void DpxAlan::altSatiriCiz() {
    // An error holding an empty string leaves the hint in place, although hata() still returns it.
    const bool hatali = hata_ && !hata_->isEmpty();
    const QString metin = hatali ? *hata_ : ipucuMetni_;
    ipucu_->setText(metin);
    QPalette palet = ipucu_->palette();
    palet.setColor(QPalette::WindowText, QColor(hatali ? Tema::Palet::kirmizi600 : Tema::Palet::gri400));
    ipucu_->setPalette(palet);
    ipucu_->setVisible(!metin.isEmpty());
}

} // namespace tarvix
