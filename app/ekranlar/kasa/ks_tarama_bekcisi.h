#pragma once

#include <QtGlobal>

#include <functional>

namespace tarvix {

// A monotonic clock in milliseconds; tests move it by hand.
using KsAnSaati = std::function<qint64()>;
// The steady clock of the process.
KsAnSaati ksGercekSaat();

// Tells a barcode scanner from a person at a dialog. A scanner types its code and an Enter a few
// milliseconds apart; that Enter must not confirm or pick anything. Presses less than 40 ms apart
// form a burst; from the third press of a burst on, input stays blocked until 300 ms after the
// latest one. The first 300 ms after the dialog opens are blocked as well, for the Enter of a
// scan that opened it.
class KsTaramaBekcisi {
public:
    static constexpr qint64 kBurstAraligi = 40;
    static constexpr qint64 kSusma = 300;

    explicit KsTaramaBekcisi(KsAnSaati saat = {});

    // Measures one key press; call it for every press, before asking.
    void basildi();
    // The burst's hold is on now.
    bool susturuldu() const;
    // Less than 300 ms since the dialog opened.
    bool yeniAcildi() const;
    bool engelli() const { return susturuldu() || yeniAcildi(); }

private:
    KsAnSaati saat_;
    qint64 acilis_;
    qint64 sonBasis_ = -1;
    int dizi_ = 0;
    qint64 susmaBitisi_ = -1;
};

} // namespace tarvix
