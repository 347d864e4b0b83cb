#include "app/ekranlar/depo/depo_hata.h"

#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"

#include <limits>

namespace tarvix {

namespace {

// An answer whose data says "yazildi" false: the server stored nothing, whatever its status.
bool yazilmadi(const Json &govde) {
    if (!govde.is_object() || !govde.contains("data") || !govde["data"].is_object())
        return false;
    const Json &veri = govde["data"];
    return veri.contains("yazildi") && veri["yazildi"].is_boolean() && !veri["yazildi"].get<bool>();
}

// The shared client's texts of an answer: the server's message whatever its length, else the
// status's; a body that is no object below 500 is an invalid answer.
ModulHataKurallari depoKurallari(const QString &belirsiz) {
    return {.durumlar = {{401, QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın.")},
                         {403, QStringLiteral("Bu işlem için yetkiniz bulunmuyor.")},
                         {404, QStringLiteral("İstenen kayıt bulunamadı.")},
                         {409, QStringLiteral("İşlem mevcut verilerle çakışıyor.")},
                         {422, QStringLiteral("Girilen bilgileri kontrol edin.")},
                         {429, QStringLiteral(
                                   "Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin.")}},
            .sunucuSiniri = std::numeric_limits<int>::max(),
            .nesnesizGecersizSiniri = 500,
            .zamanAsimi = ModulHatasi::kYanitYok,
            .belirsiz = belirsiz,
            // A warehouse write carries an operation id: even one that may never have connected
            // is left to the user to check, never sent again unasked.
            .baglanamayanYazmaBelirsiz = true,
            .yazilmadi = yazilmadi};
}

} // namespace

const ModulHataKurallari &DepoHata::kurallar(DepoYazma yazma) {
    static const ModulHataKurallari hareket = depoKurallari(kYanitsizYazma);
    static const ModulHataKurallari ham = depoKurallari(kYanitsizHam);
    static const ModulHataKurallari fiyat = depoKurallari(kYanitsizFiyat);
    switch (yazma) {
    case DepoYazma::ham:
        return ham;
    case DepoYazma::fiyat:
        return fiyat;
    case DepoYazma::hareket:
        break;
    }
    return hareket;
}

DepoHata DepoHata::yanittan(std::optional<int> durum, const Json &govde, bool yazma, DepoYazma tur) {
    return DepoHata(ModulHatasi::yanittan(kurallar(tur), durum, govde, yazma));
}

DepoHata DepoHata::aktarimdan(ModulHatasi temel, const HttpHatasi &hata, bool yazma) {
    if (yazma)
        return DepoHata(ModulHatasi(temel.message(), std::nullopt, ApiErrorKind::network, Json::object(), {},
                                    temel.belirsiz()));
    const ApiException e = hata.apiException();
    return DepoHata(ModulHatasi(e.message(), e.kod(), e.kind()));
}

DepoHata DepoHata::den(const std::exception &hata) {
    if (const auto *modul = dynamic_cast<const ModulHatasi *>(&hata))
        return DepoHata(*modul);
    if (const auto *api = dynamic_cast<const ApiException *>(&hata))
        return DepoHata(
            ModulHatasi(api->message(), api->kod(), api->kind(), Json::object(), {}, depoBelirsiz(hata)));
    return DepoHata(ModulHatasi(api_hata::kIslemTamamlanamadi, std::nullopt, ApiErrorKind::unknown));
}

bool depoBelirsiz(const std::exception &hata) {
    if (const auto *h = dynamic_cast<const ModulHatasi *>(&hata))
        return h->belirsiz();
    // A copy kept as a plain ApiException tells itself by its text.
    const auto *api = dynamic_cast<const ApiException *>(&hata);
    return api && api->kind() == ApiErrorKind::network && !api->kod() &&
           (api->message() == DepoHata::kYanitsizYazma || api->message() == DepoHata::kYanitsizHam ||
            api->message() == DepoHata::kYanitsizFiyat);
}

bool depoBelirsiz(const std::exception_ptr &hata) {
    if (!hata)
        return false;
    try {
        std::rethrow_exception(hata);
    } catch (const std::exception &e) {
        return depoBelirsiz(e);
    } catch (...) {
    }
    return false;
}

} // namespace tarvix
