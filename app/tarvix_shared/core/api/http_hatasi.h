#pragma once

#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/api/http_yanit.h"

#include <QString>

#include <exception>
#include <optional>
#include <string>
#include <variant>

namespace tarvix {

// How a request failed before an answer reached the caller.
enum class HttpHataTuru {
    baglantiZamanAsimi, // no connection within the connect limit
    gonderimZamanAsimi, // the request was not written within the send limit
    alimZamanAsimi,     // the server was silent longer than the receive limit
    gecersizSertifika,
    gecersizYanit, // an answer the client does not accept (status above 599)
    iptal,
    baglantiHatasi, // refused, closed, unreachable
    // A write (any method but GET and HEAD) lost its connection after it had been sent, before a
    // whole answer came: the server may or may not have carried it out. It is never sent again
    // by the client itself; the caller decides, and tells the user that the outcome is uncertain.
    yanitsizKoptu,
    bilinmeyen,
};

// The error beneath a transport failure, as far as the error model needs to tell them apart.
struct AltHata {
    enum class Tur {
        tls,          // a TLS failure other than the two below
        tlsElSikisma, // the TLS handshake failed
        tlsSertifika, // the server's certificate was refused
        soket,
        isletimSistemi,
        diger,
    };
    Tur tur = Tur::diger;
    QString mesaj;
    QString isletimSistemiMesaji; // TLS failures: the system's own text, may be empty

    bool tlsMi() const { return tur == Tur::tls || tur == Tur::tlsElSikisma || tur == Tur::tlsSertifika; }
    // Its text form, what describeCause shortens.
    QString metin() const;
    bool operator==(const AltHata &) const = default;
};

// A transport failure of the shared HTTP client: no answer, or one it does not accept. The client's
// own error handler attaches the matching ApiException and takes its Turkish text as the message,
// so what() is always fit to show. A module client usually rethrows apiException().
class HttpHatasi : public std::exception {
public:
    using Neden = std::variant<std::monostate, AltHata, ApiException>;

    HttpHatasi(HttpHataTuru tur, std::optional<HttpYanit> yanit = std::nullopt, Neden neden = {},
               QString mesaj = {});

    HttpHataTuru tur() const { return tur_; }
    const std::optional<HttpYanit> &yanit() const { return yanit_; }
    const Neden &neden() const { return neden_; }
    const QString &mesaj() const { return mesaj_; }
    const char *what() const noexcept override { return utf8_.c_str(); }

    // The ApiException the client's error handler attached, or null.
    const ApiException *ekliApiException() const { return std::get_if<ApiException>(&neden_); }
    // The attached ApiException, or one built by api_hata::fromHttpError.
    ApiException apiException() const;
    // A copy whose underlying error is that exception and whose message is its message.
    HttpHatasi apiExceptionIle(const ApiException &hata) const;

private:
    HttpHataTuru tur_;
    std::optional<HttpYanit> yanit_;
    Neden neden_;
    QString mesaj_;
    std::string utf8_;
};

} // namespace tarvix
