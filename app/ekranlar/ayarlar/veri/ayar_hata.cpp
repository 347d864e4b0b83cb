#include "app/ekranlar/ayarlar/veri/ayar_hata.h"

#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <nlohmann/json.hpp>

namespace tarvix {

QString AyarHata::alan() const {
    return azS(azAlan(veri(), "alan")).trimmed();
}

const ModulHataKurallari &AyarHata::kurallar() {
    // "genel": an empty server text takes the status's text, a body that is no object reads as an
    // invalid answer, any server text below 500 is shown as it came.
    static const ModulHataKurallari k{
        .durumlar = {{401, QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın."),
                      SunucuMetni::genel},
                     {403, QStringLiteral("Bu işlem için yetkiniz bulunmuyor."), SunucuMetni::genel},
                     {404, QStringLiteral("İstenen kayıt bulunamadı."), SunucuMetni::genel},
                     {409, QStringLiteral("İşlem mevcut verilerle çakışıyor."), SunucuMetni::genel},
                     {422, QStringLiteral("Girilen bilgileri kontrol edin."), SunucuMetni::genel},
                     {429, ModulHataKurallari::kCokIstek, SunucuMetni::genel}},
        .ucYok = ModulHataKurallari::kOzellikYok,
        .sunucuSiniri = 200,
        .zamanAsimi = ModulHatasi::kYanitYok,
        // Every 403 of the settings area refuses the user's right (the stand-in names which).
        .yetkiReddi = [](const QString &, const Json &) {
            return true;
        }};
    return k;
}

AyarHata AyarHata::yanittan(std::optional<int> durum, const Json &govde, bool yazma) {
    return AyarHata(ModulHatasi::yanittan(kurallar(), durum, govde, yazma));
}

AyarHata AyarHata::aktarimdan(const HttpHatasi &hata, bool yazma) {
    if (const std::optional<HttpYanit> &yanit = hata.yanit())
        return yanittan(yanit->durum, yanit->govde, yazma);
    // A refused certificate is a connection error of its own words; nothing went out.
    if (hata.tur() == HttpHataTuru::gecersizSertifika)
        return AyarHata(ModulHatasi(kSertifika, std::nullopt, ApiErrorKind::network));
    return AyarHata(ModulHatasi::aktarimdan(kurallar(), hata, yazma));
}

AyarHata AyarHata::den(const std::exception &hata) {
    if (const auto *p = dynamic_cast<const AyarHata *>(&hata))
        return *p;
    if (const auto *http = dynamic_cast<const HttpHatasi *>(&hata))
        return aktarimdan(*http);
    if (const auto *m = dynamic_cast<const ModulHatasi *>(&hata))
        return AyarHata(*m);
    return AyarHata(ModulHatasi::den(kurallar(), hata));
}

AyarHata AyarHata::den(const std::exception_ptr &hata) {
    return ModulHatasi::yakala<AyarHata>(hata);
}

} // namespace tarvix
