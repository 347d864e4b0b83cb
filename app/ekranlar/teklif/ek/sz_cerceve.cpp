/*
 * Builds the frame of a contract screen and keeps it in step with its SzAkis. szEkraniBaslat ties
 * the flow's degisti signal to the screen's ciz, which is expected to call guncelle. That method
 * compares the flow's state with the last one shown and rebuilds only what differs.
 */
#include "app/ekranlar/teklif/ek/sz_cerceve.h"

#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/ekranlar/teklif/ek/sz_girdiler.h"
#include "app/kit/dpx_durum_alani.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_mesgul_cizgisi.h"

#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tarvix {

void szKaldir(QWidget *w) {
    if (!w)
        return;
    w->hide();
    // With no parent left to own it, only deleteLater frees the widget.
    w->setParent(nullptr);
    w->deleteLater();
}

QVBoxLayout *szIcerikDizisi(QWidget *icerik) {
    auto *dizi = dpxDikeyDuzen(icerik);
    return dizi;
}

void szEkraniBaslat(QWidget *ekran, SzCerceve *cerceve, SzAkis *akis, std::function<void()> ciz) {
    auto *dizi = dpxDikeyDuzen(ekran);
    dizi->addWidget(cerceve);
    // Connected before the load starts, so no change is missed; the first ciz draws the state
    // without data.
    QObject::connect(akis, &SzAkis::degisti, ekran, ciz);
    ciz();
    akis->yenile();
}

SzCerceve::SzCerceve(SzAkis *akis, std::function<QWidget *()> icerik, QWidget *ust)
    : QWidget(ust), akis_(akis) {
    auto *dis = dpxDikeyDuzen(this);
    kaydirma_ = dpxDikeyKaydirma(this);
    dis->addWidget(kaydirma_);
    auto *ic = new QWidget;
    ic->setObjectName(QStringLiteral("sz-cerceve-ici"));
    dizi_ = dpxDikeyDuzen(ic, 12, {20, 16, 20, 20});
    cubuk_ = dpxMesgulCizgisi(2, ic);
    cubuk_->setObjectName(QStringLiteral("sz-yenileniyor"));
    cubuk_->hide();
    dizi_->addWidget(cubuk_);
    QPointer<SzAkis> a = akis;
    durum_ = new DpxDurumAlani(
        std::move(icerik),
        [a] {
            if (a)
                a->yenile();
        },
        ic);
    dizi_->addWidget(durum_);
    dizi_->addStretch(1);
    kaydirma_->setWidget(ic);
}

void SzCerceve::basligiAyarla(QWidget *baslik) {
    szKaldir(baslik_);
    baslik_ = baslik;
    if (baslik)
        dizi_->insertWidget(0, baslik);
}

int SzCerceve::icerikGenisligi() const {
    const QMargins m = dizi_->contentsMargins();
    return kaydirma_->viewport()->width() - m.left() - m.right();
}

void SzCerceve::guncelle() {
    const bool veriVar = akis_->veri().has_value();
    cubuk_->setVisible(akis_->yukleniyor() && veriVar);
    const QString hata = veriVar && akis_->hataMetni() ? *akis_->hataMetni() : QString();
    // Also true when text and strip disagree, as when the strip was deleted elsewhere and its
    // QPointer is null.
    if (hata != seritHatasi_ || (hata.isEmpty() != !serit_)) {
        szKaldir(serit_);
        serit_ = nullptr;
        seritHatasi_ = hata;
        if (!hata.isEmpty()) {
            QPointer<SzAkis> a = akis_;
            serit_ = new TklYenilemeHatasi(hata, [a] {
                if (a)
                    a->yenile();
            });
            // Placed from the bar's index, which is 0 without a header and 1 with one.
            dizi_->insertWidget(dizi_->indexOf(cubuk_) + 1, serit_);
        }
    }
    // The content is made once; before it, loading and the first error alternate.
    const int gorunum = veriVar ? 2 : (akis_->hataMetni() ? 1 : 0);
    // 0 is loading, 1 the first error, 2 the content. A failed first load goes from 0 to 1 and a
    // retry back to 0, because hataMetni gives none while loading. Reloads over shown data stay at
    // 2, so ayarla is not called again.
    if (gorunum != gorunum_) {
        // Set first: making the content may come back here.
        gorunum_ = gorunum;
        durum_->ayarla(veriVar ? std::nullopt : akis_->hataMetni(), veriVar);
    }
}

} // namespace tarvix
