#pragma once

#include "app/bildirim/bellek_sesleri.h"
#include "app/ekranlar/siparis_kontrol/sk_kayitlar.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace tarvix {

class Kapsayici;
class SesCalar;

// The order-check station's four sounds without sound files: each tone sequence rendered once to
// a WAV image in memory and played through the notification sounds' player (TARVIX_SES_KAYDI
// records it), so nothing blocks the UI thread while a tone sounds. When the player cannot play,
// one of the notification sounds stands in for that sound. Playing returns at once and never fails
// towards the caller; the switch lives as long as the process's player.
class SkSesCalar {
public:
    // yedek: what sounds for that sound when the player cannot play it (a notification sound by
    // default).
    explicit SkSesCalar(SesCalar &calar, std::function<void(SkSes)> yedek = {});
    static std::unique_ptr<SkSesCalar> olustur(Kapsayici &kapsayici);

    bool acik() const { return sesler_.sesAcik(); }
    void acikAyarla(bool acik) { sesler_.sesAcikAyarla(acik); }
    // True when the sound (or its stand-in) started.
    bool cal(SkSes ses);

    static QList<SinusTonu> tonlar(SkSes ses);
    static int sureMs(SkSes ses);
    static QByteArray wav(SkSes ses);
    // The player's code ("siparis_kontrol_hata") and the path it plays from.
    static QString kod(SkSes ses);
    static QString dosya(SkSes ses);
    // The notification sound that stands in for it.
    static QString yedekKodu(SkSes ses);

private:
    std::function<void(SkSes)> yedek_;
    SkSes calinan_ = SkSes::ok;
    BellekSesleri sesler_;
};

SkSesCalar &skSesCalarProvider(Kapsayici &kapsayici);

} // namespace tarvix
