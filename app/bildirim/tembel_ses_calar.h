#pragma once

#include "app/bildirim/ses_calar.h"

#include <memory>

namespace tarvix {

// The player the program uses: the real one (Qt Multimedia and the sound system's libraries
// behind it) lives in a library of its own beside app.so and is loaded when the first sound
// plays, so that start-up does not load a dozen audio libraries for a sound that may never
// play. Without that library nothing is heard, and that is logged once.
class TembelSesCalar final : public SesCalar {
public:
    explicit TembelSesCalar(QString kutuphane = kutuphaneYolu()) : kutuphane_(std::move(kutuphane)) {}

    bool cal(const QString &kod, const QString &dosya) override;

    // The file next to the library this code is in.
    static QString kutuphaneYolu();

private:
    QString kutuphane_;
    std::unique_ptr<SesCalar> gercek_;
    bool denendi_ = false;
};

} // namespace tarvix
