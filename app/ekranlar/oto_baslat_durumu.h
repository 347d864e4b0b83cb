#pragma once

#include "app/core/oto_baslat.h"

#include <QObject>

namespace tarvix {

class Kapsayici;

// The process's one view of starting with the desktop session, which the tray's switch and the
// label screen's card both change and follow, so the two never disagree. The entry on disk stays
// the truth: acikMi reads it, ayarla writes it and tells everyone the state read back.
class OtoBaslatDurumu : public QObject {
    Q_OBJECT
public:
    OtoBaslatDurumu() = default;
    explicit OtoBaslatDurumu(OtoBaslat oto) : oto_(std::move(oto)) {}

    // The entry's folder and program (the tray's, a test's temporary folder).
    void otoAyarla(OtoBaslat oto) { oto_ = std::move(oto); }
    const OtoBaslat &oto() const { return oto_; }

    bool acikMi() const { return oto_.acikMi(); }
    // Writes or removes the entry; the state after the attempt, which may differ from the wish.
    bool ayarla(bool acik);
    // Someone else changed the entry: the state it now has.
    void bildir(bool acik) { Q_EMIT degisti(acik); }

Q_SIGNALS:
    void degisti(bool acik);

private:
    OtoBaslat oto_;
};

OtoBaslatDurumu &otoBaslatDurumu(Kapsayici &kapsayici);

} // namespace tarvix
