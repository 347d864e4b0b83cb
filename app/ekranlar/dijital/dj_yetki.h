#pragma once

#include "app/tarvix_shared/core/json_fwd.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

#include <QString>

#include <chrono>
#include <functional>

namespace tarvix {

class Kapsayici;

// The agency rights of the signed-in user. A right the answer does not name is not held, and
// neither is any key outside the five: a write button shows only for a right the server gave.
struct DjYetki {
    bool view = false;
    bool create = false;
    bool edit = false;
    bool delete_ = false;
    bool manage = false;

    // The "yetkiler" object of the data, else the data itself; each right under its plain key,
    // else "dijital." or "dijital_" and the key, read as a flag (numbers, "evet", "1" …).
    static DjYetki json(const Json &veri);
    // What a screen may offer while the rights are unknown (still loading, or their read failed):
    // no write. The server checks every request anyway.
    static DjYetki kapali();
    // "view" … "manage", with or without "dijital."; false for any other key.
    bool izin(const QString &anahtar) const;
    bool operator==(const DjYetki &) const = default;
};

// The agency rights as a cached read of the session (watched under 0), loaded through
// DijitalIstemci::yetkiler and dropped when no screen watches it. A refused request elsewhere in
// the module reads them again (tazeleReddedilince), at most once in five seconds.
class DijitalYetkiSaglayici : public SaglayiciAilesi<int, DjYetki> {
public:
    static constexpr bool kOturumaAit = true;
    static constexpr std::chrono::seconds kTazelemeAraligi{5};

    explicit DijitalYetkiSaglayici(Kapsayici &oturum);

    // After a 403: the watched rights are read again unless that was done less than five
    // seconds ago; true when it was.
    bool tazeleReddedilince();
    // The clock of the five seconds (milliseconds of a steady clock); tests set their own.
    void saatAyarla(std::function<qint64()> saat) { saat_ = std::move(saat); }

private:
    std::function<qint64()> saat_;
    std::optional<qint64> sonTazeleme_;
};

DijitalYetkiSaglayici &dijitalYetkiProvider(Kapsayici &oturum);

// The rights a screen acts on: the value read, else closed (while loading, after a failed read
// or reload).
DjYetki dijitalYetkisi(const SaglayiciDurumu<DjYetki> &durum);

} // namespace tarvix
