/*
 * Frames a cafe screen: a header, bands and the body are stacked in one vertical layout whose
 * first item is the header. The setters write into ayar_ and then call basligiKur, which makes a
 * whole new header from ayar_, the rights and the remembered mode and swaps it in; kpilerAyarla
 * can also change the chips without that. A width that reaches another measure and a change signal
 * from the login or the mode store end in the same rebuild. On the cash tab kipiAnimsa stores the
 * mode for the other screens.
 */
#include "app/ekranlar/kafe/kafe_kabuk.h"

#include "app/ekranlar/kafe/kafe_kasa_kipi.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// The normal form's framed body: a white card with the body inside.
class CerceveliGovde : public KfKartZemini {
public:
    explicit CerceveliGovde(QWidget *govde) {
        auto *d =
            dpxDikeyDuzen(this, -1, {KfKart::kGolge, KfKart::kGolge, KfKart::kGolge, KfKart::kGolge + 1});
        d->addWidget(govde);
    }
};

} // namespace

KafeKabuk::KafeKabuk(Kapsayici &oturum, Ayar ayar, QWidget *ust)
    : KafeKabukKapsami(KafeSeritOlcu::genis, ayar.inceSerit, ust), oturum_(oturum), ayar_(std::move(ayar)) {
    setObjectName(QStringLiteral("kafe-kabuk-") + kafeSekmeBilgisi(ayar_.sekme).anahtar);
    // Set before basligiKur runs, because the header is built from the stored measure and the base
    // class was only given genis as a start value.
    ayarla(kafeSeritOlcusu(width(), ayar_.inceSerit), ayar_.inceSerit);
    dizi_ = dpxDikeyDuzen(this, 0);
    dizi_->addWidget(new QWidget(this)); // the header's place, filled by basligiKur
    for (QWidget *bant : ayar_.bantlar)
        dizi_->addWidget(bant);
    if (ayar_.govde) {
        // In the thin form the body gets the full area; the normal form puts it into a holder that
        // carries the padding and, if asked for, the white card.
        if (ayar_.inceSerit) {
            dizi_->addWidget(ayar_.govde, 1);
        } else {
            auto *yer = new QWidget(this);
            auto *d = dpxDikeyDuzen(yer, -1, ayar_.dolgu);
            d->addWidget(ayar_.cerceveliGovde ? new CerceveliGovde(ayar_.govde) : ayar_.govde, 1);
            dizi_->addWidget(yer, 1);
        }
    } else {
        // Without a body the stretch takes the spare height, so the header and the bands stay at
        // the top.
        dizi_->addStretch(1);
    }
    basligiKur();
    // Built again when the rights or the remembered mode change.
    connect(&oturum_.al<AuthNotifier>(), &AuthNotifier::degisti, this, [this] { basligiKur(); });
    connect(&kafeKasaKipiProvider(oturum_), &KafeKasaKipi::degisti, this, [this] { basligiKur(); });
}

// The order of the tests decides. On the cash tab the flag wins over a remembered mode. Elsewhere
// a user with both rights and nothing remembered gets false, since the cashier right is asked
// before the waiter right.
bool KafeKabuk::garsonKipiHesapla(KafeSekme sekme, bool garson, std::optional<bool> hatirlanan,
                                  const KafeYetki &yetki) {
    if (sekme == KafeSekme::kasa)
        return garson;
    if (hatirlanan)
        return *hatirlanan;
    return yetki.kasiyer ? false : yetki.garson;
}

bool KafeKabuk::garsonKipi() const {
    return garsonKipiHesapla(ayar_.sekme, ayar_.garson, kafeKasaKipiProvider(oturum_).deger(),
                             kafeYetkiProvider(oturum_));
}

QList<KafeSekme> KafeKabuk::sekmeler() const {
    const KafeYetki yetki = kafeYetkiProvider(oturum_);
    QList<KafeSekme> l;
    // The screen's own tab stays even when the rights would hide it, so the strip has an entry for
    // the selected tab.
    for (KafeSekme s : kafeSekmeler())
        if (s == ayar_.sekme || kafeSekmeGorunur(s, yetki))
            l << s;
    return l;
}

QString KafeKabuk::sekmeRotasi(KafeSekme sekme, bool garsonKipi) {
    if (sekme == KafeSekme::kasa)
        return garsonKipi ? QStringLiteral("/zelpa-kafem/garson") : QStringLiteral("/zelpa-kafem");
    return kafeSekmeBilgisi(sekme).rota;
}

void KafeKabuk::basligiKur() {
    const bool garson = garsonKipi();
    const bool ince = ayar_.inceSerit;
    const KafeSeritOlcu olcu = olcuDegeri();
    QWidget *sekmeSeridi = nullptr;
    // Only the thin strip can leave its tabs out; the normal header shows them whatever
    // sekmeleriGizle holds.
    if (!(ince && ayar_.sekmeleriGizle)) {
        // The callback may outlive the shell, hence the guarded pointer. It asks for the mode at
        // the click, so the cash tab leads to the route of the mode that holds then.
        QPointer<KafeKabuk> ben(this);
        sekmeSeridi =
            new kafe::SekmeSeridi({.sekmeler = sekmeler(),
                                   .secili = ayar_.sekme,
                                   .garson = garson,
                                   .ikonlu = !ince || olcu == KafeSeritOlcu::genis,
                                   .yukseklik = ince ? 56 : 44,
                                   .secildi = [ben](KafeSekme s) {
                                       if (ben)
                                           ekranaGit(ben->oturum_, sekmeRotasi(s, ben->garsonKipi()));
                                   }});
    }
    QWidget *yeni = nullptr;
    if (ince) {
        yeni = new kafe::InceSerit(olcu, sekmeSeridi, ayar_.kpiler, ayar_.eylemler);
    } else {
        const KafeSekmeBilgisi &b = kafeSekmeBilgisi(ayar_.sekme);
        yeni = new kafe::NormalBaslik(
            {.sekme = ayar_.sekme,
             .baslik = ayar_.sekme == KafeSekme::kasa && garson ? QStringLiteral("Garson") : b.baslik,
             .altBaslik = ayar_.altBaslik,
             .olcu = olcu,
             .sekmeSeridi = sekmeSeridi,
             .kpiSeridi = ayar_.kpiler.isEmpty() ? nullptr : new kafe::KpiSeridi(ayar_.kpiler),
             .eylemler = ayar_.eylemler.isEmpty() ? nullptr : kafe::kafeEylemSatiri(ayar_.eylemler)});
    }
    // The old header is fetched before the insertion, which moves it from index 0 to 1. It is
    // removed with deleteLater because the rebuild may have been set off from inside it, by one of
    // its own buttons for instance; hide takes it off the screen until then.
    QLayoutItem *eski = dizi_->itemAt(0);
    QWidget *eskiWidget = eski ? eski->widget() : nullptr;
    dizi_->insertWidget(0, yeni);
    if (eskiWidget) {
        dizi_->removeWidget(eskiWidget);
        eskiWidget->deleteLater();
        eskiWidget->hide();
    }
    baslik_ = yeni;
    // Gathered anew from the new header: entry i must be the chip of ayar_.kpiler entry i, which
    // kpilerAyarla relies on when it changes figures in place.
    kpiHaplari_.clear();
    for (kafe::KpiHap *hap : yeni->findChildren<kafe::KpiHap *>())
        kpiHaplari_ << hap;
}

void KafeKabuk::altBaslikAyarla(const QString &altBaslik) {
    ayar_.altBaslik = altBaslik;
    basligiKur();
}

void KafeKabuk::kpilerAyarla(QList<KafeKpi> kpiler) {
    if (kpiler == ayar_.kpiler)
        return;
    // The thin strip makes each chip once; the normal header's strip too.
    bool yerinde = kpiler.size() == ayar_.kpiler.size() && kpiHaplari_.size() == kpiler.size();
    // Stops at the first label that differs or chip that is gone. With labels A, B a list A, B
    // with new figures is changed in place; B, A or A, B, C builds the header again.
    for (qsizetype i = 0; yerinde && i < kpiler.size(); ++i)
        yerinde = kpiler.at(i).etiket == ayar_.kpiler.at(i).etiket && kpiHaplari_.at(i);
    ayar_.kpiler = std::move(kpiler);
    if (!yerinde) {
        basligiKur();
        return;
    }
    for (qsizetype i = 0; i < ayar_.kpiler.size(); ++i) {
        kpiHaplari_.at(i)->kpiAyarla(ayar_.kpiler.at(i));
        // The chip's width may follow its figure: the strip lays out again, and a row that sits
        // in a scroller (which never resizes it by itself) takes its new width.
        QWidget *satir = kpiHaplari_.at(i)->parentWidget();
        if (satir && satir->parentWidget() &&
            qobject_cast<QScrollArea *>(satir->parentWidget()->parentWidget()))
            satir->adjustSize();
        for (QWidget *w = kpiHaplari_.at(i); w && w != this; w = w->parentWidget())
            w->updateGeometry();
    }
}

void KafeKabuk::sekmeleriGizleAyarla(bool gizle) {
    if (gizle == ayar_.sekmeleriGizle)
        return;
    ayar_.sekmeleriGizle = gizle;
    basligiKur();
}

void KafeKabuk::eylemlerAyarla(QList<KafeEylemUretici> eylemler) {
    ayar_.eylemler = std::move(eylemler);
    basligiKur();
}

void KafeKabuk::sekmeAyarla(KafeSekme sekme, bool garson) {
    if (sekme == ayar_.sekme && garson == ayar_.garson)
        return;
    ayar_.sekme = sekme;
    ayar_.garson = garson;
    setObjectName(QStringLiteral("kafe-kabuk-") + kafeSekmeBilgisi(sekme).anahtar);
    basligiKur();
    kipiAnimsa();
}

void KafeKabuk::kipiAnimsa() {
    if (ayar_.sekme != KafeSekme::kasa)
        return;
    // After the current frame, and only if the shell is still shown then: a shell built and
    // dropped in one turn (a route passed through) leaves the remembered mode alone.
    QPointer<KafeKabuk> ben(this);
    // The tab and the flag are read when the timer fires, so after several changes in one turn the
    // last one is stored.
    QTimer::singleShot(0, this, [ben] {
        if (ben && ben->isVisible() && ben->ayar_.sekme == KafeSekme::kasa)
            kafeKasaKipiProvider(ben->oturum_).ayarla(ben->ayar_.garson);
    });
}

void KafeKabuk::resizeEvent(QResizeEvent *olay) {
    KafeKabukKapsami::resizeEvent(olay);
    const KafeSeritOlcu olcu = kafeSeritOlcusu(olay->size().width(), ayar_.inceSerit);
    // Most resizes end here, as the header is rebuilt only for another measure. ayarla has to come
    // before basligiKur, which reads the stored value; it also tells the dependants in the body.
    if (olcu == olcuDegeri())
        return;
    ayarla(olcu, ayar_.inceSerit);
    basligiKur();
}

void KafeKabuk::showEvent(QShowEvent *olay) {
    KafeKabukKapsami::showEvent(olay);
    // Only the first show counts: a shell hidden and shown again does not overwrite a mode that
    // was stored meanwhile.
    if (std::exchange(ilkGosterim_, false))
        kipiAnimsa();
}

void KafeKabuk::paintEvent(QPaintEvent *) {
    QPainter(this).fillRect(rect(), kfRenk(ayar_.zemin));
}

} // namespace tarvix
