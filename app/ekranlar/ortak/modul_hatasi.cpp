/*
 * Turns a failed request into a ModulHatasi by applying a module's rule table. An answer goes
 * through yanittan, which first asks yazmaBelirsiz whether a write's outcome is open and picks a
 * text by status only when it is not. A transport failure goes through aktarimdan, and other
 * caught errors through den or beklenmeyen. The table is only read and nothing is kept between
 * calls, so the result depends on the arguments alone.
 */
#include "app/ekranlar/ortak/modul_hatasi.h"

#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

namespace {

// The text of an answer the table has no row for; "yedek" in place of "İşlem tamamlanamadı.".
QString genelMetin(const ModulHataKurallari &k, int d, bool nesne, const QString &sunucu,
                   const QString &yedek = api_hata::kIslemTamamlanamadi) {
    // Tested before the body, so a 502 with an HTML page shows sunucuMetni and not the
    // invalid-answer text. With the default limit of 200, a message of 201 units is replaced too.
    if (d >= 500)
        return ModulHatasi::guvenli(sunucu, k.sunucuSiniri) ? sunucu : k.sunucuMetni;
    if (!nesne)
        return api_hata::kGecersizYanit;
    // The one place yedek is used: a status below 500, an object body and no message.
    return sunucu.isEmpty() ? yedek : sunucu;
}

QString satirMetni(const ModulHataKurallari &k, const DurumMetni &satir, bool nesne, const QString &sunucu) {
    switch (satir.sunucu) {
    case SunucuMetni::dolu:
        return sunucu.isEmpty() ? satir.metin : sunucu;
    case SunucuMetni::guvenli:
        return ModulHatasi::guvenli(sunucu, satir.sinir) ? sunucu : satir.metin;
    case SunucuMetni::genel:
        break;
    }
    // Only genel rows get here. The row's own status is passed on, which equals the answer's
    // because durumMetni matched on it.
    return genelMetin(k, satir.durum, nesne, sunucu, satir.metin);
}

// The rows every module shares, after its own.
const QList<DurumMetni> &ortakSatirlar() {
    static const QList<DurumMetni> satirlar{
        {401, QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın.")},
        {403, ModulHatasi::kYetkiYok, SunucuMetni::guvenli, 300},
    };
    return satirlar;
}

QString durumMetni(const ModulHataKurallari &k, int d, bool nesne, const QString &sunucu) {
    // Comes before the rows, so with ucYok set a module's own 404 row applies only to answers with
    // an object body.
    if (d == 404 && !nesne && !k.ucYok.isEmpty())
        return k.ucYok;
    // The first match wins and the module's list is searched first, so its own 401 or 403 row
    // hides the shared one.
    for (const QList<DurumMetni> *liste : {&k.durumlar, &ortakSatirlar()})
        for (const DurumMetni &satir : *liste)
            if (satir.durum == d)
                return satirMetni(k, satir, nesne, sunucu);
    return genelMetin(k, d, nesne, sunucu);
}

} // namespace

// Keeps veri_ an object whatever is passed: null or an array becomes {}, so readers of veri() need
// no type test.
ModulHatasi::ModulHatasi(QString mesaj, std::optional<int> kod, ApiErrorKind tur, Json veri,
                         QString sunucuKodu, bool belirsiz, bool reddedildi, bool yazilmadi)
    : ApiException(std::move(mesaj), kod, tur), veri_(veri.is_object() ? std::move(veri) : Json::object()),
      sunucuKodu_(std::move(sunucuKodu)), belirsiz_(belirsiz), reddedildi_(reddedildi),
      yazilmadi_(yazilmadi) {}

// The yazilmadi flag is left at false, since a record cannot be both uncertain and known to have
// written nothing. The result is a plain ModulHatasi, without a derived type's fields.
ModulHatasi ModulHatasi::belirsizKopyasi(QString mesaj) const {
    return ModulHatasi(std::move(mesaj), kod(), kind(), veri_, sunucuKodu_, true, reddedildi_);
}

bool ModulHatasi::yazmaBelirsiz(const ModulHataKurallari &k, std::optional<int> durum, const Json &govde) {
    const int d = durum.value_or(0);
    const bool nesne = govde.is_object();
    // The body's own word outranks the status: a 503 whose body the hook accepts leaves nothing
    // open.
    if (k.yazilmadi && k.yazilmadi(govde))
        return false;
    switch (k.belirsizYazma) {
    case BelirsizYazma::yanitsizVe5xx:
        return !durum || d >= 500 || !nesne;
    case BelirsizYazma::gecitHatalari:
        break;
    }
    // A success status whose body cannot be read says nothing of what was written.
    if (!nesne && d < 400)
        return true;
    // Under the gateway rule a 500 with an object body is settled, a 500 with HTML is open, a 503
    // is open with either, and a 404 with HTML is settled.
    return d == 502 || d == 503 || d == 504 || d == 522 || d == 524 || (d >= 500 && !nesne);
}

bool ModulHatasi::guvenli(const QString &mesaj, int enFazla) {
    return !mesaj.isEmpty() && mesaj.size() <= enFazla && !mesaj.contains(QLatin1String("SQLSTATE"));
}

ModulHatasi ModulHatasi::yanittan(const ModulHataKurallari &k, std::optional<int> durum, const Json &govde,
                                  bool yazma) {
    const bool nesne = govde.is_object();
    const QString sunucu = azS(azAlan(govde, "message")).trimmed();
    Json veri = k.veriOku ? k.veriOku(govde) : azM(azAlan(govde, "data"));
    QString kod = azS(azAlan(govde, "code")).trimmed();
    const int d = durum.value_or(0);
    const ApiErrorKind tur = durumTuru(durum);

    // A missing status counts as 0, below the limit. By default a 200 with HTML becomes
    // invalidResponse, while a 404 with HTML keeps its status's kind.
    const bool gecersiz = k.nesnesizGecersiz && !nesne && d < k.nesnesizGecersizSiniri;
    const ApiErrorKind sonTur = gecersiz ? ApiErrorKind::invalidResponse : tur;
    // A table that leaves every unreadable answer open keeps the status's kind for it; under the
    // gateway rule an unreadable success stays of the kind invalidResponse.
    if (yazma && yazmaBelirsiz(k, durum, govde))
        return ModulHatasi(k.belirsiz, durum, k.belirsizYazma == BelirsizYazma::yanitsizVe5xx ? tur : sonTur,
                           std::move(veri), std::move(kod), true);

    QString mesaj = durumMetni(k, d, nesne, sunucu);
    // Reads veri, so it must run before the move in the return. An uncertain write has already
    // returned, so reddedildi and belirsiz are never both set here.
    const bool red = d == 403 && k.yetkiReddi && k.yetkiReddi(sunucu, veri);
    const bool yazilmadi = yazma && k.yazilmadi && k.yazilmadi(govde);
    return ModulHatasi(std::move(mesaj), durum, sonTur, std::move(veri), std::move(kod), false, red,
                       yazilmadi);
}

ModulHatasi ModulHatasi::aktarimdan(const ModulHataKurallari &k, const HttpHatasi &hata, bool yazma) {
    const HttpHataTuru t = hata.tur();
    // Answered ahead of the write test, so a cancel has the same text and kind for reads and
    // writes.
    if (t == HttpHataTuru::iptal)
        return ModulHatasi(k.iptal, std::nullopt, ApiErrorKind::cancelled);
    const bool zamanAsimi = t == HttpHataTuru::baglantiZamanAsimi || t == HttpHataTuru::gonderimZamanAsimi ||
                            t == HttpHataTuru::alimZamanAsimi;
    const ApiErrorKind tur = zamanAsimi ? ApiErrorKind::timeout : ApiErrorKind::network;
    // Nothing went out when no connection was made: only a table that trusts no transport failure
    // of a write calls that uncertain.
    const bool baglanamadi = t == HttpHataTuru::baglantiZamanAsimi || t == HttpHataTuru::gecersizSertifika ||
                             t == HttpHataTuru::baglantiHatasi;
    // A write that timed out while receiving is uncertain with the kind timeout; one refused for
    // its certificate gets the baglanti text below, unless the table sets
    // baglanamayanYazmaBelirsiz.
    if (yazma && (!baglanamadi || k.baglanamayanYazmaBelirsiz))
        return ModulHatasi(k.belirsiz, std::nullopt, tur, Json::object(), {}, true);
    if (t == HttpHataTuru::baglantiZamanAsimi)
        return ModulHatasi(k.zamanAsimi, std::nullopt, tur);
    if (baglanamadi)
        return ModulHatasi(k.baglanti, std::nullopt, tur);
    return ModulHatasi(k.yanitYok, std::nullopt, tur);
}

ModulHatasi ModulHatasi::den(const ModulHataKurallari &k, const std::exception &hata) {
    // Only text, status and kind survive; a ModulHatasi passed in would lose its data, code and
    // flags. That is why modulHatasiDen tests for the module's own type first.
    if (const auto *api = dynamic_cast<const ApiException *>(&hata))
        return ModulHatasi(api->message(), api->kod(), api->kind());
    return beklenmeyen(k);
}

ModulHatasi ModulHatasi::beklenmeyen(const ModulHataKurallari &k) {
    return ModulHatasi(kBeklenmeyen, std::nullopt, k.beklenmeyenTuru);
}

QList<DurumMetni> ModulHataKurallari::guvenliDurumlar() {
    constexpr int kSinir = 300;
    // Placed in durumlar, these rows precede the shared ones, so a 401 message over 300 units
    // gives way to the fixed text, where the shared row would show it.
    return {{401, QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın."), SunucuMetni::guvenli,
             kSinir},
            {403, QStringLiteral("Bu işlem için yetkiniz bulunmuyor."), SunucuMetni::guvenli, kSinir},
            {404, QStringLiteral("İstenen kayıt bulunamadı."), SunucuMetni::guvenli, kSinir},
            {409, QStringLiteral("İşlem mevcut verilerle çakışıyor."), SunucuMetni::guvenli, kSinir},
            {422, QStringLiteral("Girilen bilgileri kontrol edin."), SunucuMetni::guvenli, kSinir},
            {429, ModulHataKurallari::kCokIstek, SunucuMetni::guvenli, kSinir}};
}

} // namespace tarvix
