/*
 * Fetches the daily summary and reports failures as ApiException. ozet() awaits the request, has
 * the envelope checked by unwrapOrThrow() and parses its "data"; the kind separates a failed
 * request (unknown) from unreadable data (invalidResponse).
 */
#include "app/tarvix_shared/features/zelpaai/asistan_repository.h"

#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

const QString kAlinamadi = QStringLiteral("Günlük özet alınamadı.");

QCoro::Task<HttpYanit> ozetiIste(HttpClient &client) {
    try {
        HttpIstek istek{.yol = QStringLiteral("/asistan/ozet")};
        HttpYanit yanit = co_await client.gonder(std::move(istek));
        co_return yanit;
    } catch (const HttpHatasi &hata) {
        // Only HttpHatasi is translated; an exception of another type reaches the caller of ozet()
        // as it is.
        throw ApiException(QStringLiteral("Günlük özet alınamadı: ") + hata.apiException().message(),
                           std::nullopt, ApiErrorKind::unknown);
    }
}

} // namespace

AsistanRepository::AsistanRepository(Kapsayici &kapsayici) : AsistanRepository(kapsayici.al<HttpClient>()) {}

QCoro::Task<AsistanOzet> AsistanRepository::ozet() {
    const HttpYanit yanit = co_await ozetiIste(client_);
    const Json zarf = unwrapOrThrow(yanit);
    const auto veri = zarf.find("data");
    // The end test must come first, since a missing key leaves nothing to dereference. A null
    // "data" fails is_object(). veri points into zarf, which has to stay alive until the parsing
    // is done.
    if (veri == zarf.end() || !veri->is_object())
        throw ApiException(kAlinamadi, std::nullopt, ApiErrorKind::invalidResponse);
    try {
        AsistanOzet ozet = AsistanOzet::fromJson(*veri);
        co_return ozet;
    } catch (const AsistanOzetBicimHatasi &hata) {
        // The panel shows one Turkish text for every unreadable summary; the field goes to cause.
        throw ApiException(kAlinamadi, std::nullopt, ApiErrorKind::invalidResponse,
                           api_hata::describeCause(hata));
    }
}

} // namespace tarvix
