/*
 * Holds what write flows share: the busy count, the change signal and the saved transaction id.
 * Phase changes reach the count through bildir, and closing a flow withdraws its share.
 */
#include "app/ekranlar/kasa/cekirdek/ks_akis_temeli.h"

#include <qcoro/qcorotimer.h>

#include <stdexcept>

namespace tarvix {

namespace {

// Changed only by sayaciGuncelle, on the UI thread.
int gMesgul = 0;

} // namespace

KsAkisTemeli::KsAkisTemeli(Kalicilik kalicilik, QObject *ust)
    : QObject(ust), kalicilik_(std::move(kalicilik)),
      bekleme_([](std::chrono::milliseconds sure) { return QCoro::sleepFor(sure); }) {}

KsAkisTemeli::~KsAkisTemeli() {
    kapat();
}

bool KsAkisTemeli::yeniIslemeAcik() const {
    return asama_ != KsAkisAsamasi::gonderiliyor && asama_ != KsAkisAsamasi::belirsiz && !sorguluyor_;
}

void KsAkisTemeli::kapat() {
    if (kapatildi_)
        return;
    // Set before the count is updated, so a flow closed while sending stops counting as busy.
    kapatildi_ = true;
    sayaciGuncelle();
    disconnect(this, &KsAkisTemeli::degisti, nullptr, nullptr);
}

int KsAkisTemeli::mesgulSayisi() {
    return gMesgul;
}

void KsAkisTemeli::sayaciGuncelle() {
    const bool mesgul = (asama_ == KsAkisAsamasi::gonderiliyor || sorguluyor_) && !kapatildi_;
    // sayildi_ remembers whether this flow is in the total, so repeated calls add or remove it
    // only once.
    if (mesgul == sayildi_)
        return;
    sayildi_ = mesgul;
    gMesgul += mesgul ? 1 : -1;
}

void KsAkisTemeli::bildir() {
    sayaciGuncelle();
    if (!kapatildi_)
        Q_EMIT degisti();
}

QCoro::Task<bool> KsAkisTemeli::kaydiYaz(QString islemId) {
    try {
        // The coroutine awaits its own copy, which stays alive while suspended even if the member
        // does not.
        Kalicilik kalicilik = kalicilik_;
        if (kalicilik) {
            const std::optional<QString> id = islemId;
            co_await kalicilik(id);
        }
    } catch (...) {
        co_return false;
    }
    co_return true;
}

QCoro::Task<> KsAkisTemeli::kaydiSil() {
    if (!kayitli_ || kapatildi_)
        co_return;
    // Cleared before the await, so a second call meanwhile returns at once.
    kayitli_ = false;
    try {
        Kalicilik kalicilik = kalicilik_;
        if (kalicilik) {
            const std::optional<QString> yok;
            co_await kalicilik(yok);
        }
    } catch (...) {
        // The record stays on disk; the next start finds it and settles it again.
    }
}

// Throws under exactly the conditions in which yeniIslemeAcik returns false.
void KsAkisTemeli::baslatilabilir() const {
    if (asama_ == KsAkisAsamasi::gonderiliyor || asama_ == KsAkisAsamasi::belirsiz || sorguluyor_)
        throw std::logic_error(kSurenIslem.toStdString());
}

} // namespace tarvix
