#pragma once

#include "app/tarvix_shared/core/api/http_istek.h"
#include "app/tarvix_shared/core/api/http_yanit.h"

#include <qcoro/qcorotask.h>

#include <memory>

namespace tarvix {

class HttpHatasi;

// A link in the shared client's chain. Request handlers run in list order before the request
// leaves, response handlers in list order on every answer (any status up to 599), error handlers
// in list order on every transport failure. Each gets what the one before passed on and gives what
// goes on; the defaults pass everything on unchanged. A request handler that throws fails the
// request (the error handlers then see the failure); the client's own handlers come first.
class HttpInterceptor {
public:
    virtual ~HttpInterceptor();
    virtual QCoro::Task<HttpIstek> onRequest(HttpIstek istek);
    virtual QCoro::Task<HttpYanit> onResponse(HttpYanit yanit);
    virtual QCoro::Task<HttpHatasi> onError(HttpHatasi hata);
    // A fresh link of the same kind for another client (HttpClient::oturumsuz); none for a link
    // that belongs to this client alone.
    virtual std::unique_ptr<HttpInterceptor> kopya() const;
};

} // namespace tarvix
