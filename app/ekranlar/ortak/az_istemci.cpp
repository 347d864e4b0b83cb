#include "app/ekranlar/ortak/az_istemci.h"

#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

class AzHataOkuyucu final : public ModulHataOkuyucu {
public:
    const ModulHataKurallari &kurallar(const ModulIstegi &) const override { return AzIstemci::kurallar(); }
    std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &b) const override {
        return AzIstemci::hata(std::move(temel), b);
    }
};

ModulAktarim::Ayar azAyar() {
    static const auto okuyucu = std::make_shared<const AzHataOkuyucu>();
    return {.hatalar = okuyucu, .zarf = ModulAktarim::ZarfKurali::yalnizBasari};
}

QString durumMetniOku(int durum, const QString &yedek) {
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
        return yedek;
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

const ModulHataKurallari &AzIstemci::kurallar() {
    static const ModulHataKurallari k;
    return k;
}

QString AzIstemci::durumMetni(int durum, const QString &yedek) {
    return durumMetniOku(durum, yedek);
}

std::exception_ptr AzIstemci::hata(ModulHatasi temel, const ModulHataBaglami &b) {
    const auto kayit = [&temel](const ApiException &e) {
        return std::make_exception_ptr(
            ModulHatasi(e.message(), e.kod(), e.kind(), temel.veri(), temel.sunucuKodu(), temel.belirsiz()));
    };
    if (b.aktarim)
        return kayit(b.aktarim->apiException());
    try {
        unwrapOrThrow(*b.yanit);
    } catch (const ApiException &e) {
        return kayit(e);
    }
    // "success" true under a status of 400 or more.
    return std::make_exception_ptr(std::move(temel));
}

AzIstemci::AzIstemci(Kapsayici &kapsayici) : AzIstemci(kapsayici.al<HttpClient>()) {}

AzIstemci::AzIstemci(HttpClient &client) : aktarim_(client, azAyar()) {}

QCoro::Task<Json> AzIstemci::get(QString path, AzSorgu query) {
    // Requests are built as named values: GCC 12 mishandles temporaries inside co_await.
    ModulIstegi istek{.yol = std::move(path), .sorgu = std::move(query)};
    return aktarim_.veri(std::move(istek));
}

QCoro::Task<QString> AzIstemci::post(QString path, Json map, QString kimlik) {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = std::move(path),
                      .govde = std::move(map),
                      .kimlik = std::move(kimlik)};
    const ModulAktarim aktarim = aktarim_;
    const Json zarf = co_await aktarim.zarf(std::move(istek));
    const auto mesaj = zarf.find("message");
    co_return mesaj == zarf.end() ? QString() : azS(*mesaj);
}

QCoro::Task<Json> AzIstemci::postZarf(QString path, HttpGovde body,
                                      std::optional<std::chrono::milliseconds> gonderimSuresi) {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"), .yol = std::move(path), .govde = std::move(body)};
    istek.sureler.gonderim = gonderimSuresi;
    return aktarim_.zarf(std::move(istek));
}

QCoro::Task<QByteArray> AzIstemci::indir(QString path, AzSorgu query) {
    ModulIstegi istek{.yol = std::move(path), .sorgu = std::move(query), .yanitTuru = HttpYanitTuru::bayt};
    istek.sureler.alim = kIndirmeAlimSuresi;
    const ModulAktarim aktarim = aktarim_;
    const HttpYanit yanit = co_await aktarim.ham(std::move(istek));
    if (yanit.durum >= 400) {
        QString mesaj = indirmeHataMesaji(yanit.bayt);
        if (mesaj.isEmpty())
            mesaj = durumMetniOku(yanit.durum, QStringLiteral("Dosya indirilemedi."));
        throw ApiException(mesaj, yanit.durum, ApiErrorKind::unknown);
    }
    QByteArray bayt = yanit.bayt;
    co_return bayt;
}

} // namespace tarvix
