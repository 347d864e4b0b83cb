/*
 * Makes one kind of error record out of refused answers, transport failures and other caught
 * exceptions of the label printing endpoints. yanittan and aktarimdan pass kurallar() to the
 * shared ModulHatasi code, and the den overloads take whatever was caught. sebep() and the checks
 * built on it read the reason that baskiVerisi gathers into the data.
 */
#include "app/yazdirma/oto/baski_hata.h"

#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/modul_hatasi_den.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

namespace {

// The data object, with the top-level "sebep" when the data has none: the reason a device or a
// right was refused comes in either.
Json baskiVerisi(const Json &govde) {
    Json veri = azM(azAlan(govde, "data"));
    // The reason inside "data" wins: with "a" at the top and "b" in "data" the result holds "b".
    // Even a null "sebep" in "data" keeps the top-level one out.
    if (const Json &sebep = azAlan(govde, "sebep"); !veri.contains("sebep") && !sebep.is_null())
        veri["sebep"] = sebep;
    return veri;
}

} // namespace

const ModulHataKurallari &BaskiHata::kurallar() {
    static const ModulHataKurallari k{
        .durumlar = {{404, QStringLiteral("Sipariş bulunamadı.")},
                     {409, QStringLiteral("Siparişin durumu değişti; etiket basılmadı.")},
                     {422, QStringLiteral("Girilen bilgiler geçersiz.")},
                     {426, QStringLiteral("Tarvix masaüstü uygulamasının yeni sürümü yayınlandı.")},
                     {429, ModulHataKurallari::kCokIstek, SunucuMetni::genel}},
        .ucYok = QStringLiteral("Otomatik etiket yazdırma sunucuda henüz etkin değil."),
        .veriOku = baskiVerisi,
        // A refusal that gives a reason ("sebep") is about that reason, not the user's right.
        .yetkiReddi = [](const QString &mesaj, const Json &veri) {
            // Both must hold, the general message and a blank reason. An answer with "yetki_yok"
            // as its reason therefore does not count here; yetkiYok() recognises that one by
            // status 403.
            return mesaj == kYetkiYok && azS(azAlan(veri, "sebep")).trimmed().isEmpty();
        }};
    return k;
}

BaskiHata::BaskiHata(QString message, std::optional<int> kod, ApiErrorKind kind, Json veri, bool belirsiz,
                     bool yetkiReddedildi)
    : ModulHatasi(std::move(message), kod, kind, std::move(veri), {}, belirsiz, yetkiReddedildi) {}

QString BaskiHata::sebep() const {
    return azS(azAlan(veri(), "sebep")).trimmed();
}

bool BaskiHata::yetkiYok() const {
    return durum() == 403 && sebep() == QLatin1String("yetki_yok");
}

bool BaskiHata::cihazTanimsiz() const {
    // Status and reason have to match together; a 409 with another reason is an ordinary conflict.
    return durum() == 409 && sebep() == QLatin1String("cihaz_tanimsiz");
}

BaskiHata BaskiHata::yanittan(int d, const Json &govde, bool yazma) {
    // 0 and negative values become "no status", which durum() reads back as 0.
    const std::optional<int> durum = d > 0 ? std::optional<int>(d) : std::nullopt;
    return BaskiHata(ModulHatasi::yanittan(kurallar(), durum, govde, yazma));
}

BaskiHata BaskiHata::aktarimdan(const HttpHatasi &hata, bool yazma) {
    // A failure that carries an answer is read like any refused answer, by its status and body.
    if (hata.yanit())
        return yanittan(hata.yanit()->durum, hata.yanit()->govde, yazma);
    return BaskiHata(ModulHatasi::aktarimdan(kurallar(), hata, yazma));
}

BaskiHata BaskiHata::den(const std::exception &hata) {
    return modulHatasiDen<BaskiHata>(hata, false);
}

BaskiHata BaskiHata::den(std::exception_ptr hata) {
    return yakala<BaskiHata>(std::move(hata));
}

QString baskiHataMetni(std::exception_ptr hata) {
    return BaskiHata::den(std::move(hata)).message();
}

QString baskiHataMetni(const std::exception &hata) {
    return BaskiHata::den(hata).message();
}

} // namespace tarvix
