#pragma once

#include "app/tarvix_shared/core/api/http_istek.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tarvix {

class HttpClient;
class HttpHatasi;
class ModulHatasi;
struct ModulHataKurallari;

// One request of a module client, written into a named local (never a temporary inside
// co_await). A write's transport failures and answers are read as a write's (belirsiz, below).
struct ModulIstegi {
    QByteArray yontem = QByteArrayLiteral("GET");
    QString yol{};
    QList<std::pair<QString, QString>> sorgu{};
    HttpGovde govde{};
    // The write's request id, sent in "X-Istek-Kimligi"; empty: none goes.
    QString kimlik{};
    // Unset limits take the transport's for reads or writes.
    HttpSureleri sureler{};
    HttpYanitTuru yanitTuru = HttpYanitTuru::otomatik;
    std::shared_ptr<HttpIptal> iptal{};
    // A read's body piece by piece as it comes (HttpIstek::govdeAkisi); none: whole in the answer.
    std::shared_ptr<HttpGovdeAkisi> govdeAkisi{};
    // The module's own kind of this request (the till's write kinds, an invoice endpoint's
    // generation), for its error reader.
    int tur = 0;
    // Whether it is read as a write; unset: every method but GET and HEAD is.
    std::optional<bool> yazmaMi{};

    bool yazma() const;
};

// What a module's error reader is told of a failed request besides the base record.
struct ModulHataBaglami {
    const ModulIstegi &istek;
    // The answer that was not accepted; null for a transport failure without one.
    const HttpYanit *yanit = nullptr;
    // The transport failure; null for an answer.
    const HttpHatasi *aktarim = nullptr;
};

// How a module reads its failures into its own error record (KsHata, CariHata …). The transport
// makes the base record with the module's table first, so a write's open outcome (belirsiz) is
// decided there for every module; the reader adds what only the module knows.
class ModulHataOkuyucu {
public:
    virtual ~ModulHataOkuyucu() = default;
    // The table for that request.
    virtual const ModulHataKurallari &kurallar(const ModulIstegi &istek) const = 0;
    // The module's record to throw.
    virtual std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &baglam) const = 0;
};

// The reader of a module whose type needs nothing but its table is ModulHatalari<T>
// (modul_hatalari.h).

// The one transport of the module clients over the shared HTTP client: the request id of a write
// in "X-Istek-Kimligi", the module's time limits, the envelope check, every failure read by the
// module's table into its own error record, a refused right reported before the record is
// thrown. A write whose outcome may have been carried out is marked belirsiz on the record: a
// reply lost after the request went out, a 5xx unless the module's table counts its body as a
// clear refusal, and an answer of a success status that cannot be read. It never sends a request
// twice and keeps nothing of a call after the call's first wait, so a copy made for one call will
// do; every module client is a thin area client over one.
class ModulAktarim {
public:
    // What the envelope check accepts as a success.
    enum class ZarfKurali {
        // zarfKabul: below 400, "success" true or, from 200 on, no "success" at all
        durumVeBasari,
        // below 400 and "success" exactly true
        basariSart,
        // "success" exactly true, whatever the status (as the shared client's unwrapOrThrow)
        yalnizBasari,
    };

    struct Ayar {
        std::shared_ptr<const ModulHataOkuyucu> hatalar{};
        // The limits a GET's or HEAD's, or another method's, unset ones take (the shared client's
        // when unset here).
        HttpSureleri okuma{};
        HttpSureleri yazma{};
        ZarfKurali zarf = ZarfKurali::durumVeBasari;
        // Told of every record that refuses the user's right (ModulHatasi::reddedildi) before it
        // is thrown; its own failures never reach the caller.
        std::function<void(const ModulHatasi &hata, const ModulIstegi &istek)> reddedildi{};
    };

    ModulAktarim(HttpClient &client, Ayar ayar);

    HttpClient &client() const { return *client_; }
    const Ayar &ayar() const { return *ayar_; }

    // The accepted envelope.
    QCoro::Task<Json> zarf(ModulIstegi istek) const;
    // The accepted envelope's "data" object (empty when it is none).
    QCoro::Task<Json> veri(ModulIstegi istek) const;
    // The answer whatever its status: only a failure without an answer throws the module's
    // record (an answer the shared client attached to its failure comes back as the answer).
    QCoro::Task<HttpYanit> ham(ModulIstegi istek) const;

    // Whether an answer passes the envelope check.
    bool kabul(const HttpYanit &yanit) const;
    // The module's record of an answer that did not pass it, for the callers of ham; a refused
    // right is reported as for the other calls.
    std::exception_ptr yanitHatasi(const HttpYanit &yanit, const ModulIstegi &istek) const;

    // The retry rule of the modules' read caches (SaglayiciAilesi): deneme counts the retries
    // made, from 0. Waits 1 s, then 2 s; never a third time, never for an answer below 500, a
    // cancelled or unreadable reply, an uncertain write or a programming fault.
    static std::optional<std::chrono::milliseconds> okumaTekrari(int deneme, std::exception_ptr hata);

private:
    HttpClient *client_;
    std::shared_ptr<const Ayar> ayar_;
};

// The request id of a write, kept while the same input is sent again after its outcome stayed
// open (the server can then only answer as it did the first time) and new for any other input
// and after an outcome, which settles the write either way.
class YazmaKimligi {
public:
    using Uretici = QString (*)();

    // Ids from the system's secure generator: lower-case UUID version 4 by default.
    explicit YazmaKimligi(Uretici uret = nullptr) : uret_(uret) {}

    // The id to send this input under.
    QString al(const QString &girdi);
    QString al(const Json &govde);
    // After the send: the id stays only when the failure left the outcome open (a ModulHatasi
    // marked belirsiz); a success or a clear failure lets it go.
    void sonuc(const std::exception_ptr &hata);
    void birak();
    // The id held now; empty when none.
    const QString &kimlik() const { return kimlik_; }

private:
    Uretici uret_;
    QString girdi_;
    QString kimlik_;
};

// A new random UUID version 4 in lower case, from the system's secure generator.
QString modulIslemIdUret();
// Whether a text is such an id, as a whole (nothing before or after it, no line break).
bool modulIslemIdGecerli(const QString &metin);

// Whether a caught failure is a module record marked belirsiz.
bool modulBelirsiz(const std::exception_ptr &hata);

} // namespace tarvix
