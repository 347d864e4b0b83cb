#pragma once

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

class QNetworkAccessManager;
class QNetworkReply;

namespace tarvix {

class Kapsayici;

// One GET of the tokenless client.
struct TokensizIstek {
    QUrl adres;
    QByteArray kabul = QByteArrayLiteral("*/*"); // Accept
    std::chrono::milliseconds baglanti{8000};    // until the request is written
    std::chrono::milliseconds alim{10000};       // longest silence while the answer arrives
    std::chrono::milliseconds toplam{0};         // the whole request; zero: no such limit
    qint64 enFazlaBayt = 2 * 1024 * 1024;        // a longer answer is cut off and fails
    // Redirects: true follows only those to the same scheme, host and port; false follows
    // those to any http(s) address.
    bool ayniKaynak = true;
    // Further headers (a User-Agent, say). Credentials are never sent: an Authorization,
    // Proxy-Authorization or Cookie header here is left out.
    QList<std::pair<QByteArray, QByteArray>> basliklar{};
};

struct TokensizYanit {
    int durum = 0;
    QByteArray govde;
    QUrl adres; // after redirects
};

// The one client for what comes from outside the API: the sign-in page of the web panel, the
// slides' pictures, avatars, logos and product pictures. It never carries the session's token,
// sends and keeps no cookies, answers no authentication challenge and goes only to http(s)
// addresses; every answer has a size limit. One QNetworkAccessManager serves every request, so it
// follows the process-wide proxy rule and trusted roots like every other connection, and no
// caller can take it down while a reply of it is still at work. A process-wide service of the
// container (tokensizIstemciProvider).
class TokensizIstemci : public QObject {
    Q_OBJECT
public:
    // The sign-in page of the web panel.
    static constexpr qint64 kSayfaSiniri = 2 * 1024 * 1024;
    // A picture, whoever shows it.
    static constexpr qint64 kGorselSiniri = 4 * 1024 * 1024;
    // A picture larger than this on either side is read scaled down to fit.
    static constexpr int kGorselKenari = 4096;

    explicit TokensizIstemci(QObject *ust = nullptr);
    // Requests still running end as failures; their waiters resume and find nothing.
    ~TokensizIstemci() override;

    // The answer when a 2xx one came in whole and within the limits; none for anything else:
    // another status, no connection, time-out, too large, a scheme other than http(s), a
    // refused redirect, the client gone. Never throws.
    QCoro::Task<std::optional<TokensizYanit>> getir(TokensizIstek istek);

    // A picture from any http(s) address (redirects to any http(s) address followed), at most
    // kGorselSiniri bytes; a null image when it cannot be had. Pictures once loaded are kept
    // (up to a memory budget) and come back without a request.
    QCoro::Task<QImage> gorselYukle(QUrl adres);
    // The same for callers that are no coroutine: bitti gets the picture (null when it cannot be
    // had), at once when it is kept already or the address is refused, later otherwise; never
    // once alici has gone, nor while the client itself is going.
    void gorselGetir(const QUrl &adres, QObject *alici, std::function<void(const QImage &)> bitti);
    // A picture loaded before; null when not (yet) there.
    QImage onbellekte(const QUrl &adres) const;

    // Requests under way (for tests).
    int suren() const { return int(yanitlar_.size()); }

private:
    // The picture the bytes decode to, shared with a kept one of the same bytes.
    QImage ayniIcerik(const QByteArray &bayt);
    static QCoro::Task<> gorselGetirGorevi(QPointer<TokensizIstemci> istemci, QUrl adres,
                                           QPointer<QObject> alici,
                                           std::function<void(const QImage &)> bitti);

    QNetworkAccessManager *ag_;
    QSet<QNetworkReply *> yanitlar_;
    mutable QCache<QUrl, QImage> onbellek_; // cost: kilobytes
    // The kept pictures by what their bytes hash to: a picture met again under another address
    // (a file link whose query carries its expiry names it anew on every read) shares the one
    // decoded image instead of being decoded and kept again. An entry whose image nobody else
    // holds any more is dropped when the next picture comes.
    QHash<QByteArray, QImage> icerikler_;
    bool kapaniyor_ = false;
};

TokensizIstemci &tokensizIstemciProvider(Kapsayici &kapsayici);

} // namespace tarvix
