/*
 * Derives what is visible from the update gate, the session and the hold callback, all read afresh
 * in yenile(), which runs once at construction and then on either service's signal. A mandatory
 * update hides the content and drops the card; otherwise the content is shown and the card is
 * created or removed as needed. Each pass ends in yerlestir(), which also follows resizes.
 */
#include "app/baslangic/guncelleme_katmani.h"

#include "app/guncelleme/guncelleme_ekranlari.h"
#include "app/guncelleme/guncelleme_kapisi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

namespace tarvix {

GuncellemeKatmani::GuncellemeKatmani(Kapsayici &kapsayici, QWidget *icerik, std::function<bool()> tutuluyor,
                                     QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici), icerik_(icerik), tutuluyor_(std::move(tutuluyor)) {
    setObjectName(QStringLiteral("GuncellemeKatmani"));
    // Reparenting hides a widget; the yenile() below shows it again unless an update is mandatory.
    icerik_->setParent(this);
    connect(&kapsayici.al<GuncellemeKapisi>(), &GuncellemeKapisi::durumDegisti, this,
            &GuncellemeKatmani::yenile);
    connect(&kapsayici.al<AuthNotifier>(), &AuthNotifier::degisti, this, &GuncellemeKatmani::yenile);
    yenile();
}

void GuncellemeKatmani::yenile() {
    const GuncellemeDurumu &durum = kapsayici_.al<GuncellemeKapisi>().durum();
    if (durum.zorunlu) {
        if (!zorunlu_) {
            zorunlu_ = new ZorunluGuncellemeEkrani(kapsayici_, this);
            zorunlu_->show();
        }
        icerik_->hide();
        if (kart_)
            kart_->deleteLater();
        yerlestir();
        return;
    }
    if (zorunlu_)
        zorunlu_->deleteLater();
    icerik_->show();

    const bool girmis = kapsayici_.al<AuthNotifier>().state().status == AuthStatus::authenticated;
    // A stage that is set keeps the card up even if the offer was postponed.
    const bool teklif = (durum.bilgi.guncellemeVar && !durum.ertelendi) || durum.asama.has_value();
    // Neither connected signal reports a change of tutuluyor_, so whoever changes its answer has
    // to call yenile().
    if (girmis && !tutuluyor_() && teklif) {
        if (!kart_) {
            auto *kart = new GuncellemeHazirKarti(kapsayici_, this);
            // The card rebuilds itself on the same signal as this layer, maybe after it: it says
            // when its height may have changed.
            connect(kart, &GuncellemeHazirKarti::yenilendi, this, &GuncellemeKatmani::yerlestir);
            kart_ = kart;
            kart_->show();
        }
        kart_->raise();
    } else if (kart_) {
        kart_->deleteLater();
        // Cleared at once because deletion is deferred: yerlestir() then skips the old card, and a
        // new offer builds another.
        kart_ = nullptr;
    }
    yerlestir();
}

void GuncellemeKatmani::resizeEvent(QResizeEvent *) {
    yerlestir();
}

void GuncellemeKatmani::yerlestir() {
    icerik_->setGeometry(rect());
    if (zorunlu_)
        zorunlu_->setGeometry(rect());
    if (kart_) {
        // The width comes first, since the height may depend on it: with a hint of 420 on a layer
        // 400 wide, the card gets 368 and starts at x = 16.
        const int genislik = std::min(kart_->sizeHint().width(), width() - 2 * kYanBosluk);
        const int yukseklik =
            kart_->hasHeightForWidth() ? kart_->heightForWidth(genislik) : kart_->sizeHint().height();
        kart_->setGeometry((width() - genislik) / 2, height() - kAltBosluk - yukseklik, genislik, yukseklik);
    }
}

} // namespace tarvix
