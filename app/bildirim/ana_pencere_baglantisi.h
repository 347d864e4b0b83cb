#pragma once

#include "motor/pencere_yonetimi.h"

#include <QObject>
#include <QPointer>

namespace tarvix {

class Kapsayici;

// The main window's plug-in for the services that raise it or ask after it (reminders, tray):
// handed over by the "main" entry point; missing in tests that do not set one, and in the
// notification window's engine.
class AnaPencereBaglantisi : public QObject {
    Q_OBJECT
public:
    explicit AnaPencereBaglantisi(Kapsayici &) {}
    AnaPencereBaglantisi() = default;

    void ata(PencereYonetimi *yonetim) { yonetim_ = yonetim; }
    PencereYonetimi *yonetim() const { return yonetim_.data(); }

private:
    QPointer<PencereYonetimi> yonetim_;
};

AnaPencereBaglantisi &anaPencereBaglantisiProvider(Kapsayici &kapsayici);

} // namespace tarvix
