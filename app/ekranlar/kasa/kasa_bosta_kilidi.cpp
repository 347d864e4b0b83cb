/*
 * Keeps the lock state around a single timer: each arming first cancels the previous one, and
 * nothing is armed while locked, after bitir, without positive minutes or when the PIN hook says
 * there is none. When the time runs out, a busy till gets another full period; otherwise one hook
 * runs before the lock and one after it.
 */
#include "app/ekranlar/kasa/kasa_bosta_kilidi.h"

#include "app/ekranlar/kasa/kasa_satis_saati.h"

namespace tarvix {

KasaBostaKilidi::KasaBostaKilidi(KasaSatisSaati &saat, Kancalar kancalar)
    : zamanlayici_(saat.zamanlayici()), k_(std::move(kancalar)) {}

KasaBostaKilidi::~KasaBostaKilidi() = default;

void KasaBostaKilidi::kur() {
    zamanlayici_->iptal();
    if (bitti_ || !k_.dakika)
        return;
    const int dk = k_.dakika();
    if (dk <= 0 || kilitli_)
        return;
    if (k_.pinVar && !k_.pinVar())
        return;
    zamanlayici_->kur(std::chrono::minutes(dk), [this] { sureDoldu(); });
}

void KasaBostaKilidi::aktivite() {
    if (!kilitli_ && !bitti_)
        kur();
}

void KasaBostaKilidi::sureDoldu() {
    if (bitti_ || kilitli_)
        return;
    if (k_.mesgul && k_.mesgul()) {
        kur();
        return;
    }
    if (k_.kilitlenecek)
        k_.kilitlenecek();
    // What closed may have re-armed the timer on its way out.
    zamanlayici_->iptal();
    kilitli_ = true;
    if (k_.kilitlendi)
        k_.kilitlendi();
}

void KasaBostaKilidi::kilitle() {
    zamanlayici_->iptal();
    kilitli_ = true;
}

void KasaBostaKilidi::ac() {
    kilitli_ = false;
    kur();
}

void KasaBostaKilidi::dakikaDegisti(int dakika) {
    // kur takes its minutes from the dakika hook; dakika_ serves only to spot a change, and the
    // first call just records it without arming.
    const bool ilk = !dakika_;
    if (!ilk && *dakika_ == dakika)
        return;
    dakika_ = dakika;
    if (!ilk)
        kur();
}

void KasaBostaKilidi::bitir() {
    bitti_ = true;
    zamanlayici_->iptal();
}

} // namespace tarvix
