/*
 * Turns failed HTTP calls into ApiException records and reads display or log text back off caught
 * exceptions. fromHttpError handles transport failures and unwrapOrThrow handles replies that
 * arrived; both prefer the server's own message, found by sunucuMesaji, and otherwise fall back on
 * a text chosen from the status by durumMesaji. mesajOf and gunlukMetni work the other way, from a
 * captured exception to a text.
 */
#include "app/tarvix_shared/core/api/api_exception.h"

#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/api/http_yanit.h"

#include <algorithm>

namespace tarvix {

namespace {

const QString kZamanAsimi = QStringLiteral("Sunucu yanıt vermedi. Lütfen tekrar deneyin.");
const QString kBaglanamadi = QStringLiteral("Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin.");
const QString kIptal = QStringLiteral("İstek iptal edildi.");
const QString kSertifika = QStringLiteral("Sunucuya güvenli bağlantı kurulamadı (sertifika doğrulanamadı).");
const QString kTls =
    QStringLiteral("Sunucuya güvenli bağlantı kurulamadı (TLS el sıkışması yarıda kesildi).");
// Kept apart from kBaglanamadi: here the request may have reached the server, so the user is told
// to check before repeating it.
const QString kYanitsizKoptu =
    QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin.");

// Yedek is used for a missing status and for statuses without a kind of their own: 400 gives
// yedek, 503 the server text.
QString durumMesaji(std::optional<int> durum, const QString &yedek) {
    switch (durumTuru(durum)) {
    case ApiErrorKind::unauthorized:
        return QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın.");
    case ApiErrorKind::forbidden:
        return QStringLiteral("Bu işlem için yetkiniz bulunmuyor.");
    case ApiErrorKind::notFound:
        return QStringLiteral("İstenen kayıt bulunamadı.");
    case ApiErrorKind::conflict:
        return QStringLiteral("İşlem mevcut verilerle çakışıyor.");
    case ApiErrorKind::validation:
        return QStringLiteral("Girilen bilgileri kontrol edin.");
    case ApiErrorKind::rateLimited:
        return QStringLiteral("Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin.");
    case ApiErrorKind::server:
        return QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.");
    default:
        return yedek;
    }
}

// The envelope's "message" when it is a text with something in it besides white space.
std::optional<QString> sunucuMesaji(const Json &govde) {
    if (!govde.is_object())
        return std::nullopt;
    const auto it = govde.find("message");
    if (it == govde.end() || !it->is_string())
        return std::nullopt;
    // The is_string test above must come first, since get_ref throws on a value of another type.
    const QString mesaj = QString::fromStdString(it->get_ref<const std::string &>()).trimmed();
    if (mesaj.isEmpty())
        return std::nullopt;
    return mesaj;
}

// What the error beneath a failure tells by itself; none when it does not decide.
std::optional<ApiException> nedendenAyir(const HttpHatasi::Neden &neden,
                                         const std::optional<QString> &cause) {
    if (const auto *api = std::get_if<ApiException>(&neden)) {
        // Only a network error is passed on whole; for another kind the caller goes on to the
        // status text.
        if (api->kind() == ApiErrorKind::network)
            return *api;
        return std::nullopt;
    }
    const auto *alt = std::get_if<AltHata>(&neden);
    if (!alt)
        return std::nullopt;
    if (alt->tlsMi()) {
        // Both texts are joined and upper-cased so that the search below finds the word in either,
        // whatever its case.
        const QString metin = (alt->mesaj + QLatin1Char(' ') + alt->isletimSistemiMesaji).toUpper();
        // A failed handshake counts as a certificate problem only when its text says so; otherwise
        // the user gets the general TLS message.
        const bool sertifika =
            alt->tur == AltHata::Tur::tlsSertifika ||
            (alt->tur == AltHata::Tur::tlsElSikisma && metin.contains(QLatin1String("CERTIFICATE")));
        return ApiException(sertifika ? kSertifika : kTls, std::nullopt, ApiErrorKind::network, cause);
    }
    if (alt->tur == AltHata::Tur::soket || alt->tur == AltHata::Tur::isletimSistemi)
        return ApiException(kBaglanamadi, std::nullopt, ApiErrorKind::network, cause);
    return std::nullopt;
}

} // namespace

namespace api_hata {

ApiException fromHttpError(const HttpHatasi &hata, const QString &fallbackMessage) {
    const std::optional<HttpYanit> &yanit = hata.yanit();
    const std::optional<int> durum = yanit ? std::optional<int>(yanit->durum) : std::nullopt;

    // The server's message wins over the kind of transport failure, and is returned without a
    // cause. A 409 with a message gives that message and the kind conflict.
    if (yanit)
        if (std::optional<QString> mesaj = sunucuMesaji(yanit->govde))
            return ApiException(*mesaj, durum, durumTuru(durum));

    // A nested ApiException hands on the cause it already carries; a lower-level error has its
    // text shortened into one.
    std::optional<QString> cause;
    if (const auto *api = std::get_if<ApiException>(&hata.neden()))
        cause = api->cause();
    else if (const auto *alt = std::get_if<AltHata>(&hata.neden()))
        cause = describeCause(alt->metin());

    switch (hata.tur()) {
    case HttpHataTuru::baglantiZamanAsimi:
    case HttpHataTuru::gonderimZamanAsimi:
    case HttpHataTuru::alimZamanAsimi:
        return ApiException(kZamanAsimi, std::nullopt, ApiErrorKind::timeout, cause);
    case HttpHataTuru::baglantiHatasi:
        return ApiException(kBaglanamadi, std::nullopt, ApiErrorKind::network, cause);
    case HttpHataTuru::yanitsizKoptu:
        return ApiException(kYanitsizKoptu, std::nullopt, ApiErrorKind::network, cause);
    case HttpHataTuru::iptal:
        return ApiException(kIptal, std::nullopt, ApiErrorKind::cancelled);
    case HttpHataTuru::gecersizSertifika:
        return ApiException(kSertifika, std::nullopt, ApiErrorKind::network, cause);
    // These two kinds say too little by themselves, so the error beneath is asked next, then the
    // status.
    case HttpHataTuru::gecersizYanit:
    case HttpHataTuru::bilinmeyen:
        break;
    }

    if (std::optional<ApiException> ayrilan = nedendenAyir(hata.neden(), cause))
        return *ayrilan;
    // With neither a response nor a telling cause, this gives fallbackMessage and the kind
    // unknown.
    return ApiException(durumMesaji(durum, fallbackMessage), durum, durumTuru(durum), cause);
}

std::optional<QString> describeCause(const QString &hataMetni, int maxLength) {
    QString metin = hataMetni.simplified();
    if (metin.isEmpty())
        return std::nullopt;
    // A zero or negative maxLength counts as 1, which keeps the cut below from going negative.
    const qsizetype sinir = std::max(1, maxLength);
    if (metin.size() <= sinir)
        return metin;
    // One place is kept for the ellipsis: "abcdefg" with maxLength 5 is cut at 4 and becomes
    // "abcd…".
    qsizetype kes = sinir - 1;
    // Half of a surrogate pair would be a broken character in every log and label it reaches.
    if (kes > 0 && metin.at(kes - 1).isHighSurrogate())
        --kes;
    return metin.left(kes) + QChar(0x2026);
}

QString mesajOf(std::exception_ptr hata, const QString &yedek) {
    // Rethrowing a null exception_ptr is undefined, so null is answered first.
    if (!hata)
        return yedek;
    try {
        // An exception_ptr can't be inspected directly; rethrowing it lets the catch clauses sort
        // it by type.
        std::rethrow_exception(hata);
    } catch (const ApiException &e) {
        return e.message();
    } catch (...) {
    }
    return yedek;
}

QString gunlukMetni(std::exception_ptr hata) {
    if (hata) {
        try {
            std::rethrow_exception(hata);
        } catch (const std::exception &e) {
            // Anything not derived from std::exception falls through to the fixed text below.
            return QString::fromUtf8(e.what());
        } catch (...) {
        }
    }
    return QStringLiteral("bilinmeyen hata");
}

std::optional<QString> describeCause(const std::exception &hata, int maxLength) {
    return describeCause(QString::fromUtf8(hata.what()), maxLength);
}

} // namespace api_hata

Json unwrapOrThrow(const HttpYanit &yanit) {
    const std::optional<int> durum = yanit.durum;
    if (yanit.govde.is_object()) {
        const auto basari = yanit.govde.find("success");
        // Only a boolean true counts: "success": 1 or "true" throws like false does.
        if (basari != yanit.govde.end() && basari->is_boolean() && basari->get<bool>())
            return yanit.govde;
        // A 200 with "success": false and no message throws kIslemTamamlanamadi with the kind
        // unknown.
        throw ApiException(
            sunucuMesaji(yanit.govde).value_or(durumMesaji(durum, api_hata::kIslemTamamlanamadi)), durum,
            durumTuru(durum));
    }
    // Without a JSON object, text and kind are chosen separately: a 404 gets the not-found text
    // but the kind invalidResponse, while a 503 gets the server's for both.
    throw ApiException(durumMesaji(durum, api_hata::kGecersizYanit), durum,
                       yanit.durum >= 500 ? ApiErrorKind::server : ApiErrorKind::invalidResponse);
}

} // namespace tarvix
