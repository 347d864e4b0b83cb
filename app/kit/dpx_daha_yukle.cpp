/*
 * Shows a load button with an optional error above it, driven by ayarla. A setting replaces the
 * action, error, label and busy state on the same widgets; an empty one hides them all and drops
 * the action. A press runs the action set last, unless the button is busy.
 */
#include "app/kit/dpx_daha_yukle.h"

#include "app/core/tema.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

DpxDahaYukle::DpxDahaYukle(QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("dpx-daha-yukle"));
    auto *d = dpxDikeyDuzen(this, 6, {16, 10, 16, 12});
    hata_ = dpxPikselEtiketi(QString(), 12, QFont::Normal, Tema::Palet::kirmizi600, this);
    hata_->setTextFormat(Qt::PlainText);
    hata_->setWordWrap(true);
    hata_->setAlignment(Qt::AlignHCenter);
    hata_->hide();
    d->addWidget(hata_);
    // The action goes through the widget, so the button keeps its one function across settings
    // and a press while the next rows come asks nothing.
    dugme_ = new DpxDugme({.simge = Ikon{0xf078},
                           .eylem =
                               [this] {
                                   if (eylem_ && !dugme_->mesgul())
                                       eylem_();
                               }},
                          this);
    dugme_->setObjectName(QStringLiteral("dahaFazla"));
    d->addWidget(dugme_, 0, Qt::AlignHCenter);
    // Nothing can be loaded until ayarla brings a setting.
    hide();
}

void DpxDahaYukle::ayarla(const std::optional<Ayar> &ayar) {
    setVisible(ayar.has_value());
    if (!ayar) {
        // Also releases whatever the action captured, instead of holding it while hidden.
        eylem_ = nullptr;
        return;
    }
    eylem_ = ayar->eylem;
    hata_->setText(ayar->hata);
    hata_->setVisible(!ayar->hata.isEmpty());
    dugme_->setEtiket(ayar->etiket);
    dugme_->setMesgul(ayar->mesgul);
}

QString DpxDahaYukle::hataMetni() const {
    // The label's own flag is read, so an error is still returned while a parent is hidden.
    return hata_->isHidden() ? QString() : hata_->text();
}

} // namespace tarvix
