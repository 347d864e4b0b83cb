#pragma once

#include "app/tarvix_shared/core/api/http_yanit.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace tarvix {

class HttpGovdeAkisi;
class HttpIptal;

// Per-request limits; an unset one takes the client's default. What each one covers is written at
// HttpClient.
struct HttpSureleri {
    std::optional<std::chrono::milliseconds> baglanti{};
    std::optional<std::chrono::milliseconds> gonderim{};
    std::optional<std::chrono::milliseconds> alim{};
};

// A form sent as application/x-www-form-urlencoded, fields in their order.
struct HttpForm {
    QList<std::pair<QString, QString>> alanlar{};
};

// One part of a multipart/form-data upload: a text field or a file.
struct HttpParca {
    QString ad{};
    QByteArray veri{};
    std::optional<QString> dosyaAdi{}; // set for a file
    QByteArray icerikTuru{};           // a file's content type

    static HttpParca alan(QString ad, const QString &deger);
    static HttpParca dosya(QString ad, QString dosyaAdi, QByteArray veri,
                           QByteArray icerikTuru = QByteArrayLiteral("application/octet-stream"));
};

struct HttpCokParca {
    QList<HttpParca> parcalar{};
};

// No body, JSON (sent as application/json), a form, or a multipart upload.
using HttpGovde = std::variant<std::monostate, Json, HttpForm, HttpCokParca>;

enum class HttpYanitTuru {
    otomatik, // JSON answers decoded, others as text
    bayt,     // the body as bytes only, for downloads
};

// One request of the shared client, written with designated initialisers into a named local
// (never as a temporary inside co_await, see HttpClient):
//   HttpIstek istek{.yontem = "POST", .yol = QStringLiteral("/auth/login"), .govde = Json{{"email", e}}};
//   const HttpYanit yanit = co_await client.gonder(std::move(istek));
struct HttpIstek {
    QByteArray yontem = QByteArrayLiteral("GET"); // GET, POST, PUT, PATCH, DELETE or HEAD
    // A path under the API base ("/menu"), which may carry a query of its own, or a whole http(s)
    // address of another host (which never gets the session's token).
    QString yol{};
    QList<std::pair<QString, QString>> sorgu{}; // added to the query in order, each fully encoded
    HttpGovde govde{};
    HttpBasliklar basliklar{};
    HttpSureleri sureler{};
    HttpYanitTuru yanitTuru = HttpYanitTuru::otomatik;
    // Thrown, it ends the request as cancelled; none: the request runs to its end.
    std::shared_ptr<HttpIptal> iptal{};
    // Set on a read (GET or HEAD): its body goes there piece by piece as it comes, not into
    // HttpYanit::bayt (nor govde). Ignored for other methods, whose answers are small and whose
    // redirects the client follows itself.
    std::shared_ptr<HttpGovdeAkisi> govdeAkisi{};

    // The address this request goes to under that base.
    QUrl adres(const QUrl &taban) const;
    // First header of that name, compared without case; empty when missing.
    QByteArray baslik(QByteArrayView ad) const;
    // Sets a header, replacing any of the same name.
    void baslikKoy(const QByteArray &ad, const QByteArray &deger);
};

// Same scheme, host and port: the requests that belong to the API and may carry its token.
bool ayniKaynak(const QUrl &a, const QUrl &b);

} // namespace tarvix
