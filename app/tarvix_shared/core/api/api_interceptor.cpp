#include "app/tarvix_shared/core/api/api_interceptor.h"

#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/core/api/unauthorized_signal.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDebug>

namespace tarvix {

ApiInterceptor::ApiInterceptor(Kapsayici &kapsayici, QUrl tabanUrl)
    : kapsayici_(kapsayici), tabanUrl_(std::move(tabanUrl)) {}

QCoro::Task<HttpIstek> ApiInterceptor::onRequest(HttpIstek istek) {
    if (!ayniKaynak(istek.adres(tabanUrl_), tabanUrl_))
        co_return istek;
    // A store failure fails the request: the error handlers see it like any other.
    const std::optional<QString> token = co_await kapsayici_.al<TokenStorage>().readToken();
    if (token && !token->isEmpty())
        istek.baslikKoy(QByteArrayLiteral("Authorization"), "Bearer " + token->toUtf8());
    co_return istek;
}

QCoro::Task<HttpYanit> ApiInterceptor::onResponse(HttpYanit yanit) {
    // A 401 from another host says nothing about our session.
    if (yanit.durum != 401 || !ayniKaynak(yanit.adres, tabanUrl_))
        co_return yanit;
    UnauthorizedSignal &sinyal = kapsayici_.al<UnauthorizedSignal>();
    const QByteArray yetki = yanit.istekBasligi("Authorization");
    const QString gonderilen = yetki.startsWith("Bearer ") ? QString::fromUtf8(yetki.sliced(7)) : QString();
    bool oturumBitti = true;
    try {
        oturumBitti = co_await kapsayici_.al<TokenStorage>().clearTokenIfCurrent(gonderilen);
    } catch (const std::exception &hata) {
        // The session still ends through the signal; the answer must still reach its caller.
        qWarning().noquote() << "[http] 401 sonrası oturum anahtarı silinemedi:"
                             << QString::fromUtf8(hata.what());
    }
    // A late answer to a request of an earlier session: the one signed in since stays.
    if (!oturumBitti) {
        qInfo() << "[http] önceki oturumun isteğine 401 geldi; şimdiki oturum korunuyor";
        co_return yanit;
    }
    sinyal.bump();
    co_return yanit;
}

QCoro::Task<HttpHatasi> ApiInterceptor::onError(HttpHatasi hata) {
    co_return hata.apiExceptionIle(api_hata::fromHttpError(hata));
}

} // namespace tarvix
