#include "dpx_durum_alani.h"

#include "app/kit/dpx_durum_karti.h"

#include <QVBoxLayout>

namespace tarvix {

DpxDurumAlani::DpxDurumAlani(std::function<QWidget *()> icerikKurucu, std::function<void()> yenidenDene,
                             QWidget *ust)
    : QWidget(ust), icerikKurucu_(std::move(icerikKurucu)), yenidenDene_(std::move(yenidenDene)),
      dizi_(new QVBoxLayout(this)) {
    dizi_->setContentsMargins(0, 0, 0, 0);
    dizi_->setSpacing(0);
    ayarla(std::nullopt, false);
}

void DpxDurumAlani::ayarla(const std::optional<QString> &hata, bool veriVar) {
    // Later, not now: the retry button of the old view may be the caller.
    if (gosterilen_) {
        dizi_->removeWidget(gosterilen_);
        gosterilen_->hide();
        gosterilen_->deleteLater();
    }
    QWidget *yeni = nullptr;
    if (veriVar) {
        gorunum_ = Gorunum::icerik;
        yeni = icerikKurucu_ ? icerikKurucu_() : nullptr;
        if (!yeni)
            yeni = new QWidget;
    } else if (!hata) {
        gorunum_ = Gorunum::yukleniyor;
        yeni = DpxDurumKarti::yukleniyor(DpxDurumKarti::Cerceve::yok);
    } else {
        gorunum_ = Gorunum::hata;
        // Through a guard: the retry may rebuild this very view.
        QPointer<DpxDurumAlani> self(this);
        yeni = DpxDurumKarti::hata(
            *hata,
            [self] {
                if (self && self->yenidenDene_)
                    self->yenidenDene_();
            },
            DpxDurumKarti::Cerceve::yok);
    }
    gosterilen_ = yeni;
    dizi_->addWidget(yeni);
}

} // namespace tarvix
