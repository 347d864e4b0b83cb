#pragma once

#include "app/ekranlar/finans/fin_hata_metni.h"
#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <exception>
#include <optional>
#include <utility>

namespace tarvix {

class HttpHatasi;
struct ModulHataKurallari;

// The failure every finance operation throws and every finance screen shows. Besides the Turkish
// text, status and kind it tells whether a write's outcome is open (belirsiz), whether the server
// refused the user's right itself (yetkiReddi) and whether the server lacks the route
// (sunucudaYok). Every server text it shows passed ModulHatasi::guvenli (300 characters, 200 for
// a 5xx).
class FinHata : public ModulHatasi {
public:
    static inline const QString kSunucudaYok = QStringLiteral(
        "Bu özellik sunucuda henüz etkin değil. Sunucu güncellendikten sonra yeniden deneyin.");

    FinHata(QString mesaj, std::optional<int> kod, ApiErrorKind tur, Json veri = Json::object(),
            bool belirsiz = false, bool yetkiReddi = false, bool sunucudaYok = false);
    explicit FinHata(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}

    // The statuses' texts, the transport's, and the record's data: "data" with the body's own
    // "hatalar" or "errors" under "_kok_hatalar" when "data" has none.
    static const ModulHataKurallari &kurallar();

    // An answer that was not accepted (status none for no status); yazma: it answered a write.
    static FinHata yanittan(std::optional<int> durum, const Json &govde, bool yazma = false);
    // A failure of the shared client; an attached answer is read by yanittan.
    static FinHata aktarimdan(const HttpHatasi &hata, bool yazma = false);
    static FinHata den(const std::exception &hata);
    static FinHata den(std::exception_ptr hata);

    bool yetkiReddi() const { return reddedildi(); }
    bool sunucudaYok() const { return sunucudaYok_; }
    // Field key → its first message, in the answer's order; blank ones left out.
    QList<std::pair<QString, QString>> hatalar() const;
    // The record a refused delete stems from ("kaynak"); an empty object when absent.
    Json kaynak() const;

private:
    bool sunucudaYok_ = false;
};
} // namespace tarvix
