#pragma once

#include "app/tarvix_shared/features/zelpaai/asistan_ozet.h"

#include <qcoro/qcorotask.h>

namespace tarvix {

class HttpClient;
class Kapsayici;

// The assistant's reads over the shared HTTP client (Kapsayici::al<AsistanRepository>).
class AsistanRepository {
public:
    explicit AsistanRepository(Kapsayici &kapsayici);
    explicit AsistanRepository(HttpClient &client) : client_(client) {}

    // GET "/asistan/ozet": the company's day. Every failure throws ApiException: no answer as
    // "Günlük özet alınamadı: " and the transport's text; an envelope without "success" true as
    // the server says; a "data" that is no object, or a summary with fields of the wrong type,
    // as "Günlük özet alınamadı." of kind invalidResponse.
    QCoro::Task<AsistanOzet> ozet();

private:
    HttpClient &client_;
};

} // namespace tarvix
