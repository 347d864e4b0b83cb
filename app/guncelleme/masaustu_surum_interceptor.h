#pragma once

#include "app/tarvix_shared/core/api/http_interceptor.h"

#include <QPointer>
#include <QUrl>

namespace tarvix {

class GuncellemeKapisi;

// Tells the API which desktop version is asking, and passes the server's demand for an update to
// the update gate:
//  - request: "X-Zelpa-Masaustu: <version>" on requests to the API host (or when either host is
//    unknown);
//  - response and error: a 426 answer whose body (an object, or a text that reads as one) has a
//    "data" object with "guncelleme_gerekli" true or a "min_version" key goes to the gate.
// Everything passes on unchanged.
class MasaustuSurumInterceptor final : public HttpInterceptor {
public:
    static inline const QByteArray kBaslik = QByteArrayLiteral("X-Zelpa-Masaustu");
    static inline const QByteArray kSurum = QByteArrayLiteral(TARVIX_SURUM);

    MasaustuSurumInterceptor(QUrl tabanUrl, GuncellemeKapisi *kapi);

    QCoro::Task<HttpIstek> onRequest(HttpIstek istek) override;
    QCoro::Task<HttpYanit> onResponse(HttpYanit yanit) override;
    QCoro::Task<HttpHatasi> onError(HttpHatasi hata) override;
    std::unique_ptr<HttpInterceptor> kopya() const override;

private:
    void bildir(const HttpYanit &yanit) const;

    QUrl tabanUrl_;
    QPointer<GuncellemeKapisi> kapi_;
};

} // namespace tarvix
