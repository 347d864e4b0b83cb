#include "app/ekranlar/ortak/az_istemci.h"

#include "app/ekranlar/ortak/api_zarf.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

QCoro::Task<HttpYanit> gonder(HttpClient &client, HttpIstek istek) {
    try {
        HttpYanit yanit = co_await client.gonder(std::move(istek));
        co_return yanit;
    } catch (const HttpHatasi &hata) {
        throw hata.apiException();
    }
}

QString indirmeDurumMetni(int durum) {
    if (durum >= 500)
        return QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.");
    switch (durum) {
    case 401:
        return QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın.");
    case 403:
        return QStringLiteral("Bu işlem için yetkiniz bulunmuyor.");
    case 404:
        return QStringLiteral("İstenen kayıt bulunamadı.");
    case 409:
        return QStringLiteral("İşlem mevcut verilerle çakışıyor.");
    case 422:
        return QStringLiteral("Girilen bilgileri kontrol edin.");
    case 429:
        return QStringLiteral("Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin.");
    default:
        return QStringLiteral("Dosya indirilemedi.");
    }
}

// The server's message in an error body of a download; the body may be anything (HTML of a proxy,
// broken bytes), and only a JSON object with a non-blank "message" counts.
QString indirmeHataMesaji(const QByteArray &govde) {
    const Json json = jsonOku(std::string_view(govde.constData(), size_t(govde.size())));
    if (!json.is_object())
        return {};
    const auto it = json.find("message");
    return it == json.end() ? QString() : azS(*it).trimmed();
}

} // namespace

AzIstemci::AzIstemci(Kapsayici &kapsayici) : AzIstemci(kapsayici.al<HttpClient>()) {}

QCoro::Task<Json> AzIstemci::get(QString path, AzSorgu query) {
    // Requests are built as named values: GCC 12 mishandles temporaries inside co_await.
    HttpIstek istek{.yol = std::move(path), .sorgu = std::move(query)};
    const HttpYanit yanit = co_await gonder(client_, std::move(istek));
    const Json zarf = unwrapOrThrow(yanit);
    const auto veri = zarf.find("data");
    co_return veri == zarf.end() ? Json::object() : azM(*veri);
}

QCoro::Task<QString> AzIstemci::post(QString path, Json map) {
    HttpIstek istek{.yontem = QByteArrayLiteral("POST"), .yol = std::move(path), .govde = std::move(map)};
    const HttpYanit yanit = co_await gonder(client_, std::move(istek));
    const Json zarf = unwrapOrThrow(yanit);
    const auto mesaj = zarf.find("message");
    co_return mesaj == zarf.end() ? QString() : azS(*mesaj);
}

QCoro::Task<Json> AzIstemci::postZarf(QString path, HttpGovde body,
                                      std::optional<std::chrono::milliseconds> gonderimSuresi) {
    HttpIstek istek{.yontem = QByteArrayLiteral("POST"), .yol = std::move(path), .govde = std::move(body)};
    istek.sureler.gonderim = gonderimSuresi;
    const HttpYanit yanit = co_await gonder(client_, std::move(istek));
    Json zarf = unwrapOrThrow(yanit);
    co_return zarf;
}

QCoro::Task<QByteArray> AzIstemci::indir(QString path, AzSorgu query) {
    HttpIstek istek{.yol = std::move(path), .sorgu = std::move(query), .yanitTuru = HttpYanitTuru::bayt};
    istek.sureler.alim = kIndirmeAlimSuresi;
    const HttpYanit yanit = co_await gonder(client_, std::move(istek));
    if (yanit.durum >= 400) {
        QString mesaj = indirmeHataMesaji(yanit.bayt);
        if (mesaj.isEmpty())
            mesaj = indirmeDurumMetni(yanit.durum);
        throw ApiException(mesaj, yanit.durum, ApiErrorKind::unknown);
    }
    QByteArray bayt = yanit.bayt;
    co_return bayt;
}

} // namespace tarvix
