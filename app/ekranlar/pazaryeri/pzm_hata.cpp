/*
 * Turns a failed marketplace request into a PzmHata whose message can be shown to the user. A
 * transport failure that carries an answer is read by yanittan, and one without goes through the
 * shared module rules. yanittan tests in a fixed order: first a missing endpoint, then a write
 * whose outcome is open, and only then the text for the status. The server's data stays in the
 * error, where bekleSn reads the wait from it, while gecici and karYetkisiYok judge by code, kind,
 * status and the named right.
 */
#include "app/ekranlar/pazaryeri/pzm_hata.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/ortak/alan_hatalari.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/modul_hatasi_den.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"

namespace tarvix {

namespace {

// Statuses a gateway sends in place of the server behind it, so a write may have been carried out
// all the same. A 500 is not among them: with a JSON object as its body it counts as an ordinary
// failure.
bool gecitHatasi(int d) {
    return d == 502 || d == 503 || d == 504 || d == 522 || d == 524;
}

// A server text shown only when it is short and free of database detail.
QString suzulmus(const QString &m, int sinir) {
    return ModulHatasi::guvenli(m, sinir) ? m : QString();
}

// Works together with suzulmus, which turns an unfit server text into an empty one: empty means
// the fallback is shown.
QString yoksa(const QString &g, const QString &yedek) {
    return g.isEmpty() ? yedek : g;
}

} // namespace

// The last argument to the base is true only for a 403 that does not stand for a missing endpoint;
// karYetkisiYok draws the same line.
PzmHata::PzmHata(QString mesaj, std::optional<int> kod, ApiErrorKind tur, Json veri, QString sunucuKodu,
                 QString yetenek, bool sonucBelirsiz, bool rotaYok)
    : ModulHatasi(std::move(mesaj), kod, tur, std::move(veri), std::move(sunucuKodu), sonucBelirsiz,
                  kod == 403 && !rotaYok),
      yetenek_(std::move(yetenek)), rotaYok_(rotaYok) {}

const ModulHataKurallari &PzmHata::kurallar() {
    static const ModulHataKurallari k{.ucYok = kRotaYok, .belirsiz = kBelirsiz};
    return k;
}

PzmHata PzmHata::aktarimdan(const HttpHatasi &hata, bool yazma) {
    if (const auto &yanit = hata.yanit())
        return yanittan(yanit->durum ? std::optional<int>(yanit->durum) : std::nullopt, yanit->govde, yazma);
    // A write that never connected is not open; one whose answer was lost after it went out is.
    return PzmHata(ModulHatasi::aktarimdan(kurallar(), hata, yazma));
}

PzmHata PzmHata::yanittan(std::optional<int> durum, const Json &govde, bool yazma) {
    const bool nesne = govde.is_object();
    const QString m = crS(azAlan(govde, "message"));
    Json veri = modulHataVerisi(govde);
    const QString kod = crIlk({&azAlan(veri, "kod"), &azAlan(govde, "kod")}).toLower();
    const QString yetenek = crS(azAlan(veri, "yetenek"));
    const int d = durum.value_or(0);
    const ApiErrorKind tur = durumTuru(durum);

    // Has to run before the test for an open write: a 404 with a body that is not an object would
    // otherwise tell the user that a write may have happened, although the endpoint does not
    // exist. A 404 with an object and another message passes on and is reported as a missing
    // order.
    if ((d == 404 && (!nesne || m.contains(QStringLiteral("rotaya ulaşılamıyor")))) ||
        (d == 403 && kod == u"tanimsiz_yol"))
        return PzmHata(kRotaYok, durum, tur, std::move(veri), kod, {}, false, true);
    // For a write, an unreadable body leaves the outcome open at any status, and so does a gateway
    // status even with a readable one. A 503 whose object says "Bakım" gives the open-outcome text
    // followed by " (Bakım)", provided the filter lets it through. Reads skip this block, since
    // repeating them changes nothing.
    if (yazma && (!nesne || gecitHatasi(d))) {
        QString mesaj = kBelirsiz;
        if (nesne && guvenli(m, 180))
            mesaj += QStringLiteral(" (") + m + u')';
        return PzmHata(std::move(mesaj), durum, nesne ? tur : ApiErrorKind::invalidResponse, std::move(veri),
                       kod, {}, true);
    }

    // Every server text is filtered before it is shown, whatever the status.
    const QString g = suzulmus(m, 300);
    QString mesaj;
    if (d == 401) {
        mesaj = yoksa(g, QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın."));
    } else if (d == 403) {
        // When the refusal names a right or carries "yetki_yok", the local text wins over the
        // server's message; an empty right ends in the general refusal text.
        mesaj = kod == u"yetki_yok" || !yetenek.isEmpty() ? yetkiMetni(yetenek) : yoksa(g, kYetkiYok);
    } else if (d == 404) {
        mesaj = yoksa(g, QStringLiteral("Sipariş bulunamadı."));
    } else if (d == 409 || d == 422) {
        // A known code decides the text before the server's message does. It reads veri, so this
        // must stay ahead of the move into the result at the end.
        if (const std::optional<QString> k = kodMetni(kod, veri))
            mesaj = *k;
        else
            mesaj = yoksa(g, d == 409 ? ModulHataKurallari::kCakisma
                                      : QStringLiteral("Girilen bilgileri kontrol edin."));
    } else if (d == 426) {
        mesaj = yoksa(g, QStringLiteral("Bu işlem için masaüstü uygulamasını güncellemeniz gerekiyor."));
    } else if (d == 429) {
        // Dereferenced without a check because kodMetni returns a text for "cok_sik" with or
        // without a wait time; that must remain so.
        mesaj = *kodMetni(QStringLiteral("cok_sik"), veri);
    } else if (d == 501) {
        // Must stand before the general branch for 500 and above, which would call an unsupported
        // operation a temporary fault.
        mesaj = yoksa(g, QStringLiteral("Bu işlem bu pazaryerinde henüz desteklenmiyor."));
    } else if (d >= 500) {
        mesaj = yoksa(suzulmus(m, 200),
                      QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin."));
    } else if (!nesne) {
        mesaj = api_hata::kGecersizYanit;
    } else {
        mesaj = yoksa(g, api_hata::kIslemTamamlanamadi);
    }
    // A body that is not an object, with a status below 400 or none, is an invalid answer whatever
    // the status says. A read answered by 200 and an HTML page gets this kind; a 400 with such a
    // page keeps the kind of its status.
    const ApiErrorKind sonTur = !nesne && d < 400 ? ApiErrorKind::invalidResponse : tur;
    return PzmHata(std::move(mesaj), durum, sonTur, std::move(veri), kod, yetenek);
}

PzmHata PzmHata::den(const std::exception &hata) {
    return modulHatasiDen<PzmHata>(hata);
}

PzmHata PzmHata::den(std::exception_ptr hata) {
    return ModulHatasi::yakala<PzmHata>(std::move(hata));
}

// Codes whose text contains a number are handled first, the fixed texts come from the table. The
// code must already be lower-case, as yanittan passes it. No result means the caller picks the
// text. For "cok_fazla" a limit of 50 is shown as 50, and a limit below 1 as 100.
std::optional<QString> PzmHata::kodMetni(const QString &kod, const Json &veri) {
    const qint64 azami = crI(azAlan(veri, "azami"));
    const Json &tekrar = azAlan(veri, "tekrar_sn");
    // tekrar_sn counts whenever it is not null, otherwise bekle_sn; below one second the texts
    // leave the number out.
    const qint64 s = crI(!tekrar.is_null() ? tekrar : azAlan(veri, "bekle_sn"));
    if (kod == u"etiket_hazir_degil")
        return s >= 1 ? QStringLiteral("Ortak etiket henüz hazır değil; %1 sn sonra yeniden deneyin.").arg(s)
                      : QStringLiteral("Ortak etiket henüz hazır değil.");
    if (kod == u"cok_fazla")
        return QStringLiteral("Tek seferde en çok %1 sipariş işlenebilir.").arg(azami < 1 ? 100 : azami);
    if (kod == u"cok_sik")
        return s >= 1 ? QStringLiteral("Çok sık istek. %1 sn sonra yeniden deneyin.").arg(s)
                      : QStringLiteral("Çok sık istek. Biraz sonra yeniden deneyin.");
    static const std::pair<const char16_t *, const char16_t *> kSabit[] = {
        {u"entegrasyon_kapali",
         u"Bu pazaryerinin entegrasyonu kapalı ya da tanımlı değil. Ayarlar web panelinde."},
        {u"istek_suruyor", u"Aynı işlem şu anda sürüyor. Birkaç saniye sonra durumu yenileyin."},
        {u"istek_kimligi_cakisma",
         u"Bu istek başka bir içerikle zaten gönderilmiş. Pencereyi kapatıp yeniden açın."},
        {u"once_isleme_al", u"Etiket için sipariş önce işleme alınmalı (\"Hazırlanıyor\")."},
        {u"takip_no_yok", u"Siparişin kargo takip numarası henüz oluşmadı; biraz sonra yeniden deneyin."},
        {u"senkron_suruyor", u"Bu pazaryeri için sipariş çekimi zaten sürüyor."},
        {u"istek_kimligi_gerekli", u"İstek kimliği eksik; uygulamayı güncelleyin."},
        {u"gecersiz_kanal", u"Geçersiz pazaryeri."},
        {u"desteklenmeyen_filtre", u"Bu süzgeç bu pazaryerinde desteklenmiyor."},
        {u"ortak_etiket_yetkisi_yok",
         u"Trendyol ortak etiket bu mağazada açık değil; etiket Kargo Etiketi akışıyla basılır."},
    };
    for (const auto &[k, metin] : kSabit)
        if (kod == QStringView(k))
            return QString::fromUtf16(metin);
    return std::nullopt;
}

// An empty or unknown key gives the general refusal text, so the result is fit to show for
// whatever right the server names.
QString PzmHata::yetkiMetni(const QString &anahtar) {
    static const std::pair<const char16_t *, const char16_t *> kMetinler[] = {
        {u"marketplace.finance",
         u"Kâr ve maliyet bilgileri için yetkiniz yok. Firma sahibi Ayarlar › Roller › E-Ticaret'ten "
         u"\"Pazaryeri Kâr ve Maliyet Bilgilerini Görebilir\" iznini verebilir."},
        {u"marketplace.view", u"Pazaryeri ekranlarını görüntüleme yetkiniz yok (E-Ticaret › Görüntüle)."},
        {u"marketplace.edit", u"Pazaryeri düzenleme yetkiniz yok (E-Ticaret › Düzenle)."},
        {u"orders.view", u"Siparişleri görüntüleme yetkiniz yok (E-Ticaret › Görüntüle)."},
        {u"orders.edit",
         u"Sipariş işlemleri (İşleme Al, etiket, çekim) için yetkiniz yok (E-Ticaret › Düzenle)."},
        {u"invoices.create", u"Fatura kesme yetkiniz yok (Faturalar › Oluştur)."},
    };
    for (const auto &[k, metin] : kMetinler)
        if (anahtar == QStringView(k))
            return QString::fromUtf16(metin);
    return kYetkiYok;
}

// A bekle_sn that is present counts even when it is 0; only a null one lets tekrar_sn decide.
qint64 PzmHata::bekleSn() const {
    const Json &bekle = azAlan(veri(), "bekle_sn");
    if (!bekle.is_null())
        return crI(bekle);
    return crI(azAlan(veri(), "tekrar_sn"));
}

// A 501 is left out because waiting does not make an unsupported operation available. A write
// answered by 503 is both temporary and open in its outcome, so before sending a write again
// sonucBelirsiz has to be checked as well.
bool PzmHata::gecici() const {
    const QString &k = sunucuKodu();
    const int d = kod().value_or(0);
    return k == u"etiket_hazir_degil" || k == u"istek_suruyor" || kind() == ApiErrorKind::timeout ||
           kind() == ApiErrorKind::network || (d >= 500 && d != 501);
}

// Needs the right's name from the answer. An error built from a ModulHatasi has none, so it
// returns false there even for a 403.
bool PzmHata::karYetkisiYok() const {
    return kod() == 403 && !rotaYok_ && yetenek_ == u"marketplace.finance";
}

QString pzmHataMetni(std::exception_ptr hata) {
    return PzmHata::den(std::move(hata)).message();
}

QString pzmHataMetni(const std::exception &hata) {
    return PzmHata::den(hata).message();
}

} // namespace tarvix
