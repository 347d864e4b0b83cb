/*
 * Puts an outcome line and a button row under the body widget and ties them to one DpxFormDurumu.
 * Clicks on the primary button and the keys go to that state, whose signals either leave as the
 * card's own or end in ciz, which redraws the buttons and the line from the state. Leaving runs
 * through kapatilabilir, whether it starts from Esc, the cancel button or the owner.
 */
#include "app/kit/dpx_form_karti.h"

#include "app/core/tema.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

DpxFormKarti::DpxFormKarti(Ayar ayar, QWidget *ust)
    : QWidget(ust), ayar_(std::move(ayar)), durum_(new DpxFormDurumu(this)),
      govde_(ayar_.govde ? ayar_.govde : new QWidget) {
    setObjectName(ayar_.ad);
    auto *d = dpxDikeyDuzen(this, 10);
    d->addWidget(govde_);
    sonuc_ = new QLabel(this);
    sonuc_->setObjectName(ayar_.ad + QStringLiteral("-sonuc"));
    sonuc_->setWordWrap(true);
    sonuc_->setTextFormat(Qt::PlainText);
    sonuc_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kirmizi600)));
    sonuc_->hide();
    d->addWidget(sonuc_);

    dugmeler_ = new QWidget(this);
    auto *alt = dpxYatayDuzen(dugmeler_, 8);
    alt->addStretch(1);
    const QPointer<DpxFormKarti> ben(this);
    if (!ayar_.vazgecEtiketi.isEmpty()) {
        vazgec_ = new DpxDugme({.etiket = ayar_.vazgecEtiketi, .eylem = [ben] {
                                    if (ben)
                                        ben->vazgecIste();
                                }});
        vazgec_->setObjectName(ayar_.ad + QStringLiteral("-vazgec"));
        alt->addWidget(vazgec_);
    }
    birincil_ = new DpxDugme(
        {.etiket = ayar_.birincilEtiket, .simge = ayar_.birincilSimge, .birincil = true, .eylem = [ben] {
             if (ben)
                 ben->durum_->kaydetIste();
         }});
    birincil_->setObjectName(ayar_.ad + QStringLiteral("-kaydet"));
    alt->addWidget(birincil_);
    d->addWidget(dugmeler_);

    durum_->tuslariKur(this, {.esc = ayar_.escVazgecer});
    connect(durum_, &DpxFormDurumu::kaydetIstendi, this, &DpxFormKarti::kaydetIstendi);
    connect(durum_, &DpxFormDurumu::escBasildi, this, &DpxFormKarti::vazgecIste);
    connect(durum_, &DpxFormDurumu::mesgulDegisti, this, &DpxFormKarti::ciz);
    connect(durum_, &DpxFormDurumu::sonucDegisti, this, &DpxFormKarti::ciz);
    durum_->govdeAyarla(this, [this] { return QList<QWidget *>{govde_}; });
}

DpxFormKarti::~DpxFormKarti() = default;

void DpxFormKarti::birincilEtiketiAyarla(const QString &etiket) {
    ayar_.birincilEtiket = etiket;
    birincil_->setEtiket(etiket);
}

void DpxFormKarti::saltOkunurAyarla(bool saltOkunur) {
    durum_->saltOkunurAyarla(saltOkunur);
    dugmeler_->setVisible(!saltOkunur);
}

void DpxFormKarti::ciz() {
    const bool mesgul = durum_->mesgul();
    birincil_->setMesgul(mesgul);
    // vazgec_ stays null when the settings give no cancel label.
    if (vazgec_)
        vazgec_->setEnabled(!mesgul);
    const std::optional<QString> &sonuc = durum_->sonuc();
    sonuc_->setText(sonuc.value_or(QString()));
    sonuc_->setVisible(sonuc.has_value());
}

bool DpxFormKarti::kapatilabilir() {
    // The permission may come after the card is gone, so the callback holds a guarded pointer. A
    // true result emits nothing here: vazgecIste emits then, and the callback serves the later
    // consent.
    const QPointer<DpxFormKarti> ben(this);
    return durum_->ayrilmaIzni([ben] {
        if (ben)
            Q_EMIT ben->vazgecildi();
    });
}

void DpxFormKarti::vazgecIste() {
    if (kapatilabilir())
        Q_EMIT vazgecildi();
}

} // namespace tarvix
