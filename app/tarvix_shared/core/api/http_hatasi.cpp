/*
 * Builds the message of a transport failure and its ApiException view. The constructor settles the
 * text once, from the caller's message or from the kind and underlying error, and keeps a UTF-8
 * copy for what(). Attaching an ApiException makes a new object; the old one is unchanged.
 */
#include "app/tarvix_shared/core/api/http_hatasi.h"

#include "app/tarvix_shared/core/api/api_exception.h"

namespace tarvix {

namespace {

QString turAdi(HttpHataTuru tur) {
    switch (tur) {
    case HttpHataTuru::baglantiZamanAsimi:
        return QStringLiteral("bağlantı zaman aşımı");
    case HttpHataTuru::gonderimZamanAsimi:
        return QStringLiteral("gönderim zaman aşımı");
    case HttpHataTuru::alimZamanAsimi:
        return QStringLiteral("yanıt zaman aşımı");
    case HttpHataTuru::gecersizSertifika:
        return QStringLiteral("geçersiz sertifika");
    case HttpHataTuru::gecersizYanit:
        return QStringLiteral("geçersiz yanıt");
    case HttpHataTuru::iptal:
        return QStringLiteral("iptal");
    case HttpHataTuru::baglantiHatasi:
        return QStringLiteral("bağlantı hatası");
    case HttpHataTuru::yanitsizKoptu:
        return QStringLiteral("istek gittikten sonra bağlantı koptu");
    case HttpHataTuru::bilinmeyen:
        break;
    }
    return QStringLiteral("bilinmeyen hata");
}

// Until the client's error handler sets the Turkish text, the message says what is known.
QString varsayilanMesaj(HttpHataTuru tur, const HttpHatasi::Neden &neden) {
    // An AltHata without any text falls through to the last return, which names the kind alone and
    // leaves no dangling colon.
    if (const auto *alt = std::get_if<AltHata>(&neden); alt && !alt->metin().isEmpty())
        return QStringLiteral("HTTP ") + turAdi(tur) + QStringLiteral(": ") + alt->metin();
    if (const auto *api = std::get_if<ApiException>(&neden))
        return api->message();
    return QStringLiteral("HTTP ") + turAdi(tur);
}

} // namespace

// With "a" and system text "b" this gives "a (b)"; with the system text alone, "(b)".
QString AltHata::metin() const {
    QString metin = mesaj;
    if (!isletimSistemiMesaji.isEmpty())
        metin += (metin.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("(") +
                 isletimSistemiMesaji + QStringLiteral(")");
    return metin;
}

// The default text reads neden_, not the parameter, which has been moved from by then. This relies
// on the members' declaration order: neden_, then mesaj_, then utf8_.
HttpHatasi::HttpHatasi(HttpHataTuru tur, std::optional<HttpYanit> yanit, Neden neden, QString mesaj)
    : tur_(tur), yanit_(std::move(yanit)), neden_(std::move(neden)),
      mesaj_(mesaj.isEmpty() ? varsayilanMesaj(tur, neden_) : std::move(mesaj)), utf8_(mesaj_.toStdString()) {
}

ApiException HttpHatasi::apiException() const {
    if (const ApiException *ekli = ekliApiException())
        return *ekli;
    return api_hata::fromHttpError(*this);
}

// Kind and answer are kept, but an AltHata held as the cause is replaced, so read it before
// calling this.
HttpHatasi HttpHatasi::apiExceptionIle(const ApiException &hata) const {
    return HttpHatasi(tur_, yanit_, hata, hata.message());
}

} // namespace tarvix
