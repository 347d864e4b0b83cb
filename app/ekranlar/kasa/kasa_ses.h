#pragma once

#include "app/bildirim/bellek_sesleri.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace tarvix {

class Kapsayici;
class SesCalar;

// The till's sounds, in this order.
enum class KasaSes { ekle, uyari, hata, tamam };

// One step of a tone sequence; a frequency of 0 is a pause.
struct KasaTon {
    int hz = 0;
    int ms = 0;

    bool operator==(const KasaTon &) const = default;
};

// The till's acoustic feedback without sound files: each kind's tone sequence is rendered once
// into a WAV image in memory and played through the notification sounds' player (a set of
// BellekSesleri). When the player cannot play, the desktop bell sounds instead. Playing returns at
// once and never fails towards the caller.
class KasaSesCalar {
public:
    // Set in the environment: nothing plays (tests, machines without sound).
    static constexpr const char *kSessizDegiskeni = BellekSesleri::kSessizDegiskeni;

    // zil: the bell that stands in for a failed sound (the desktop's by default).
    explicit KasaSesCalar(SesCalar &calar, std::function<void()> zil = {});
    static std::unique_ptr<KasaSesCalar> olustur(Kapsayici &kapsayici);

    // Whether the till's sounds play at all; the sale screen follows the setting "ses" with it.
    // On until then, as the setting's default.
    bool sesAcik() const { return sesler_.sesAcik(); }
    void sesAcikAyarla(bool acik) { sesler_.sesAcikAyarla(acik); }

    // Plays the kind; true when a sound (or the bell) was started.
    bool cal(KasaSes ses);

    static QList<KasaTon> adimlar(KasaSes ses);
    // The sequence's length: the sum of its steps.
    static int sureMs(KasaSes ses);
    // The sequence as a WAV file image: 16-bit mono PCM at 44.1 kHz.
    static QByteArray wav(KasaSes ses);
    // The player's code of the kind ("kasa_tamam") and the path it is played from.
    static QString kod(KasaSes ses);
    static QString dosya(KasaSes ses);

private:
    BellekSesleri sesler_;
};

KasaSesCalar &kasaSesCalarProvider(Kapsayici &kapsayici);

} // namespace tarvix
