#pragma once

#include "app/bildirim/ses_calar.h"

#include <QHash>
#include <QPointer>

#include <memory>

class QSoundEffect;

namespace tarvix {

// Plays through Qt Multimedia. Each code's effect is loaded on its first use and kept, so a
// repeated sound starts without reading its file again.
class QtSesCalar final : public SesCalar {
public:
    QtSesCalar();
    ~QtSesCalar() override;

    bool cal(const QString &kod, const QString &dosya) override;

private:
    QHash<QString, QSoundEffect *> efektler_;
    QPointer<QSoundEffect> son_;
};

} // namespace tarvix
