/*
 * Slides a side panel open and shut by animating the region's fixed width. ayarla notes the wanted
 * panel in acik_, has kurucu_ build its content if another one is shown, and lets genislikDegisti
 * start the slide. During closing acik_ is already yok while gosterilen_ still names the old
 * panel, so its content stays until bitti drops it.
 */
#include "app/kabuk/sag_panel_bolgesi.h"

#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"

#include <QGraphicsDropShadowEffect>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr int kUstBosluk = 12;
constexpr int kAltBosluk = 18;

int panelGenisligi(SagPanel panel, bool teamsGenis) {
    switch (panel) {
    case SagPanel::asistan:
        return SagPanelBolgesi::kAsistanGenisligi;
    case SagPanel::teams:
        return teamsGenis ? SagPanelBolgesi::kTeamsGenisGenisligi : SagPanelBolgesi::kTeamsGenisligi;
    case SagPanel::yok:
        break;
    }
    return 0;
}

} // namespace

int SagPanelBolgesi::hedefGenislik(SagPanel panel, bool teamsGenis) {
    const int g = panelGenisligi(panel, teamsGenis);
    // A closed region drops the gap as well, so its width is exactly 0.
    return g == 0 ? 0 : g + kSagBosluk;
}

SagPanelBolgesi::SagPanelBolgesi(PanelKurucu kurucu, std::function<bool()> genisMi, QWidget *ust)
    : QWidget(ust), kurucu_(std::move(kurucu)), genisMi_(std::move(genisMi)), kart_(new QWidget(this)) {
    setObjectName(QStringLiteral("SagPanelBolgesi"));
    setFixedWidth(0);
    kart_->setObjectName(QStringLiteral("sagPanelKarti"));
    kart_->setAttribute(Qt::WA_StyledBackground);
    kart_->setStyleSheet(QStringLiteral("#sagPanelKarti { background: %1; border: 1px solid %2;"
                                        " border-radius: 18px; }")
                             .arg(Tema::stilRengi(Tema::yuzey), Tema::stilRengi(Tema::Palet::gri200)));
    auto *golge = new QGraphicsDropShadowEffect(kart_);
    golge->setBlurRadius(24);
    golge->setOffset(0, 6);
    golge->setColor(QColor::fromRgba(Tema::saydam(Tema::Palet::gri900, 28)));
    kart_->setGraphicsEffect(golge);
    dpxDikeyDuzen(kart_);
    kart_->hide();

    animasyon_.setDuration(kSureMs);
    animasyon_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&animasyon_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &deger) { setFixedWidth(deger.toInt()); });
    connect(&animasyon_, &QVariantAnimation::finished, this, &SagPanelBolgesi::bitti);
}

void SagPanelBolgesi::ayarla(SagPanel panel) {
    acik_ = panel;
    // Reopening a panel while it is still sliding shut finds it in gosterilen_ and keeps its
    // content and state.
    if (panel != SagPanel::yok && panel != gosterilen_) {
        if (icerik_)
            icerik_->deleteLater();
        gosterilen_ = panel;
        icerik_ = kurucu_(panel, kart_);
        kart_->layout()->addWidget(icerik_);
        kart_->show();
    }
    genislikDegisti();
}

void SagPanelBolgesi::genislikDegisti() {
    const int yeni = hedefGenislik(acik_, genisMi_());
    // Taken from the panel shown and not from the one wanted, so the card keeps its width while
    // the region closes over it.
    const int sabit = hedefGenislik(gosterilen_, genisMi_());
    if (gosterilen_ != SagPanel::yok)
        kartGenisligi_ = sabit - kSagBosluk;
    kartiYerlestir();
    // A repeated call with an unchanged target must not restart a slide that is running or already
    // done.
    if (yeni == hedef_ && (kayiyor() || width() == yeni))
        return;
    hedef_ = yeni;
    animasyon_.stop();
    // Starting from the present width lets a slide reverse midway without a jump: reopened at 200,
    // it grows from 200.
    animasyon_.setStartValue(width());
    animasyon_.setEndValue(yeni);
    animasyon_.start();
}

void SagPanelBolgesi::bitti() {
    // An opening slide ends here too, and its content must stay.
    if (acik_ != SagPanel::yok)
        return;
    // Closed: drop the kept panel, the region is empty.
    if (icerik_)
        icerik_->deleteLater();
    icerik_ = nullptr;
    gosterilen_ = SagPanel::yok;
    kart_->hide();
}

void SagPanelBolgesi::resizeEvent(QResizeEvent *) {
    kartiYerlestir();
}

// The card keeps its full width aligned to the region's left edge; the region clips it.
void SagPanelBolgesi::kartiYerlestir() {
    // At a region height of 600 the card is 570 high; below 30 the maximum keeps the height from
    // going negative.
    kart_->setGeometry(0, kUstBosluk, kartGenisligi_, std::max(0, height() - kUstBosluk - kAltBosluk));
}

} // namespace tarvix
