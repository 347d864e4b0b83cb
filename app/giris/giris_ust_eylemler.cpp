/*
 * Puts the language switch and the portal button in one row and keeps both in step with the
 * language. A click on an option only passes its code to the language notifier; the degisti signal
 * then runs guncelle, which sets the options, the caption and the size. The selection thus follows
 * the notifier's state, not the click.
 */
#include "app/giris/giris_ust_eylemler.h"

#include "app/giris/dil_notifier.h"
#include "app/giris/giris_metni.h"
#include "app/giris/giris_stili.h"
#include "app/giris/giris_sutun_kontrolleri.h"
#include "app/kit/dpx_duzen.h"

#include <QBoxLayout>
#include <QPainter>

namespace tarvix {

namespace {

// The thin line between the two options.
class Ayirici : public QWidget {
public:
    explicit Ayirici(QWidget *ust) : QWidget(ust) {
        setFixedSize(1, 32);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), beyaz(0.14)); }
};

void dilSec(Kapsayici *kapsayici, const QString &kod) {
    // The choice shows at once; the settings file follows on its own.
    dilProvider(*kapsayici).sec(kod);
}

} // namespace

GirisUstEylemler::GirisUstEylemler(Kapsayici &kapsayici, QWidget *ust) : QWidget(ust), kapsayici_(kapsayici) {
    setObjectName(QStringLiteral("girisUstEylemler"));
    auto *secenekler = new QWidget;
    auto *dilDuzeni = dpxYatayDuzen(secenekler, 0);
    // The click handlers keep this pointer, so the container must outlive the widgets.
    Kapsayici *k = &kapsayici_;
    tr_ = new DilSecenek(
        QStringLiteral("tr"), [k] { dilSec(k, QStringLiteral("tr")); }, secenekler);
    en_ = new DilSecenek(
        QStringLiteral("en"), [k] { dilSec(k, QStringLiteral("en")); }, secenekler);
    dilDuzeni->addWidget(tr_);
    dilDuzeni->addWidget(new Ayirici(secenekler));
    dilDuzeni->addWidget(en_);
    auto *hap = new CamHap(secenekler, {}, this);
    hap->setObjectName(QStringLiteral("dilSecici"));

    portal_ = new PortalDugmesi(this);

    auto *duzen = dpxYatayDuzen(this, 12);
    duzen->addWidget(hap, 0, Qt::AlignVCenter);
    duzen->addWidget(portal_, 0, Qt::AlignVCenter);

    connect(&dilProvider(kapsayici_), &DilNotifier::degisti, this, &GirisUstEylemler::guncelle);
    // The signal reports later changes only; this call sets the first state.
    guncelle();
}

void GirisUstEylemler::guncelle() {
    const bool ingilizce = dilProvider(kapsayici_).ingilizce();
    // Both options are set from the one value, so exactly one is selected.
    tr_->seciliAyarla(!ingilizce);
    en_->seciliAyarla(ingilizce);
    portal_->yaziAyarla(girisMetniProvider(kapsayici_).muhasebePortali);
    // The caption's width differs between languages, so the row takes its new size hint.
    adjustSize();
}

} // namespace tarvix
