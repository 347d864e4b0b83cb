#pragma once

#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"
#include "app/teams/teams_models.h"

#include <QObject>

#include <memory>
#include <optional>

namespace tarvix {
class Kapsayici;
}

namespace tarvix::teams {

class TeamsRepository;

// The session's team workspace repository over the shared client.
class TeamsRepositoryHizmeti {
public:
    static constexpr bool kOturumaAit = true;
    explicit TeamsRepositoryHizmeti(Kapsayici &kapsayici);
    ~TeamsRepositoryHizmeti();
    TeamsRepository &depo() { return *depo_; }

private:
    std::unique_ptr<TeamsRepository> depo_;
};

TeamsRepository &teamsRepositoryProvider(Kapsayici &kapsayici);

// Everything the panel lists, read while something watches it (key 0) and let go when the last
// watcher goes; a reload (yenile) keeps the data shown while the new read runs.
class TeamsBootstrapSaglayici : public SaglayiciAilesi<int, TeamsBootstrap> {
public:
    static constexpr bool kOturumaAit = true;
    explicit TeamsBootstrapSaglayici(Kapsayici &kapsayici);
    // Over another reader (the gallery's sample data).
    explicit TeamsBootstrapSaglayici(Yukleyici yukleyici) : SaglayiciAilesi(std::move(yukleyici)) {}
    Izleme izle() { return SaglayiciAilesi::izle(0); }
};

TeamsBootstrapSaglayici &teamsBootstrapProvider(Kapsayici &kapsayici);

// The presence status shown for the signed-in member ("online", "busy", "working", "offline");
// none until the panel has read or set it.
class TeamsStatus : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    explicit TeamsStatus(QObject *ust = nullptr) : QObject(ust) {}
    const std::optional<QString> &deger() const { return deger_; }
    void ayarla(std::optional<QString> durum);

Q_SIGNALS:
    void degisti();

private:
    std::optional<QString> deger_;
};

TeamsStatus &teamsStatusProvider(Kapsayici &kapsayici);

} // namespace tarvix::teams
