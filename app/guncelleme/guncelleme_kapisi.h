#pragma once

#include "app/tarvix_shared/core/json.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

// What the update service last said.
struct GuncellemeBilgisi {
    bool guncellemeVar = false;
    QString version; // the "version" of the update reply; empty when none is offered

    bool operator==(const GuncellemeBilgisi &) const = default;
};

// A download or installation under way.
enum class GuncellemeAsamasi { indiriliyor, kuruluyor };

struct GuncellemeDurumu {
    GuncellemeBilgisi bilgi;
    bool zorunlu = false;                   // the server demands an update
    bool ertelendi = false;                 // the user postponed the offered update
    std::optional<GuncellemeAsamasi> asama; // none when idle
    bool denetleniyor = false;              // a check runs

    bool operator==(const GuncellemeDurumu &) const = default;
};

// servisYok: this build has no update service to ask, so nothing was checked.
enum class ElleDenetimSonucu { guncel, yeniSurum, denetlenemedi, servisYok };

// The update gate (one per container): the state every update view reads,
// the server's demand for an update, and the manual check.
class GuncellemeKapisi : public QObject {
    Q_OBJECT
public:
    // Asks the update service; throws when the check fails.
    using Denetleyici = std::function<QCoro::Task<GuncellemeBilgisi>()>;

    explicit GuncellemeKapisi(QObject *ust = nullptr) : QObject(ust) {}

    const GuncellemeDurumu &durum() const { return durum_; }

    // data: the "data" object of a 426 answer that demands an update.
    void guncellemeGerekliBildir(const Json &data);

    // The update service the checks ask. Without one a manual check answers servisYok at once.
    void denetleyiciAyarla(Denetleyici denetleyici) { denetleyici_ = std::move(denetleyici); }
    // Set by the installer while it downloads or installs.
    void asamaAyarla(std::optional<GuncellemeAsamasi> asama);

    // The check the user asked for: waits for a check already running, then asks the service.
    // While an update is being downloaded or installed the answer is yeniSurum at once. A newer
    // version the user had postponed is offered again. Without an update service the answer is
    // servisYok, and no check is shown as running.
    QCoro::Task<ElleDenetimSonucu> elleDenetle();

Q_SIGNALS:
    void guncellemeGerekli(const tarvix::Json &data);
    void durumDegisti(const tarvix::GuncellemeDurumu &durum);
    void denetimBitti();

private:
    void ayarla(GuncellemeDurumu durum);

    GuncellemeDurumu durum_;
    Denetleyici denetleyici_;
};

} // namespace tarvix
