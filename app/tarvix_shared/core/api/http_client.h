#pragma once

#include "app/tarvix_shared/core/api/http_interceptor.h"
#include "app/tarvix_shared/core/api/http_istek.h"
#include "app/tarvix_shared/core/api/http_yanit.h"

#include <QObject>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <vector>

class QNetworkAccessManager;

namespace tarvix {

class HttpHatasi;
class Kapsayici;

// The one HTTP client of the process (Kapsayici::al<HttpClient>),
// over one QNetworkAccessManager. Every module client sends through it:
//
//   try {
//       HttpIstek istek{.yol = QStringLiteral("/menu")};
//       const HttpYanit yanit = co_await client.gonder(std::move(istek));
//       const Json zarf = unwrapOrThrow(yanit);        // ApiException unless "success" is true
//   } catch (const HttpHatasi &hata) {
//       throw hata.apiException();                     // no answer: the Turkish text is in there
//   }
//
// The request is a named local on purpose: GCC 12 destroys a braced temporary built inside a
// co_await expression twice (scripts/denetle_co_await finds them).
//
// Every answer with a status up to 599 comes back as an HttpYanit, 4xx and 5xx included; no answer,
// or a status above 599, throws HttpHatasi. A write (any method but GET and HEAD) reaches the
// server at most once: when its connection is lost after it went out, the failure's kind is
// HttpHataTuru::yanitsizKoptu and the outcome is uncertain. Qt may send a GET or HEAD twice. Time limits
// (defaults below, per request in HttpIstek::sureler): connect covers waiting for a connection, name lookup,
// TCP and TLS; send the writing of the request; receive the longest silence while waiting for the answer or
// reading it. Redirects are followed only within the same scheme, host and port, so the token never follows
// one elsewhere; no cookies are kept.
// A body decoded as the client decodes the answers of HttpYanitTuru::otomatik: JSON when the
// content type says so and it parses, else its text. A caller that asks for bytes decodes with it
// where it chooses (a large answer on a worker, so the UI thread goes on).
Json httpGovdesiniCoz(const QByteArray &icerikTuru, const QByteArray &bayt);

class HttpClient : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kBaglantiSuresi{15000};
    static constexpr std::chrono::milliseconds kGonderimSuresi{20000};
    static constexpr std::chrono::milliseconds kAlimSuresi{15000};

    // The base address comes from apiTabanUrl().
    explicit HttpClient(Kapsayici &kapsayici);
    HttpClient(Kapsayici &kapsayici, QUrl tabanUrl);
    ~HttpClient() override;

    // A client of its own over the same base address and the copyable links of kaynak (each
    // kind once), without kaynak's own first link: no stored token and no sign-out on a 401.
    // For requests that decide for themselves what a 401 means and add their own token link.
    static std::unique_ptr<HttpClient> oturumsuz(const HttpClient &kaynak,
                                                 std::unique_ptr<HttpInterceptor> ilkLink = {});

    // "https://<API host>/api/mobile", or what TARVIX_API_URL was allowed to set.
    const QUrl &tabanUrl() const { return tabanUrl_; }

    QCoro::Task<HttpYanit> gonder(HttpIstek istek);

    // Appends a link to the end of the chain; the client's own link is always first.
    void interceptorEkle(std::unique_ptr<HttpInterceptor> interceptor);
    template <class T> bool interceptorVar() const {
        for (const auto &interceptor : interceptorlar_)
            if (dynamic_cast<const T *>(interceptor.get()))
                return true;
        return false;
    }

private:
    explicit HttpClient(QUrl tabanUrl);

    QUrl tabanUrl_;
    QNetworkAccessManager *ag_;
    std::vector<std::unique_ptr<HttpInterceptor>> interceptorlar_;
};

} // namespace tarvix
