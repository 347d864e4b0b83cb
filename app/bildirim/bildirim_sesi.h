#pragma once

#include "app/bildirim/ses_calar.h"

#include <QString>

#include <memory>
#include <optional>

namespace tarvix {

class Kapsayici;

// The notification sound player of the process (bildirimSesiProvider). The sound files are
// compiled into the program; the player behind it is Qt Multimedia, or the recording sink when
// the environment names a file in TARVIX_SES_KAYDI (end-to-end tests on machines without sound).
class BildirimSesi {
public:
    static constexpr const char *kKayitDegiskeni = "TARVIX_SES_KAYDI";

    explicit BildirimSesi(std::unique_ptr<SesCalar> calar);
    static std::unique_ptr<BildirimSesi> olustur(Kapsayici &kapsayici);

    // The sound file of a built-in code; none for "sessiz" and unknown codes.
    static std::optional<QString> dosyaYolu(const QString &kod);

    // Plays the code's sound, stopping the one still playing; true when it started. Silence,
    // an empty code and none give false quietly; an unknown code or a missing file are logged.
    // Never throws.
    bool cal(const std::optional<QString> &kod);

    SesCalar &calar() { return *calar_; }

private:
    std::unique_ptr<SesCalar> calar_;
};

BildirimSesi &bildirimSesiProvider(Kapsayici &kapsayici);

} // namespace tarvix
