#pragma once

#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/ekranlar/takvim/tk_hata_metni.h"

#include <QList>
#include <QMap>
#include <QString>

#include <exception>
#include <optional>
#include <utility>

namespace tarvix {

class HttpHatasi;
struct HttpYanit;

// A failure of a calendar request, with a Turkish text fit to show. A write whose outcome is not
// known (the server may have carried it out) says so with belirsiz; a 403 that refuses the right
// itself says so with reddedildi.
class TkHata : public ModulHatasi {
public:
    static inline const QString kErtelemeSiniri =
        QStringLiteral("Erteleme süresi 1–1440 dakika arasında olmalıdır.");
    // The client's own checks of a request or of a reply that is not what was asked.
    static inline const QString kEtkinlikYok = QStringLiteral("Etkinlik bilgisi alınamadı.");
    static inline const QString kGecersizAktarma = QStringLiteral("Geçersiz dışa aktarma türü.");
    static inline const QString kBosDosya = QStringLiteral("Sunucudan boş dosya geldi.");
    static inline const QString kDosyaDegil = QStringLiteral("Sunucu dosya yerine başka bir yanıt döndürdü.");

    TkHata(QString message, std::optional<int> kod, ApiErrorKind kind,
           QMap<QString, QString> alanHatalari = {}, bool belirsiz = false, bool reddedildi = false);
    // The base's record as the calendar's, with its field errors.
    explicit TkHata(ModulHatasi temel, QMap<QString, QString> alanHatalari = {});

    // Field name → its first message, from the body's "errors".
    const QMap<QString, QString> &alanHatalari() const { return alanHatalari_; }
    // The field errors of the answer's data ("errors" or "hatalar"), as every form frame reads
    // them (modulAlanHatalari).
    QList<std::pair<QString, QString>> hatalar() const;

    // The calendar's rule table.
    static const ModulHataKurallari &kurallar();
    // An answer the envelope rule did not accept; yazma tells a write from a read.
    static TkHata yanittan(const HttpYanit &yanit, bool yazma);
    // A failure without an answer.
    static TkHata aktarimdan(const HttpHatasi &hata, bool yazma);
    // Any caught error.
    static TkHata den(std::exception_ptr hata);
    static TkHata den(const std::exception &hata);

private:
    QMap<QString, QString> alanHatalari_;
};
} // namespace tarvix
