#pragma once

#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/ekranlar/uretim/ur_hata_metni.h"

#include <QString>

#include <exception>
#include <optional>

namespace tarvix {

class HttpHatasi;

// A failure of a production request, with a Turkish text fit to show: a server text only when
// ModulHatasi::guvenli lets it through, whatever the status; "İşlem tamamlanamadı." for anything
// that is no API failure. A write whose outcome is not known is marked belirsiz.
class UrHata : public ModulHatasi {
public:
    static inline const QString kUcYok = QStringLiteral("Üretim modülü bu sunucuda henüz etkin değil.");
    static inline const QString kBelirsiz =
        QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediği emir yeniden okunarak "
                       "kontrol ediliyor.");

    explicit UrHata(ModulHatasi temel);

    static const ModulHataKurallari &kurallar();
    static UrHata yanittan(std::optional<int> durum, const Json &govde, bool yazma = false);
    static UrHata aktarimdan(const HttpHatasi &hata, bool yazma = false);
    static UrHata den(const std::exception &hata);
    static UrHata den(std::exception_ptr hata);
    // The right the server named in its refusal ("data"."yetki"); empty when none.
    QString reddedilenYetki() const;
};
} // namespace tarvix
