/*
 * Turns a failed finance request into a FinHata, whether it comes as a server answer, a transport
 * error or some other exception. A transport error that carries an answer goes to yanittan like a
 * direct one, and both paths use the table from kurallar. veriOku shapes the answer's data first,
 * and hatalar and kaynak read it back later. The finHataMetni functions reduce the same conversion
 * to its text.
 */
#include "app/ekranlar/finans/fin_hata.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/modul_hatasi_den.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"

namespace tarvix {

namespace {

// "data", with the body's top-level field errors beside it when "data" holds none of its own
// ("hatalar" wins over "errors").
Json veriOku(const Json &govde) {
    Json veri = azM(azAlan(govde, "data"));
    // "hatalar" comes last so that it overwrites "errors" under "_kok_hatalar". Each key is
    // checked only against the same key in "data", so both sources can be present;
    // FinHata::hatalar then prefers the ones in "data".
    for (const char *anahtar : {"errors", "hatalar"}) {
        const Json &kok = azAlan(govde, anahtar);
        if (kok.is_object() && !azAlan(veri, anahtar).is_object())
            veri["_kok_hatalar"] = kok;
    }
    return veri;
}

} // namespace

FinHata::FinHata(QString mesaj, std::optional<int> kod, ApiErrorKind tur, Json veri, bool belirsiz,
                 bool yetkiReddi, bool sunucudaYok)
    : ModulHatasi(std::move(mesaj), kod, tur, std::move(veri), QString(), belirsiz, yetkiReddi),
      sunucudaYok_(sunucudaYok) {}

const ModulHataKurallari &FinHata::kurallar() {
    // Every row shows the server's text only when it is short and free of database detail.
    static const ModulHataKurallari k{
        .durumlar = {{401, QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın."),
                      SunucuMetni::guvenli, 300},
                     {404, QStringLiteral("Kayıt bulunamadı ya da görüntüleme yetkiniz yok."),
                      SunucuMetni::guvenli, 300},
                     {409, ModulHataKurallari::kCakisma, SunucuMetni::guvenli, 300},
                     {422, QStringLiteral("Girilen bilgileri kontrol edin."), SunucuMetni::guvenli, 300},
                     {426, QStringLiteral("Bu işlem için masaüstü uygulamasını güncellemeniz gerekiyor."),
                      SunucuMetni::guvenli, 300},
                     {429, ModulHataKurallari::kCokIstek, SunucuMetni::genel}},
        .ucYok = kSunucudaYok,
        .veriOku = &veriOku,
    };
    return k;
}

FinHata FinHata::yanittan(std::optional<int> durum, const Json &govde, bool yazma) {
    const int d = durum.value_or(0);
    const bool nesne = govde.is_object();
    // Taken before the erase below, because the refusal test further down needs the server's
    // original sentence.
    const QString sunucu = crS(azAlan(govde, "message"));
    // A status without a row shows the server's text too: only a safe one.
    Json okunan = govde;
    // A missing status counts as 0 and is checked here too, while a 5xx text is left to
    // ModulHatasi. The object test comes first because erasing a key from a non-object throws.
    if (nesne && d < 500 && !guvenli(sunucu, 300))
        okunan.erase("message");
    const ModulHatasi temel = ModulHatasi::yanittan(kurallar(), durum, okunan, yazma);
    Json veri = temel.veri();
    if (temel.belirsiz())
        return FinHata(temel.message(), durum, temel.kind(), std::move(veri), true);
    // A 404 with a JSON object means the record is missing; one with any other body, such as an
    // HTML page, means the route is.
    const bool yok = d == 404 && !nesne;
    // The right itself was refused: a bare 403, the server's own refusal sentence, or a named right.
    const bool red =
        d == 403 && (sunucu.isEmpty() || sunucu == kYetkiYok || !crS(azAlan(veri, "yetenek")).isEmpty());
    // veri is moved from here, so red, which looks up "yetenek" in it, has to be worked out
    // earlier.
    return FinHata(temel.message(), durum, temel.kind(), yok ? Json::object() : std::move(veri), false, red,
                   yok);
}

FinHata FinHata::aktarimdan(const HttpHatasi &hata, bool yazma) {
    // A stored status of 0 means none was received, so it is passed on as nullopt.
    if (const auto &yanit = hata.yanit())
        return yanittan(yanit->durum ? std::optional<int>(yanit->durum) : std::nullopt, yanit->govde, yazma);
    return FinHata(ModulHatasi::aktarimdan(kurallar(), hata, yazma));
}

FinHata FinHata::den(const std::exception &hata) {
    return modulHatasiDen<FinHata>(hata);
}

FinHata FinHata::den(std::exception_ptr hata) {
    return yakala<FinHata>(std::move(hata));
}

QList<std::pair<QString, QString>> FinHata::hatalar() const {
    QList<std::pair<QString, QString>> sonuc;
    const Json *kaynak = nullptr;
    // The first object found is used alone; the sources are not merged.
    for (const char *anahtar : {"errors", "hatalar", "_kok_hatalar"}) {
        const Json &v = azAlan(veri(), anahtar);
        if (v.is_object()) {
            kaynak = &v;
            break;
        }
    }
    if (!kaynak)
        return sonuc;
    for (auto it = kaynak->begin(); it != kaynak->end(); ++it) {
        const Json &v = it.value();
        // {"ad": ["Zorunlu", "Kısa"]} gives ("ad", "Zorunlu"). The empty test is needed because
        // front() on an empty array is undefined.
        const QString t = v.is_array() ? (v.empty() ? QString() : crS(v.front())) : crS(v);
        if (!t.isEmpty())
            sonuc.append({QString::fromStdString(it.key()), t});
    }
    return sonuc;
}

Json FinHata::kaynak() const {
    return azM(azAlan(veri(), "kaynak"));
}

QString finHataMetni(std::exception_ptr hata) {
    return FinHata::den(std::move(hata)).message();
}

QString finHataMetni(const std::exception &hata) {
    return FinHata::den(hata).message();
}

} // namespace tarvix
