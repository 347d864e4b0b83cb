#pragma once

#include "app/ekranlar/cari/cari_hata_metni.h"
#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QMap>
#include <QString>

#include <chrono>
#include <exception>
#include <optional>

namespace tarvix {

class HttpHatasi;
struct SilmeEngelleri;

// A failure of the account client, with the Turkish text to show. belirsiz: a write whose outcome
// is unknown, the server may have stored it; yetkiReddi: the server refused the right itself.
// veri holds the answer's "data" object (and its root "hatalar" under "_kok_hatalar").
class CariHata : public ModulHatasi {
public:
    // The fixed records of failures without an answer.
    static const CariHata &zamanAsimi();
    static const CariHata &baglanti();
    static const CariHata &iptal();
    static const CariHata &beklenmeyen();

    CariHata(QString message, std::optional<int> kod, ApiErrorKind kind, Json veri = Json::object(),
             bool belirsiz = false, bool yetkiReddi = false);
    // The base's record as the account module's.
    explicit CariHata(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}

    bool yetkiReddi() const { return reddedildi(); }

    // Field name → the server's text for it: "data"."hatalar", else the root "hatalar"; blank
    // texts left out.
    QMap<QString, QString> hatalar() const;
    // What blocks a permanent delete, when a 409 carries it.
    std::optional<SilmeEngelleri> engeller() const;

    // The account module's rule table.
    static const ModulHataKurallari &kurallar();
    // An answer that failed the envelope check; yazma: the request was a write.
    static CariHata yanittan(std::optional<int> durum, const Json &govde, bool yazma);
    // A failure of the shared HTTP client.
    static CariHata aktarimdan(const HttpHatasi &hata, bool yazma = false);
    // Any caught error, as the screens show it.
    static CariHata den(std::exception_ptr hata);
    static CariHata den(const std::exception &hata);
};
} // namespace tarvix
