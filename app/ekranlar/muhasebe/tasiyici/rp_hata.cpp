/*
 * Turns transport failures and refused answers into RpHata. An answer's body is first stripped of
 * an unsuitable message, then read by the shared base rules, and finally given the two flags the
 * screens branch on: right refused and route missing. Field errors are moved from the root into
 * the data, where hatalar finds them later.
 */
#include "app/ekranlar/muhasebe/tasiyici/rp_hata.h"

#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/modul_hatasi_den.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

namespace {

// The data object, with the root's field errors beside it: "hatalar" wins over "errors".
Json veriOku(const Json &govde) {
    Json veri = azM(azAlan(govde, "data"));
    // Both objects go under the same key, so the one written second replaces the first.
    if (const Json &e = azAlan(govde, "errors"); e.is_object())
        veri["_kok_hatalar"] = e;
    if (const Json &h = azAlan(govde, "hatalar"); h.is_object())
        veri["_kok_hatalar"] = h;
    return veri;
}

// A server text is shown only when short and free of database detail, whatever the status: a
// body whose "message" fails the test is read as if it had none (5xx keep their stricter limit).
Json guvenliGovde(const Json &govde, int durum) {
    // A body that is no object passes unchanged, which the route test in yanittan depends on.
    if (!govde.is_object() || durum >= 500)
        return govde;
    const QString m = azS(azAlan(govde, "message")).trimmed();
    if (m.isEmpty() || ModulHatasi::guvenli(m, 300))
        return govde;
    // Only the message is blanked, in a copy; the data and field errors remain, and the rules fall
    // back to their own text.
    Json kopya = govde;
    kopya["message"] = "";
    return kopya;
}

} // namespace

RpHata::RpHata(QString mesaj, std::optional<int> kod, ApiErrorKind tur, Json veri, bool belirsiz,
               bool yetkiReddi, bool ucYok)
    : ModulHatasi(std::move(mesaj), kod, tur, std::move(veri), {}, belirsiz, yetkiReddi), ucYok_(ucYok) {}

const ModulHataKurallari &RpHata::kurallar() {
    // Built once and shared by all calls. Each status pairs a fallback text with how far the
    // server's own text may be used.
    static const ModulHataKurallari k{
        .durumlar = {{401, QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın."),
                      SunucuMetni::guvenli},
                     {404, QStringLiteral("Kayıt bulunamadı ya da görüntüleme yetkiniz yok."),
                      SunucuMetni::guvenli},
                     {409, ModulHataKurallari::kCakisma, SunucuMetni::guvenli},
                     {422, QStringLiteral("Girilen bilgileri kontrol edin."), SunucuMetni::guvenli},
                     {429, ModulHataKurallari::kCokIstek, SunucuMetni::genel}},
        .ucYok = ModulHataKurallari::kOzellikYok,
        .veriOku = veriOku,
        .yetkiReddi = [](const QString &m, const Json &) { return m.isEmpty() || m == kYetkiYok; },
    };
    return k;
}

RpHata RpHata::aktarimdan(const HttpHatasi &hata, bool yazma) {
    // A status of 0 means none was received and is passed on as empty.
    if (const auto &yanit = hata.yanit())
        return yanittan(yanit->durum ? std::optional<int>(yanit->durum) : std::nullopt, yanit->govde, yazma);
    return RpHata(ModulHatasi::aktarimdan(kurallar(), hata, yazma));
}

RpHata RpHata::yanittan(std::optional<int> durum, const Json &govde, bool yazma) {
    // An absent status becomes 0, which matches neither the 403 nor the 404 test below.
    const int d = durum.value_or(0);
    ModulHatasi temel = ModulHatasi::yanittan(kurallar(), durum, guvenliGovde(govde, d), yazma);
    // When the outcome is uncertain the base record is returned as it is, with ucYok left false.
    if (temel.belirsiz())
        return RpHata(std::move(temel));
    // The right counts as refused only by the server's own wording, not by a text the test hid.
    const QString m = azS(azAlan(govde, "message")).trimmed();
    const bool red = d == 403 && (m.isEmpty() || m == kYetkiYok);
    // A 404 with an HTML page means the route is missing; a 404 with a JSON object means the
    // record was not found. In the first case the body holds no usable data, so an empty object is
    // stored.
    const bool ucYok = d == 404 && !govde.is_object();
    return RpHata(temel.message(), temel.kod(), temel.kind(), ucYok ? Json::object() : temel.veri(), false,
                  red, ucYok);
}

RpHata RpHata::den(const std::exception &hata) {
    return modulHatasiDen<RpHata>(hata);
}

RpHata RpHata::den(std::exception_ptr hata) {
    return ModulHatasi::yakala<RpHata>(std::move(hata));
}

QList<std::pair<QString, QString>> RpHata::hatalar() const {
    QList<std::pair<QString, QString>> sonuc;
    const Json *kaynak = nullptr;
    // The first key that is not null decides, even if it is no object; the result is then empty
    // and later keys are not tried.
    for (const char *ad : {"errors", "hatalar", "_kok_hatalar"})
        if (const Json &v = azAlan(veri(), ad); !v.is_null()) {
            kaynak = &v;
            break;
        }
    if (!kaynak || !kaynak->is_object())
        return sonuc;
    for (auto it = kaynak->begin(); it != kaynak->end(); ++it) {
        const Json &v = it.value();
        // A field may hold a list or a single text. {"tutar": ["Zorunlu", "Geçersiz"]} yields
        // tutar with "Zorunlu"; an empty list yields nothing.
        const QString t =
            v.is_array() ? (v.empty() ? QString() : azS(v.front()).trimmed()) : azS(v).trimmed();
        if (!t.isEmpty())
            sonuc.append({QString::fromStdString(it.key()), t});
    }
    return sonuc;
}

// Going through den gives any exception type a text by the same rules.
QString rpHataMetni(std::exception_ptr hata) {
    return RpHata::den(std::move(hata)).message();
}

QString rpHataMetni(const std::exception &hata) {
    return RpHata::den(hata).message();
}

} // namespace tarvix
