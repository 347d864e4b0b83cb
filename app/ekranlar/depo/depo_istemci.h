#pragma once

#include "app/ekranlar/depo/depo_karti.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class HttpClient;
class Kapsayici;

// The warehouse module's client (the container's depoIstemciProvider).
class DepoIstemci {
public:
    explicit DepoIstemci(Kapsayici &kapsayici);
    explicit DepoIstemci(HttpClient &client) : client_(client) {}

    // Product cards matching q (GET "/depo/kart-ara"), from "data"."items"; a missing or
    // malformed list gives none. An unsuccessful envelope or a transport failure throws
    // ApiException.
    QCoro::Task<QList<DepoKarti>> kartAra(QString q);

private:
    HttpClient &client_;
};

DepoIstemci &depoIstemciProvider(Kapsayici &kapsayici);

} // namespace tarvix
