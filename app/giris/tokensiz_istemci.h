#pragma once

#include <QByteArray>
#include <QPointer>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

class QNetworkAccessManager;

namespace tarvix {

// A GET outside the shared client: no token, no interceptors, no cookies, for the login page's
// slides and their pictures. A plain QNetworkAccessManager follows the process-wide proxy rule
// and trusted roots like every connection.
struct TokensizIstek {
    QUrl adres;
    QByteArray kabul = QByteArrayLiteral("*/*"); // Accept
    std::chrono::milliseconds baglanti{8000};    // until the request is written
    std::chrono::milliseconds alim{10000};       // longest silence while the answer arrives
    qint64 enFazlaBayt = 2 * 1024 * 1024;        // a longer answer is cut off and fails
    // Redirects: true follows only those to the same scheme, host and port; false follows
    // those to any http(s) address.
    bool ayniKaynak = true;
};

struct TokensizYanit {
    int durum = 0;
    QByteArray govde;
    QUrl adres; // after redirects
};

// The answer when a 2xx one came in whole and within the limits; nullopt for anything else:
// another status, no connection, time-out, too large, a scheme other than http(s), a refused
// redirect, the manager gone. Never throws. Owners that go away while a request runs abort
// their manager's replies first, so the request ends.
QCoro::Task<std::optional<TokensizYanit>> tokensizGetir(QPointer<QNetworkAccessManager> ag,
                                                        TokensizIstek istek);

} // namespace tarvix
