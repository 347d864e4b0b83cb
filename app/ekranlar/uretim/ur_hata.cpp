/*
 * Sorts a failed production request into one UrHata with a text to show. A response goes through
 * yanittan, which applies the table from kurallar() and then lets suzulmus check the text. A
 * transport failure enters at aktarimdan, which turns to yanittan as soon as the failure carries a
 * response. The two den overloads sort a caught exception by its dynamic type and end in a generic
 * text, so urHataMetni has something to return whatever was thrown.
 */
#include "app/ekranlar/uretim/ur_hata.h"

#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

namespace {

constexpr int kSinir = 300;

// A text the table let through unfiltered (a status without a row shows the server's message)
// is held to the same test as every other server text.
ModulHatasi suzulmus(ModulHatasi h, const Json &govde) {
    // The text is replaced only when it is exactly the server's trimmed message and guvenli
    // refuses it; a text taken from the table differs from that message and passes through as it
    // is.
    const QString sunucu = azS(azAlan(govde, "message")).trimmed();
    if (sunucu.isEmpty() || h.message() != sunucu || ModulHatasi::guvenli(sunucu, kSinir))
        return h;
    // Only the text changes. The code, kind, data and write outcome flags are carried over, since
    // callers decide by them, as UretimEkrani::ciz does with code 403.
    return ModulHatasi(api_hata::kIslemTamamlanamadi, h.kod(), h.kind(), h.veri(), h.sunucuKodu(),
                       h.belirsiz(), h.reddedildi(), h.yazilmadigiSoylendi());
}

bool yetkiReddi(const QString &, const Json &veri) {
    return !azS(azAlan(veri, "yetki")).trimmed().isEmpty();
}

} // namespace

UrHata::UrHata(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}

const ModulHataKurallari &UrHata::kurallar() {
    static const ModulHataKurallari k{
        .durumlar = {{401, QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın."),
                      SunucuMetni::guvenli, kSinir},
                     {404, QStringLiteral("Kayıt bulunamadı."), SunucuMetni::guvenli, kSinir},
                     {409, ModulHataKurallari::kCakisma, SunucuMetni::guvenli, kSinir},
                     {422, api_hata::kIslemTamamlanamadi, SunucuMetni::guvenli, kSinir},
                     {429, ModulHataKurallari::kCokIstek, SunucuMetni::genel}},
        .ucYok = kUcYok,
        .belirsiz = kBelirsiz,
        .beklenmeyenTuru = ApiErrorKind::unknown,
        .yetkiReddi = yetkiReddi,
    };
    return k;
}

UrHata UrHata::yanittan(std::optional<int> durum, const Json &govde, bool yazma) {
    return UrHata(suzulmus(ModulHatasi::yanittan(kurallar(), durum, govde, yazma), govde));
}

UrHata UrHata::aktarimdan(const HttpHatasi &hata, bool yazma) {
    // A durum of 0 is passed on as no status at all, so the table is not searched for a status 0.
    if (const std::optional<HttpYanit> &yanit = hata.yanit())
        return yanittan(yanit->durum ? std::optional<int>(yanit->durum) : std::nullopt, yanit->govde, yazma);
    return UrHata(ModulHatasi::aktarimdan(kurallar(), hata, yazma));
}

UrHata UrHata::den(const std::exception &hata) {
    // Tested first, so a failure that is already sorted keeps its fields instead of being read a
    // second time.
    if (const auto *ur = dynamic_cast<const UrHata *>(&hata))
        return *ur;
    if (const auto *http = dynamic_cast<const HttpHatasi *>(&hata))
        return aktarimdan(*http, false);
    if (const auto *api = dynamic_cast<const ApiException *>(&hata))
        return UrHata(ModulHatasi(api->message(), api->kod(), api->kind()));
    return UrHata(ModulHatasi(api_hata::kIslemTamamlanamadi, std::nullopt, ApiErrorKind::unknown));
}

UrHata UrHata::den(std::exception_ptr hata) {
    try {
        // Rethrowing a null exception_ptr is undefined behaviour, so a null skips the throw and
        // gets the generic text below, as does a thrown object not derived from std::exception.
        if (hata)
            std::rethrow_exception(hata);
    } catch (const std::exception &e) {
        return den(e);
    } catch (...) {
    }
    return UrHata(ModulHatasi(api_hata::kIslemTamamlanamadi, std::nullopt, ApiErrorKind::unknown));
}

QString UrHata::reddedilenYetki() const {
    return azS(azAlan(veri(), "yetki")).trimmed();
}

QString urHataMetni(std::exception_ptr hata) {
    return UrHata::den(std::move(hata)).message();
}

} // namespace tarvix
