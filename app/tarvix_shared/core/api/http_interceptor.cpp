/*
 * Each default handler is a coroutine that takes its argument by value, so the frame owns it
 * across suspension, and hands it back. The default kopya() yields null.
 */
#include "app/tarvix_shared/core/api/http_interceptor.h"

#include "app/tarvix_shared/core/api/http_hatasi.h"

namespace tarvix {

HttpInterceptor::~HttpInterceptor() = default;

QCoro::Task<HttpIstek> HttpInterceptor::onRequest(HttpIstek istek) {
    co_return istek;
}

QCoro::Task<HttpYanit> HttpInterceptor::onResponse(HttpYanit yanit) {
    co_return yanit;
}

QCoro::Task<HttpHatasi> HttpInterceptor::onError(HttpHatasi hata) {
    co_return hata;
}

std::unique_ptr<HttpInterceptor> HttpInterceptor::kopya() const {
    return nullptr;
}

} // namespace tarvix
