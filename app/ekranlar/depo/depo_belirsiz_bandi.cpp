#include "app/ekranlar/depo/depo_belirsiz_bandi.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_yazma_akisi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

DepoBelirsizBandi::DepoBelirsizBandi(std::function<void()> kaydedilmis, std::function<void()> yenidenGonder,
                                     QWidget *ust, QString yenidenEtiketi)
    : QFrame(ust) {
    setObjectName(QStringLiteral("depoBelirsizBandi"));
    setStyleSheet(
        QStringLiteral("#depoBelirsizBandi { background: %1; border: 1px solid %2; border-radius: 10px; }")
            .arg(Tema::stilRengi(Tema::Palet::amber50), Tema::stilRengi(Tema::Palet::amber200)));
    auto *d = new QVBoxLayout(this);
    d->setContentsMargins(14, 12, 14, 12);
    d->setSpacing(8);
    auto *baslik = new QLabel(QStringLiteral("Sonuç belirsiz"), this);
    baslik->setFont(dpxYazi(13, QFont::DemiBold));
    baslik->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::amber800)));
    d->addWidget(baslik);
    metin_ = new QLabel(this);
    metin_->setTextFormat(Qt::PlainText);
    metin_->setWordWrap(true);
    metin_->setFont(dpxYazi(12));
    metin_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::amber800)));
    d->addWidget(metin_);
    // The two ways on wrap onto two lines in a narrow dialog rather than cut their texts.
    auto *satir = new QWidget(this);
    auto *sd = new SarmaliDuzen(8, 8, false, satir);
    kaydedilmis_ = new DpxDugme({.etiket = kDepoKaydedilmis, .eylem = std::move(kaydedilmis)}, satir);
    kaydedilmis_->setObjectName(QStringLiteral("kaydedilmis"));
    yenidenGonder_ = new DpxDugme({.etiket = yenidenEtiketi.isEmpty() ? kDepoYenidenGonder : yenidenEtiketi,
                                   .birincil = true,
                                   .eylem = std::move(yenidenGonder)},
                                  satir);
    yenidenGonder_->setObjectName(QStringLiteral("yenidenGonder"));
    sd->addWidget(kaydedilmis_);
    sd->addWidget(yenidenGonder_);
    d->addWidget(satir);
    hide();
}

void DepoBelirsizBandi::goster(const QString &metin, bool mesgul) {
    metin_->setText(metin);
    kaydedilmis_->setEnabled(!mesgul);
    yenidenGonder_->setMesgul(mesgul);
    setVisible(!metin.isEmpty());
}

QString DepoBelirsizBandi::metin() const {
    return metin_->text();
}

} // namespace tarvix
