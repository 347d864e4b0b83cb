#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class HttpClient;
class Kapsayici;

// One hit of the server's global search (GET "/arama"): a customer, an invoice or an order.
struct AramaSonucu {
    QString grup; // "cari", "fatura" or "siparis"
    QString title;
    QString sub;
    QString badge;
    QString url;
    QString kanal; // the marketplace channel of an order

    // Where choosing the hit leads: an order of a channel opens in that channel's screen
    // ("/<kanal>?sekme=siparisler&siparis=<title>"); every other hit goes to its "url".
    QString rota() const;

    bool operator==(const AramaSonucu &) const = default;
};

// The "data" of the global-search reply: {"gruplar": [{"key", "items": [...]}]}. Groups of other
// keys, and groups or items that are not objects, are skipped; the rest keeps the reply's order.
QList<AramaSonucu> genelAramaOku(const Json &data);

// The server side of the global search (the container's genelAramaProvider), over the shared
// HTTP client.
class GenelArama {
public:
    explicit GenelArama(Kapsayici &kapsayici);
    explicit GenelArama(HttpClient &client) : client_(client) {}

    // The hits for q. A reply that is not a successful envelope gives no hits; a transport
    // failure is thrown (HttpHatasi) and left to the caller.
    QCoro::Task<QList<AramaSonucu>> ara(QString q);

private:
    HttpClient &client_;
};

GenelArama &genelAramaProvider(Kapsayici &kapsayici);

} // namespace tarvix
