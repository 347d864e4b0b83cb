#pragma once

#include "app/tarvix_shared/core/api/api_exception.h"

#include <QMap>
#include <QString>

#include <exception>
#include <optional>

namespace tarvix {

class HttpHatasi;
struct HttpYanit;

// A failure of a calendar request, with a Turkish text fit to show. A write whose outcome is not
// known (the server may have carried it out) says so with belirsiz; a 403 that refuses the right
// itself says so with reddedildi.
class TkHata : public ApiException {
public:
    static inline const QString kBelirsiz =
        QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin.");
    static inline const QString kBeklenmeyen = QStringLiteral("Sunucudan beklenmeyen bir yanıt alındı.");
    static inline const QString kErtelemeSiniri =
        QStringLiteral("Erteleme süresi 1–1440 dakika arasında olmalıdır.");

    TkHata(QString message, std::optional<int> kod, ApiErrorKind kind,
           QMap<QString, QString> alanHatalari = {}, bool belirsiz = false, bool reddedildi = false);

    // Field name → its first message, from the body's "errors".
    const QMap<QString, QString> &alanHatalari() const { return alanHatalari_; }
    bool belirsiz() const { return belirsiz_; }
    bool reddedildi() const { return reddedildi_; }

    // An answer the envelope rule did not accept; yazma tells a write from a read.
    static TkHata yanittan(const HttpYanit &yanit, bool yazma);
    // A failure without an answer.
    static TkHata aktarimdan(const HttpHatasi &hata, bool yazma);
    // Any caught error.
    static TkHata den(std::exception_ptr hata);
    static TkHata den(const std::exception &hata);

private:
    QMap<QString, QString> alanHatalari_;
    bool belirsiz_ = false;
    bool reddedildi_ = false;
};

// The message of any caught error, as TkHata::den reads it.
QString tkHataMetni(std::exception_ptr hata);
QString tkHataMetni(const std::exception &hata);

} // namespace tarvix
