#pragma once

#include "app/ekranlar/depo/depo_karti.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class AzIstemci;
class Kapsayici;

// The warehouse module's client, one per container (Kapsayici::al<DepoIstemci>), over the
// screens' envelope client.
class DepoIstemci {
public:
    explicit DepoIstemci(Kapsayici &kapsayici);
    explicit DepoIstemci(AzIstemci &az) : az_(az) {}

    // Product cards matching q (GET "/depo/kart-ara"), from "data"."items"; a missing or
    // malformed list gives none. An unsuccessful envelope or a transport failure throws
    // ApiException.
    QCoro::Task<QList<DepoKarti>> kartAra(QString q);

private:
    AzIstemci &az_;
};

} // namespace tarvix
