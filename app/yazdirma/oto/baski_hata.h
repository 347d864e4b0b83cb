#pragma once

#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/json.h"

#include <QString>

#include <exception>
#include <optional>

namespace tarvix {

class HttpHatasi;

// A failure of the automatic label printing endpoints, with a Turkish text fit to show. veri is
// the answer's "data" object (with the top-level "sebep" when "data" has none); belirsiz marks a
// write the server may or may not have carried out; yetkiReddedildi a refusal of the user's right
// itself, which the client reports so the right reads as missing until the next sign-in.
class BaskiHata : public ApiException {
public:
    static inline const QString kBelirsiz =
        QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin.");
    static inline const QString kBeklenmeyen = QStringLiteral("Sunucudan beklenmeyen bir yanıt alındı.");
    static inline const QString kYetkiYok = QStringLiteral("Bu işlem için yetkiniz yok.");

    BaskiHata(QString message, std::optional<int> kod, ApiErrorKind kind, Json veri = Json::object(),
              bool belirsiz = false, bool yetkiReddedildi = false);

    const Json &veri() const { return veri_; }
    bool belirsiz() const { return belirsiz_; }
    bool yetkiReddedildi() const { return yetkiReddedildi_; }

    QString sebep() const;
    bool yetkiYok() const;
    bool cihazTanimsiz() const;
    bool yaziciDegil() const { return cihazTanimsiz() || yetkiYok(); }
    int durum() const { return kod().value_or(0); }

    // An answer the envelope did not accept; durum 0 stands for none.
    static BaskiHata yanittan(int durum, const Json &govde, bool yazma);
    // A transport failure of the shared client (with its answer, when it came with one).
    static BaskiHata aktarimdan(const HttpHatasi &hata, bool yazma = false);
    // Any caught failure.
    static BaskiHata den(std::exception_ptr hata);
    static BaskiHata den(const std::exception &hata);

private:
    Json veri_;
    bool belirsiz_ = false;
    bool yetkiReddedildi_ = false;
};

// The text every automatic and manual label printing view shows for a failure.
QString baskiHataMetni(std::exception_ptr hata);
QString baskiHataMetni(const std::exception &hata);

} // namespace tarvix
