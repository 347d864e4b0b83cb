/*
 * Turns failed packing requests and caught exceptions into one error record with a text to show. A
 * transport failure that carries a response is read by yanittan, one without goes to the base
 * class's reading, and both use the rule table of kurallar. The den overloads take caught
 * exceptions, and pkHataMetni keeps only their message.
 */
#include "app/ekranlar/paketleme/pk_hata.h"

#include "app/ekranlar/ortak/gl_okuyucular.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/modul_hatasi_den.h"
#include "app/ekranlar/paketleme/pk_okuyucular.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

const ModulHataKurallari &PaketlemeHata::kurallar() {
    static const ModulHataKurallari k{
        .durumlar = {{404, QStringLiteral("Kayıt bulunamadı.")},
                     {413, QStringLiteral("Video boyut sınırına ulaşıldı.")},
                     {422, QStringLiteral("Girilen bilgiler geçersiz.")},
                     {426, QStringLiteral("Tarvix masaüstü uygulamasının yeni sürümü yayınlandı.")},
                     {409, QStringLiteral("İşlem mevcut verilerle çakışıyor."), SunucuMetni::genel},
                     {429, ModulHataKurallari::kCokIstek, SunucuMetni::genel}},
        .ucYok = ModulHataKurallari::kOzellikYok,
    };
    return k;
}

PaketlemeHata::PaketlemeHata(ModulHatasi temel, bool yolYok)
    : ModulHatasi(std::move(temel)), yolYok_(yolYok) {}

PaketlemeHata::PaketlemeHata(QString mesaj, ApiErrorKind tur)
    : ModulHatasi(std::move(mesaj), std::nullopt, tur) {}

QString PaketlemeHata::hataKodu() const {
    return pkMetin(veri(), "kod");
}

// An empty status compares unequal to 413, so without one only the "tavan" flag decides. A 413
// with some other code is not a ceiling unless that flag is set.
bool PaketlemeHata::tavan() const {
    const QString k = hataKodu();
    return (kod() == 413 && (k.isEmpty() || k == QLatin1String("tavan"))) || glB(azAlan(veri(), "tavan"));
}

bool PaketlemeHata::gecici() const {
    if (belirsiz() || !kod())
        return true;
    // The test for a missing status above must stay first, since reading an empty optional is
    // undefined.
    const int d = *kod();
    return d >= 500 || d == 408 || d == 429 || kind() == ApiErrorKind::network ||
           kind() == ApiErrorKind::timeout;
}

PaketlemeHata PaketlemeHata::yanittan(std::optional<int> durum, const Json &govde, bool yazma) {
    ModulHatasi temel = ModulHatasi::yanittan(kurallar(), durum, govde, yazma);
    // Worked out before temel is moved from. A 404 with an object as its body is a missing record,
    // not a missing route.
    const bool yolYok = !temel.belirsiz() && durum == 404 && !govde.is_object();
    return PaketlemeHata(std::move(temel), yolYok);
}

PaketlemeHata PaketlemeHata::aktarimdan(const HttpHatasi &hata, bool yazma) {
    // A status of 0 is passed on as no status, which gecici counts as a failure that may pass.
    if (const std::optional<HttpYanit> &yanit = hata.yanit())
        return yanittan(yanit->durum ? std::optional<int>(yanit->durum) : std::nullopt, yanit->govde, yazma);
    return PaketlemeHata(ModulHatasi::aktarimdan(kurallar(), hata, yazma));
}

PaketlemeHata PaketlemeHata::den(const std::exception &hata) {
    return modulHatasiDen<PaketlemeHata>(hata, false);
}

PaketlemeHata PaketlemeHata::den(std::exception_ptr hata) {
    return yakala<PaketlemeHata>(std::move(hata));
}

QString pkHataMetni(std::exception_ptr hata) {
    return PaketlemeHata::den(std::move(hata)).message();
}

QString pkHataMetni(const std::exception &hata) {
    return PaketlemeHata::den(hata).message();
}

} // namespace tarvix
