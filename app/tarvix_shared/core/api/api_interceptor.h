#pragma once

#include "app/tarvix_shared/core/api/http_interceptor.h"

#include <QUrl>

namespace tarvix {

class Kapsayici;

// The shared client's own link, always first in its chain:
//  - request: the stored bearer token, read afresh for every request, goes out as "Authorization"
//    only to the API (same scheme, host and port as the base address);
//  - response: a 401 of the API deletes the stored token (awaited) and then raises
//    UnauthorizedSignal, but only when the request went out with the token stored now (or none
//    is stored): a late 401 to a request of an earlier session leaves the session signed in
//    since alone. The answer goes on to the caller unchanged;
//  - error: the failure gets its ApiException attached and that exception's Turkish text as its
//    message.
// The token store and the signal are taken from the container when first needed.
class ApiInterceptor final : public HttpInterceptor {
public:
    ApiInterceptor(Kapsayici &kapsayici, QUrl tabanUrl);

    QCoro::Task<HttpIstek> onRequest(HttpIstek istek) override;
    QCoro::Task<HttpYanit> onResponse(HttpYanit yanit) override;
    QCoro::Task<HttpHatasi> onError(HttpHatasi hata) override;

private:
    Kapsayici &kapsayici_;
    QUrl tabanUrl_;
};

} // namespace tarvix
