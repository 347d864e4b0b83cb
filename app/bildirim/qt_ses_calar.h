#pragma once

#include "app/bildirim/ses_calar.h"

#include <QHash>
#include <QPointer>
#include <QTimer>

class QSoundEffect;

namespace tarvix {

// Plays through Qt Multimedia. Each code's effect is loaded on its first use and kept while
// sounds keep coming, so a repeated sound (the till's beep at every scan) starts without reading
// its file again. Once none has played for kSessizlikMs the effects go, with their decoded samples
// and audio streams: a reminder's sound plays once in a while, and kept they held their buffers
// for the rest of the session. The next sound loads its effect again.
class QtSesCalar final : public SesCalar {
public:
    static constexpr int kSessizlikMs = 4000;

    QtSesCalar();
    ~QtSesCalar() override;

    bool cal(const QString &kod, const QString &dosya) override;
    void sustugunda(std::function<void()> geriCagirim) override;

private:
    // Whether a sound is still being heard; on a machine without an audio output none ever is.
    bool caliyor() const;
    void bitti();
    void sessizlikDoldu();

    QHash<QString, QSoundEffect *> efektler_;
    QPointer<QSoundEffect> son_;
    QTimer sessizlik_;
    std::function<void()> sustu_;
};

} // namespace tarvix
