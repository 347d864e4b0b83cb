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

// One square-wave tone of a signal: its start from the signal's start, frequency and length.
struct PkTon {
    int gecikmeMs = 0;
    double hz = 0;
    int ms = 0;
};

// The station's six signals.
enum class PkSes { ok, uyari, hata, bitti, yurtDisi, hediye };

// The packing station's signals by ear, so the packer keeps their eyes on the parcel: each a list
// of square-wave tones made into a WAV image in memory the first time a signal plays (a set of
// BellekSesleri, played through the notification sounds' player). With sounds off nothing is
// built or played. Playing returns at once and never fails towards the caller.
class PaketlemeSesi {
public:
    explicit PaketlemeSesi(SesCalar &calar, bool acik = true);
    static std::unique_ptr<PaketlemeSesi> olustur(Kapsayici &kapsayici);

    bool sesAcik() const { return sesler_.sesAcik(); }
    void sesAcikAyarla(bool acik) { sesler_.sesAcikAyarla(acik); }

    void ok() { cal(PkSes::ok); }
    void uyari() { cal(PkSes::uyari); }
    void hata() { cal(PkSes::hata); }
    void bitti() { cal(PkSes::bitti); }
    void yurtDisi() { cal(PkSes::yurtDisi); }
    void hediye() { cal(PkSes::hediye); }
    bool cal(PkSes ses);
    // The error beep the dialogs are handed.
    std::function<void()> hataBipi();

    static QList<PkTon> tonlar(PkSes ses);
    // "ok", "uyari", "hata", "bitti", "yurt_disi", "hediye".
    static QString ad(PkSes ses);
    // The player's code ("paketleme_ok") and the path it plays from.
    static QString kod(PkSes ses);
    static QString dosya(PkSes ses);

private:
    BellekSesleri sesler_;
};

// The WAV image of a tone list: 16-bit mono PCM at 22050 samples a second, 20 ms of silence after
// the last tone; each tone a square wave that starts high, rises over 2 ms and falls by 60 dB over
// its length; overlapping tones add up.
QByteArray wavUret(const QList<PkTon> &tonlar);

} // namespace tarvix
