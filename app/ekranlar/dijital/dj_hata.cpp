/*
 * Builds the module's error type from a server answer, a transport failure or a caught exception.
 * All three routes rest on the shared ModulHatasi logic with the rule table from kurallar(), and
 * djHataMetni reduces any of them to its message. AI calls differ in two ways: they count as
 * writes, and an unclear outcome gets its own wording.
 */
#include "app/ekranlar/dijital/dj_hata.h"

#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/modul_hatasi_den.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"

#include <nlohmann/json.hpp>

namespace tarvix {

namespace {

// The server refuses the agency's rights with a 403 and nothing else.
bool her403(const QString &, const Json &) {
    return true;
}

} // namespace

DjHata::DjHata(QString mesaj, std::optional<int> kod, ApiErrorKind tur, Json veri, bool belirsiz,
               bool reddedildi)
    : ModulHatasi(std::move(mesaj), kod, tur, std::move(veri), QString(), belirsiz, reddedildi) {}

const ModulHataKurallari &DjHata::kurallar() {
    // Built once and shared by every conversion; yetkiReddi points to her403, which accepts any
    // 403 whatever its text or body.
    static const ModulHataKurallari k{
        .durumlar = {{401, QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın."),
                      SunucuMetni::guvenli, 300},
                     {403, kYetkiYok, SunucuMetni::guvenli, 300},
                     {404, QStringLiteral("İstenen kayıt bulunamadı."), SunucuMetni::guvenli, 300},
                     {409, QStringLiteral("İşlem mevcut verilerle çakışıyor."), SunucuMetni::guvenli, 300},
                     {422, QStringLiteral("Girilen bilgileri kontrol edin."), SunucuMetni::guvenli, 300},
                     {429, ModulHataKurallari::kCokIstek, SunucuMetni::guvenli, 300}},
        .ucYok = ModulHataKurallari::kOzellikYok,
        .belirsiz = kBelirsiz,
        .yetkiReddi = &her403,
    };
    return k;
}

DjHata DjHata::yanittan(std::optional<int> durum, const Json &govde, bool ai, bool kalici403, bool yazma) {
    const int d = durum.value_or(0);
    // A status without a row of its own shows the server's text too: only a safe one. A 403
    // keeps it only where the caller says so.
    Json okunan = govde;
    // The body is edited in a copy, since the caller's is const. Removing "message" keeps that
    // text from the shared reader: a 403 loses it unless kalici403 is set, and below 500 an unsafe
    // or overlong one goes too. A missing status counts as 0 and so falls under the same check.
    if (govde.is_object()) {
        const QString sunucu = djS(azAlan(govde, "message")).trimmed();
        if ((d < 500 && !guvenli(sunucu, 300)) || (d == 403 && !kalici403))
            okunan.erase("message");
    }
    ModulHatasi temel = ModulHatasi::yanittan(kurallar(), durum, okunan, yazma || ai);
    if (temel.belirsiz() && ai)
        return DjHata(temel.belirsizKopyasi(kAiBelirsiz));
    return DjHata(std::move(temel));
}

DjHata DjHata::aktarimdan(const HttpHatasi &hata, bool ai, bool yazma) {
    // An answer from the server outranks the transport error. Status 0 means none was received and
    // is passed on as empty; ai also fills kalici403, so only AI calls keep the server's own 403
    // text.
    if (const auto &yanit = hata.yanit())
        return yanittan(yanit->durum ? std::optional<int>(yanit->durum) : std::nullopt, yanit->govde, ai, ai,
                        yazma);
    ModulHatasi temel = ModulHatasi::aktarimdan(kurallar(), hata, yazma || ai);
    if (temel.belirsiz() && ai)
        return DjHata(temel.belirsizKopyasi(kAiBelirsiz));
    return DjHata(std::move(temel));
}

DjHata DjHata::den(const std::exception &hata) {
    return modulHatasiDen<DjHata>(hata);
}

DjHata DjHata::den(std::exception_ptr hata) {
    return yakala<DjHata>(std::move(hata));
}

qint64 DjHata::mevcutId() const {
    // The keys are tried in this order and the first non-null one wins: {"mevcut_id": null,
    // "profil_id": 7} gives 7. With none present the result is 0, which callers must read as no
    // existing record.
    for (const char *anahtar : {"mevcut_id", "mevcut_profil_id", "profil_id"})
        if (const Json &v = azAlan(veri(), anahtar); !v.is_null())
            return djI(v);
    return 0;
}

QString djHataMetni(std::exception_ptr hata) {
    return DjHata::den(std::move(hata)).message();
}

QString djHataMetni(const std::exception &hata) {
    return DjHata::den(hata).message();
}

} // namespace tarvix
