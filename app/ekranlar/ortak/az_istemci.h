#pragma once

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/tarvix_shared/core/api/http_istek.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>
#include <utility>

namespace tarvix {

class HttpClient;
class Kapsayici;

// Query parameters in their order.
using AzSorgu = QList<std::pair<QString, QString>>;

// The envelope client of the module screens and module clients without a table of their own:
// read an object, post a form, download a file, over the module transport; one per container
// (Kapsayici::al<AzIstemci>). Every failure is a ModulHatasi with the shared client's texts (an
// ApiException), marked belirsiz when a write's outcome is open; an error that is neither a
// transport nor an envelope failure passes through unchanged.
class AzIstemci {
public:
    // Downloads (statements, PDFs the server renders first) may keep the server silent for long.
    static constexpr std::chrono::milliseconds kIndirmeAlimSuresi{360000};

    explicit AzIstemci(Kapsayici &kapsayici);
    explicit AzIstemci(HttpClient &client);

    // The common table, and the record of a failure with the shared client's texts under its
    // mark: what the module clients without a table of their own read their failures by.
    static const ModulHataKurallari &kurallar();
    static std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &baglam);
    // The shared client's fixed text of a failing status; yedek for a status it has none for. A
    // caller that shows the server's own text beside it compares against this one.
    static QString durumMetni(int durum, const QString &yedek);

    HttpClient &client() const { return aktarim_.client(); }
    const ModulAktarim &aktarim() const { return aktarim_; }

    // GET path: the envelope's "data" as an object (empty when it is none).
    QCoro::Task<Json> get(QString path, AzSorgu query = {});
    // POST path with the map as JSON: the envelope's "message" (empty when there is none).
    // kimlik: the write's request id, sent in "X-Istek-Kimligi" (empty: none goes), so a write
    // on the uncertain-write flow goes again under the id of its first attempt.
    QCoro::Task<QString> post(QString path, Json map, QString kimlik = {});
    // POST path with any body the shared client can send: the whole envelope. gonderimSuresi,
    // when given, is this request's send limit (large uploads).
    QCoro::Task<Json> postZarf(QString path, HttpGovde body,
                               std::optional<std::chrono::milliseconds> gonderimSuresi = std::nullopt);
    // GET path as raw bytes with the long receive limit: the body (empty when there is none). A
    // status of 400 or more throws ApiException with the status as kod, kind unknown, and the
    // server's "message" when its body is an envelope that has one, else the status text.
    QCoro::Task<QByteArray> indir(QString path, AzSorgu query = {});

private:
    ModulAktarim aktarim_;
};

} // namespace tarvix
