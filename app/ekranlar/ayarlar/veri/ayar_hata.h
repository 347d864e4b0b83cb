#pragma once

#include "app/ekranlar/ortak/modul_hatasi.h"

#include <QString>

#include <exception>
#include <optional>

namespace tarvix {

class HttpHatasi;

// A failure of a settings request: the text to show, the status (none without an answer), the
// kind and the answer's "data". A refused save names the field it blames in "data"."alan". Below
// 500 any server text is shown whatever its length; a 5xx only a short one free of "SQLSTATE".
class AyarHata : public ModulHatasi {
public:
    static inline const QString kSertifika =
        QStringLiteral("Sunucuya güvenli bağlantı kurulamadı (sertifika doğrulanamadı).");

    explicit AyarHata(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}

    // The one form field the server blames; empty when it names none.
    QString alan() const;

    static const ModulHataKurallari &kurallar();
    // An answer that was not accepted: its status (none when it had none) and decoded body.
    static AyarHata yanittan(std::optional<int> durum, const Json &govde, bool yazma = false);
    static AyarHata aktarimdan(const HttpHatasi &hata, bool yazma = false);
    // Whatever was caught: a settings error unchanged, a transport failure read as above, another
    // API error with its text, anything else the unexpected-answer text.
    static AyarHata den(const std::exception &hata);
    static AyarHata den(const std::exception_ptr &hata);
};

} // namespace tarvix
