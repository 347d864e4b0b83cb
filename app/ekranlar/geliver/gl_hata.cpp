/*
 * Turns a failed Geliver call into a GlHata that holds Turkish text, the status, the answer's data
 * and whether the outcome is open. Answers enter through yanittan and transport failures through
 * aktarimdan, which passes on to yanittan when the failure still carries an answer. Both use the
 * shared rule table of kurallar, except where a paid purchase may have been charged: there the
 * error is built directly around kUcretliBelirsiz. The field readers look into the stored data on
 * each call and keep no state of their own.
 */
#include "app/ekranlar/geliver/gl_hata.h"

#include "app/ekranlar/geliver/gl_okuyucu.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/modul_hatasi_den.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

const ModulHataKurallari &GlHata::kurallar() {
    // Built on the first call and then shared, so the returned reference stays valid for the rest
    // of the program.
    static const ModulHataKurallari k{
        .durumlar = {{402, QStringLiteral("Geliver bakiyeniz bu teklif için yetersiz."),
                      SunucuMetni::guvenli},
                     {404, QStringLiteral("Gönderi bulunamadı.")},
                     {409, QStringLiteral("Bu gönderi için daha önce satın alma yapılmış."),
                      SunucuMetni::guvenli},
                     {422, QStringLiteral("Girilen bilgiler geçersiz."), SunucuMetni::guvenli},
                     {426, QStringLiteral("Tarvix masaüstü uygulamasının yeni sürümü yayınlandı.")},
                     {429, QStringLiteral("Çok sık istek gönderildi. Biraz sonra tekrar deneyin."),
                      SunucuMetni::guvenli}},
        .ucYok = QStringLiteral("Geliver masaüstü uçları sunucuda henüz etkin değil."),
        .sunucuSiniri = 300,
        .belirsiz = kYazmaBelirsiz,
        // Every refused Geliver call refuses the user's right; the client remembers which.
        .yetkiReddi = [](const QString &, const Json &) { return true; },
    };
    return k;
}

GlHata::GlHata(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}

GlHata::GlHata(QString mesaj, ApiErrorKind tur) : ModulHatasi(std::move(mesaj), std::nullopt, tur) {}

QString GlHata::sebep() const {
    return glS(azAlan(veri(), "sebep"));
}

std::optional<double> GlHata::guncelToplam() const {
    return glDn(azAlan(veri(), "guncel_toplam"));
}

bool GlHata::yazilmadiginaKanit() const {
    // Both halves are needed: a 502 without this reason may come from a gateway in between and
    // proves nothing about the call.
    return kod() == 502 && sebep() == QLatin1String("api_hata");
}

QString GlHata::bakiyeYukleUrl() const {
    return glS(azAlan(veri(), "bakiye_yukle_url"));
}

GlHata GlHata::yanittan(std::optional<int> durum, const Json &govde, bool ucretli, bool yazma) {
    if (ucretli) {
        const int d = durum.value_or(0);
        const bool nesne = govde.is_object();
        const Json veri = azM(azAlan(govde, "data"));
        // Traced for a paid call: 402 with a JSON object is certain, and so is 502 with sebep
        // "api_hata"; 502 without that reason, 504, or 200 with an unreadable body stays open.
        const bool apiHata = d == 502 && nesne && glS(azAlan(veri, "sebep")) == QLatin1String("api_hata");
        // A readable refusal below 500 or Geliver's own refusal is certain; anything else (a 5xx,
        // a gateway page, a body that cannot be read) may have been charged.
        if (!apiHata && !(d < 500 && nesne)) {
            const QString sunucu = glS(azAlan(govde, "message"));
            // Only a 504 may show the server's own sentence, and only if ModulHatasi::guvenli
            // accepts it; every other open answer gets the fixed charge warning.
            const bool ag504 = d == 504 && nesne && ModulHatasi::guvenli(sunucu, 300);
            return GlHata(ModulHatasi(ag504 ? sunucu : kUcretliBelirsiz, durum, durumTuru(durum), veri,
                                      glS(azAlan(govde, "code")), true));
        }
        // The open cases have returned above, so the shared rules get false for yazma and do not
        // treat this refusal as an unclear write.
        return GlHata(ModulHatasi::yanittan(kurallar(), durum, govde, false));
    }
    return GlHata(ModulHatasi::yanittan(kurallar(), durum, govde, yazma));
}

GlHata GlHata::aktarimdan(const HttpHatasi &hata, bool ucretli, bool yazma) {
    // An answer that did arrive decides, whatever the transport reported. A status of 0 means none
    // was read and is passed on as an empty optional.
    if (const std::optional<HttpYanit> &yanit = hata.yanit())
        return yanittan(yanit->durum ? std::optional<int>(yanit->durum) : std::nullopt, yanit->govde, ucretli,
                        yazma || ucretli);
    // A cancelled paid call skips this block and is judged by the shared rules, as a write.
    if (ucretli && hata.tur() != HttpHataTuru::iptal) {
        const HttpHataTuru t = hata.tur();
        const bool zaman = t == HttpHataTuru::baglantiZamanAsimi || t == HttpHataTuru::gonderimZamanAsimi ||
                           t == HttpHataTuru::alimZamanAsimi;
        // Whatever broke, a paid call's charge cannot be ruled out from here.
        return GlHata(ModulHatasi(kUcretliBelirsiz, std::nullopt,
                                  zaman ? ApiErrorKind::timeout : ApiErrorKind::network, Json::object(), {},
                                  true));
    }
    return GlHata(ModulHatasi::aktarimdan(kurallar(), hata, yazma || ucretli));
}

GlHata GlHata::den(const std::exception &hata) {
    return modulHatasiDen<GlHata>(hata);
}

GlHata GlHata::den(std::exception_ptr hata) {
    return yakala<GlHata>(std::move(hata));
}

QString glHataMetni(std::exception_ptr hata) {
    return GlHata::den(std::move(hata)).message();
}

QString glHataMetni(const std::exception &hata) {
    return GlHata::den(hata).message();
}

} // namespace tarvix
