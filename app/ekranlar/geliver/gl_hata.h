#pragma once

#include "app/ekranlar/ortak/modul_hatasi.h"

#include <QString>

#include <exception>
#include <optional>

namespace tarvix {

class HttpHatasi;

// A failure of a Geliver request with its Turkish text. belirsiz: a write whose outcome is not
// known; for the paid label purchase the balance may have been charged. The reason code, the
// offer's current price and a top-up link come in the answer's data.
class GlHata : public ModulHatasi {
public:
    static inline const QString kUcretliBelirsiz =
        QStringLiteral("Sunucudan kesin yanıt alınamadı; ücret alınmış olabilir. Tekrar denemeden önce "
                       "\"Durumu kontrol et\" ile gönderiye bakın.");
    static inline const QString kYazmaBelirsiz =
        QStringLiteral("Sunucudan yanıt alınamadı; işlemin yapılıp yapılmadığını listeden kontrol edin.");

    explicit GlHata(ModulHatasi temel);
    GlHata(QString mesaj, ApiErrorKind tur);

    // data."sebep": "zaten_satin_alindi", "iptal_edilmis", "bagli_degil", "api_hata" …
    QString sebep() const;
    // data."guncel_toplam", the offer's current price when it changed.
    std::optional<double> guncelToplam() const;
    QString bakiyeYukleUrl() const;
    // Geliver's own API refused the call (502, reason "api_hata"): nothing was bought.
    bool yazilmadiginaKanit() const;

    static const ModulHataKurallari &kurallar();
    // ucretli: the paid purchase, whose only certain answers are a readable refusal below 500 and
    // Geliver's own refusal (502 with the reason "api_hata").
    static GlHata yanittan(std::optional<int> durum, const Json &govde, bool ucretli, bool yazma);
    static GlHata aktarimdan(const HttpHatasi &hata, bool ucretli = false, bool yazma = false);
    static GlHata den(const std::exception &hata);
    static GlHata den(std::exception_ptr hata);
};

// The text of any caught error, as GlHata::den reads it.
QString glHataMetni(std::exception_ptr hata);
QString glHataMetni(const std::exception &hata);

} // namespace tarvix
