#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace tarvix {

class SesCalar;

// A set of sounds made in memory rather than shipped as files: tones a screen gives as feedback
// (the till's, a station's). Each is a WAV image built the first time one of the set plays and
// kept for the life of the process under a resource folder of the set's own, so it plays through
// the notification sounds' player as the compiled-in sounds do, and TARVIX_SES_KAYDI records it.
// Playing returns at once and never fails towards the caller.
class BellekSesleri {
public:
    // Set in the environment: nothing of such a set plays (tests, machines without sound).
    static constexpr const char *kSessizDegiskeni = "TARVIX_SESSIZ";

    struct Ses {
        QString kod;                     // the player's code, the file's name without ".wav"
        std::function<QByteArray()> wav; // its image, made once
    };

    // klasor: the set's resource folder ("/kasa/sesler"); yedek: what sounds instead when the
    // player cannot play (none: nothing).
    BellekSesleri(SesCalar &calar, QString klasor, QList<Ses> sesler, std::function<void()> yedek = {});

    // Whether the set plays at all; on until told otherwise.
    bool sesAcik() const { return sesAcik_; }
    void sesAcikAyarla(bool acik) { sesAcik_ = acik; }

    // Plays the code; true when it (or the stand-in) started.
    bool cal(const QString &kod);

    // The path a code of the set is played from.
    static QString dosya(const QString &klasor, const QString &kod);

private:
    SesCalar &calar_;
    QString klasor_;
    QList<Ses> sesler_;
    std::function<void()> yedek_;
    bool sesAcik_ = true;
};

// The WAV file image of 16-bit mono PCM samples (little-endian) at ornekHizi samples a second.
QByteArray wavGoruntusu(const QByteArray &pcm, int ornekHizi);

// One step of a sine tone sequence: hz for ms, a pause when hz is 0 or less.
struct SinusTonu {
    int hz = 0;
    int ms = 0;
};
// The WAV image of such a sequence at 44.1 kHz, each tone with 4 ms ramps at both ends so the
// steps do not click.
QByteArray sinusWav(const QList<SinusTonu> &adimlar);

} // namespace tarvix
