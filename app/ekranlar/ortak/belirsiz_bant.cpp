#include "app/ekranlar/ortak/belirsiz_bant.h"

#include "app/kit/dpx_gorunur_tut.h"

#include "app/core/tema.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

BelirsizBant::BelirsizBant(Ayar ayar, QWidget *ust) : QFrame(ust) {
    setObjectName(ayar.ad);
    setStyleSheet(
        QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 10px; }")
            .arg(ayar.ad, Tema::stilRengi(Tema::Palet::amber50), Tema::stilRengi(Tema::Palet::amber200)));
    // Shown below the fold of a form, it comes into view: the user looks for what happened.
    dpxGosterilinceGoruneKaydir(this);
    auto *d = dpxDikeyDuzen(this, 8, {14, 10, 14, 10});
    const QString renk = QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::amber800));
    if (!ayar.baslik.isEmpty()) {
        auto *baslik = new QLabel(ayar.baslik, this);
        baslik->setTextFormat(Qt::PlainText);
        baslik->setFont(dpxYazi(13, QFont::DemiBold));
        baslik->setStyleSheet(renk);
        d->addWidget(baslik);
    }
    metin_ = new QLabel(this);
    metin_->setObjectName(QStringLiteral("belirsizMetni"));
    metin_->setTextFormat(Qt::PlainText);
    metin_->setWordWrap(true);
    metin_->setStyleSheet(renk);
    d->addWidget(metin_);
    if (!ayar.dugmeler.isEmpty()) {
        auto *satir = new QWidget(this);
        auto *sd = new SarmaliDuzen(8, 8, false, satir);
        for (Dugme &b : ayar.dugmeler) {
            auto *dugme = new DpxDugme(
                {.etiket = b.etiket, .birincil = b.birincil, .eylem = std::move(b.eylem)}, satir);
            dugme->setObjectName(b.ad);
            sd->addWidget(dugme);
            dugmeler_.append(dugme);
            mesgulGosterir_.append(b.mesgulGosterir);
        }
        d->addWidget(satir);
    }
    // The editor that frames the band holds its body while the band shows.
    setProperty(DpxFormDurumu::kBelirsizBant, true);
    hide();
}

void BelirsizBant::goster(const QString &metin, bool mesgul) {
    // Another outcome while shown is news too.
    if (isVisible() && !metin.isEmpty() && metin != metin_->text())
        dpxGoruneKaydir(this);
    metin_->setText(metin);
    mesgul_ = mesgul;
    for (int i = 0; i < dugmeler_.size(); ++i) {
        if (mesgulGosterir_[i])
            dugmeler_[i]->setMesgul(mesgul);
        else
            dugmeler_[i]->setEnabled(!mesgul);
    }
    setVisible(!metin.isEmpty());
    if (!metin.isEmpty())
        DpxFormDurumu::bantGosterildi(this);
}

void BelirsizBant::alanlariTut(bool tut) {
    setProperty(DpxFormDurumu::kBelirsizBant, tut);
}

void BelirsizBant::metinAyarla(const QString &metin) {
    metin_->setText(metin);
}

QString BelirsizBant::metin() const {
    return metin_->text();
}

DpxDugme *BelirsizBant::dugme(const QString &ad) const {
    for (DpxDugme *b : dugmeler_)
        if (b->objectName() == ad)
            return b;
    return nullptr;
}

} // namespace tarvix
