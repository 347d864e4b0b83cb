#include "dpx_bos.h"

#include "app/core/tema.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

DpxBos::DpxBos(Ikon simge, const QString &metin, QWidget *ust)
    : QWidget(ust), simge_(new IkonEtiketi(simge, 26, QColor(Tema::Palet::gri300), this)),
      metin_(new QLabel(metin, this)) {
    auto *dizi = new QVBoxLayout(this);
    dizi->setContentsMargins(16, 40, 16, 40);
    dizi->setSpacing(0);
    dizi->addWidget(simge_, 0, Qt::AlignHCenter);
    dizi->addSpacing(6);
    metin_->setFont(dpxYazi(13.12));
    metin_->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(Tema::Palet::gri400)));
    metin_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    metin_->setWordWrap(true);
    metin_->setTextFormat(Qt::PlainText);
    dizi->addWidget(metin_);
}

QString DpxBos::metin() const {
    return metin_->text();
}

void DpxBos::ayarla(Ikon simge, const QString &metin) {
    simge_->simgeAyarla(simge);
    metin_->setText(metin);
}

} // namespace tarvix
