#pragma once

#include "app/kabuk/tepsi.h"

#include <QPointer>

namespace tarvix {

class Kapsayici;

// The main shell's side of the tray: builds the snapshot of the signed-in user from the shares the
// modules register (ModulKaydi::tepsi, in the order of the list) and the shell's own team
// messages, hands it over whenever one of them tells a change, and is the session the shares' rows
// act in. Going (sign-out) it hands over the empty snapshot.
class TepsiBesleyici final : public QObject {
    Q_OBJECT
public:
    TepsiBesleyici(Kapsayici &oturum, Tepsi &tepsi, QObject *ust = nullptr);
    ~TepsiBesleyici() override;

    TepsiBilgisi bilgi() const;

private:
    void guncelle();

    Kapsayici &oturum_;
    QPointer<Tepsi> tepsi_;
};

} // namespace tarvix
