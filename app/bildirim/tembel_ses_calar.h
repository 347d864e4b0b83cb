#pragma once

#include "app/bildirim/ses_calar.h"

#include <memory>
#include <vector>

namespace tarvix {

// The player the program uses: the real one (Qt Multimedia and the sound system's libraries
// behind it) lives in a library of its own beside app.so and is loaded when the first sound
// plays, so that start-up does not load a dozen audio libraries for a sound that may never
// play. Without that library nothing is heard, and that is logged once. Each time the player is
// quiet again, the read-only pages of what that load brought (the player, Qt Multimedia, the
// sound system's client and its codecs) go back to the page cache: a reminder's sound plays for a
// second and would keep them resident all session; the next sound maps again what it runs.
class TembelSesCalar final : public SesCalar {
public:
    explicit TembelSesCalar(QString kutuphane = kutuphaneYolu()) : kutuphane_(std::move(kutuphane)) {}

    bool cal(const QString &kod, const QString &dosya) override;
    // Called after those pages have gone.
    void sustugunda(std::function<void()> geriCagirim) override { sustu_ = std::move(geriCagirim); }

    // The file next to the library this code is in.
    static QString kutuphaneYolu();

private:
    QString kutuphane_;
    void sustu();

    std::unique_ptr<SesCalar> gercek_;
    bool denendi_ = false;
    std::vector<const void *> oncekiNesneler_; // loaded before the player
    std::function<void()> sustu_;
};

} // namespace tarvix
