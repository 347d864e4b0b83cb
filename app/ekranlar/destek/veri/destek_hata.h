#pragma once

#include "app/ekranlar/destek/veri/destek_hata_metni.h"
#include "app/ekranlar/ortak/modul_hatasi.h"

#include <QString>

#include <exception>
#include <optional>

namespace tarvix {

class HttpHatasi;

// A failure of a support request. Every server text passes ModulHatasi::guvenli before it is
// shown; ucYok tells that this server answered 404 with something that is no envelope: it has no
// support routes yet.
class DestekHata : public ModulHatasi {
public:
    explicit DestekHata(ModulHatasi temel, bool ucYok = false);

    bool ucYok() const { return ucYok_; }

    static const ModulHataKurallari &kurallar();
    static DestekHata yanittan(std::optional<int> durum, const Json &govde, bool yazma);
    static DestekHata aktarimdan(const HttpHatasi &hata, bool yazma = false);
    static DestekHata den(const std::exception &hata);

private:
    bool ucYok_ = false;
};
} // namespace tarvix
