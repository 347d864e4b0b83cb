#pragma once

#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>

#include <exception>
#include <optional>

namespace tarvix {

class HttpHatasi;
struct ModulHataKurallari;

// The failure every web store client throws and every web store screen shows: Turkish text, the
// status and kind, the answer's "data", whether a write may have been carried out (belirsiz), and
// whether the server refused the user's right (reddedildi: a 403). Every server text it shows
// passed ModulHatasi::guvenli with 300 characters.
class EtHata : public ModulHatasi {
public:
    static inline const QString kSertifika =
        QStringLiteral("Sunucuya güvenli bağlantı kurulamadı (sertifika doğrulanamadı).");
    static inline const QString kTamamlanamadi = QStringLiteral("İşlem tamamlanamadı.");

    EtHata(QString mesaj, std::optional<int> kod, ApiErrorKind tur, Json veri = Json::object(),
           bool belirsiz = false, bool reddedildi = false);
    explicit EtHata(ModulHatasi temel);

    static const ModulHataKurallari &kurallar();

    // An answer that was not accepted (status none for no status); yazma: it answered a write.
    static EtHata yanittan(std::optional<int> durum, const Json &govde, bool yazma = false);
    static EtHata aktarimdan(const HttpHatasi &hata, bool yazma = false);
    static EtHata den(const std::exception &hata);
    static EtHata den(std::exception_ptr hata);
};

} // namespace tarvix
