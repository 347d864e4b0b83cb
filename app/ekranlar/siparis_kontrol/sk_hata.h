#pragma once

#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/ekranlar/siparis_kontrol/sk_hata_metni.h"

#include <QString>

#include <exception>
#include <optional>

namespace tarvix {

class HttpHatasi;

// A failure of an order-check request, with a Turkish text fit to show; veri() is the answer's
// "data" object. The back-on-shelf write whose outcome is not known is marked belirsiz and sends
// the user to the late-cancellation list.
class SkHata : public ModulHatasi {
public:
    static inline const QString kBelirsiz = QStringLiteral(
        "Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini listeden kontrol edin.");

    explicit SkHata(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}

    static const ModulHataKurallari &kurallar();
    static SkHata yanittan(std::optional<int> durum, const Json &govde, bool yazma = false);
    static SkHata aktarimdan(const HttpHatasi &hata, bool yazma = false);
    static SkHata den(const std::exception &hata);
    static SkHata den(std::exception_ptr hata);
};
} // namespace tarvix
