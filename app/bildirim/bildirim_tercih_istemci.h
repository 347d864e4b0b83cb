#pragma once

#include "app/bildirim/bildirim_tercihleri.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class HttpClient;
class Kapsayici;

// The user's notification sounds on the server, "/bildirim-tercihleri", over the shared client.
class BildirimTercihIstemci {
public:
    static inline const QString kYol = QStringLiteral("/bildirim-tercihleri");

    explicit BildirimTercihIstemci(Kapsayici &kapsayici);
    explicit BildirimTercihIstemci(HttpClient &client) : client_(client) {}

    // Never fails: whatever goes wrong gives the defaults (sunucudan false) and a log line, and
    // the sources play "nazik".
    QCoro::Task<BildirimTercihleri> oku();
    // Saves one choice ({tur: kod}) and gives the preferences the server now holds. Throws
    // BildirimTercihHatasi.
    QCoro::Task<BildirimTercihleri> kaydet(QString tur, QString kod);

private:
    HttpClient &client_;
};

BildirimTercihIstemci &bildirimTercihIstemciProvider(Kapsayici &kapsayici);

} // namespace tarvix
