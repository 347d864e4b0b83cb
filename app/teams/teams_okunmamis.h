#pragma once

#include <QObject>

namespace tarvix {

class Kapsayici;

// Unread team-workspace messages of the signed-in user (0 when none). The team workspace sets
// it; the top bar's Teams button and the tray read it.
class TeamsOkunmamis : public QObject {
    Q_OBJECT
public:
    explicit TeamsOkunmamis(QObject *ust = nullptr) : QObject(ust) {}

    int deger() const { return sayi_; }
    // A negative count is taken as 0.
    void ayarla(int sayi);

Q_SIGNALS:
    void degisti(int sayi);

private:
    int sayi_ = 0;
};

TeamsOkunmamis &teamsOkunmamisProvider(Kapsayici &kapsayici);

} // namespace tarvix
