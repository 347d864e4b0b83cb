#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class KasaSatisSaati;
class KasaSatisZamanlayici;

// The sale screen's PIN lock state and its idle timer. Any input re-arms the timer; when the
// setting's minutes pass without input the till locks, unless a till write or the checkout is
// busy (then it waits another period), and never without a PIN, which alone opens it again.
class KasaBostaKilidi {
public:
    struct Kancalar {
        // The setting's idle minutes; 0 or less locks never. None: never.
        std::function<int()> dakika;
        // False when the cashier has no PIN yet.
        std::function<bool()> pinVar;
        // A till write or the checkout's preparation runs.
        std::function<bool()> mesgul;
        // The idle lock comes: what is above the screen closes first.
        std::function<void()> kilitlenecek;
        // The idle lock came.
        std::function<void()> kilitlendi;
    };

    KasaBostaKilidi(KasaSatisSaati &saat, Kancalar kancalar);
    ~KasaBostaKilidi();

    bool kilitli() const { return kilitli_; }
    // Arms the timer afresh for the setting's minutes (or not at all).
    void kur();
    // Key or pointer input: the idle period starts again.
    void aktivite();
    // The idle period ran out.
    void sureDoldu();
    // Locks at once (the cashier's own lock, or the state read from the session file).
    void kilitle();
    // The PIN opened the lock: the idle period starts again.
    void ac();
    // The state read from the session file; the timer is armed by the next kur.
    void geriYukle(bool kilitli) { kilitli_ = kilitli; }
    // The setting changed: new minutes re-arm the timer.
    void dakikaDegisti(int dakika);
    // The screen ends: nothing locks any more.
    void bitir();

private:
    std::unique_ptr<KasaSatisZamanlayici> zamanlayici_;
    Kancalar k_;
    std::optional<int> dakika_;
    bool kilitli_ = false;
    bool bitti_ = false;
};

} // namespace tarvix
