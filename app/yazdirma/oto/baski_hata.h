#pragma once

#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/tarvix_shared/core/json_fwd.h"
#include "app/yazdirma/oto/baski_hata_metni.h"

#include <QString>

#include <exception>
#include <optional>

namespace tarvix {

class HttpHatasi;

// A failure of the automatic label printing endpoints, with a Turkish text fit to show. veri is
// the answer's "data" object (with the top-level "sebep" when "data" has none); belirsiz marks a
// write the server may or may not have carried out; yetkiReddedildi a refusal of the user's right
// itself, which the client reports so the right reads as missing until the next sign-in.
class BaskiHata : public ModulHatasi {
public:
    BaskiHata(QString message, std::optional<int> kod, ApiErrorKind kind, Json veri = Json::object(),
              bool belirsiz = false, bool yetkiReddedildi = false);
    // The base's record as the printing endpoints'.
    explicit BaskiHata(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}

    bool yetkiReddedildi() const { return reddedildi(); }

    QString sebep() const;
    bool yetkiYok() const;
    bool cihazTanimsiz() const;
    bool yaziciDegil() const { return cihazTanimsiz() || yetkiYok(); }
    int durum() const { return kod().value_or(0); }

    // The printing endpoints' rule table.
    static const ModulHataKurallari &kurallar();
    // An answer the envelope did not accept; durum 0 stands for none.
    static BaskiHata yanittan(int durum, const Json &govde, bool yazma);
    // A transport failure of the shared client (with its answer, when it came with one).
    static BaskiHata aktarimdan(const HttpHatasi &hata, bool yazma = false);
    // Any caught failure.
    static BaskiHata den(std::exception_ptr hata);
    static BaskiHata den(const std::exception &hata);
};
} // namespace tarvix
