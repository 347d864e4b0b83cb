#pragma once

#include "app/tarvix_shared/core/json.h"

#include <QObject>

namespace tarvix {

// The update gate (the container's guncellemeKapisiProvider). For now it only passes the server's
// demand for an update on; the update screens and the update check build on it.
class GuncellemeKapisi : public QObject {
    Q_OBJECT
public:
    explicit GuncellemeKapisi(QObject *ust = nullptr) : QObject(ust) {}

    // data: the "data" object of a 426 answer that demands an update.
    void guncellemeGerekliBildir(const Json &data);

Q_SIGNALS:
    void guncellemeGerekli(const tarvix::Json &data);
};

} // namespace tarvix
