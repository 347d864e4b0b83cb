/*
 * Builds the order check's failure record from an HTTP answer, a transport error or a caught
 * exception. The first two are matched against one table of status texts, while den hands
 * exceptions to the shared converters, and skHataMetni is the short way to the resulting message.
 */
#include "app/ekranlar/siparis_kontrol/sk_hata.h"

#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/modul_hatasi_den.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"

namespace tarvix {

const ModulHataKurallari &SkHata::kurallar() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const ModulHataKurallari k{
        .durumlar = {{422, QStringLiteral("Geçersiz barkod."), SunucuMetni::guvenli, 300},
                     {426, QStringLiteral("Tarvix masaüstü uygulamasının yeni sürümü yayınlandı.")},
                     {404, QStringLiteral("İstenen kayıt bulunamadı."), SunucuMetni::genel},
                     {409, QStringLiteral("İşlem mevcut verilerle çakışıyor."), SunucuMetni::genel},
                     {429, ModulHataKurallari::kCokIstek, SunucuMetni::genel}},
        .ucYok = QStringLiteral("Sipariş Kontrol masaüstü uçları sunucuda henüz etkin değil."),
        .zamanAsimi = QStringLiteral("Sunucuya bağlanılamadı (zaman aşımı)."),
        .belirsiz = kBelirsiz,
    };
    return k;
}

SkHata SkHata::yanittan(std::optional<int> durum, const Json &govde, bool yazma) {
    return SkHata(ModulHatasi::yanittan(kurallar(), durum, govde, yazma));
}

SkHata SkHata::aktarimdan(const HttpHatasi &hata, bool yazma) {
    // A transport error that still carries an answer is read as that answer, so its status and
    // body choose the text. Status 0 is passed on as no status.
    if (const std::optional<HttpYanit> &yanit = hata.yanit())
        return yanittan(yanit->durum ? std::optional<int>(yanit->durum) : std::nullopt, yanit->govde, yazma);
    return SkHata(ModulHatasi::aktarimdan(kurallar(), hata, yazma));
}

SkHata SkHata::den(const std::exception &hata) {
    return modulHatasiDen<SkHata>(hata, false);
}

SkHata SkHata::den(std::exception_ptr hata) {
    return yakala<SkHata>(std::move(hata));
}

QString skHataMetni(std::exception_ptr hata) {
    return SkHata::den(std::move(hata)).message();
}

QString skHataMetni(const std::exception &hata) {
    return SkHata::den(hata).message();
}

} // namespace tarvix
