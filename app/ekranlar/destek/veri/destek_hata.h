#pragma once

#include "app/ekranlar/ortak/modul_hatasi.h"

#include <QString>

#include <exception>
#include <optional>

namespace tarvix {

class HttpHatasi;

// The kinds the support screens tell apart.
enum class DestekHataTuru { oturum, yetki, bulunamadi, ucYok, dogrulama, sunucu, ag, diger };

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

DestekHataTuru destekHataTuru(const std::exception_ptr &hata);
// The Turkish text a screen shows for the failure.
QString destekHataMetni(const std::exception_ptr &hata);
// No answer came at all (time-out, broken connection).
bool destekYanitsiz(const std::exception_ptr &hata);
// A failed create or reply may still have been stored: no answer, a server error, or a success
// status whose body could not be read.
bool destekYazmaSonucuBelirsiz(const std::exception_ptr &hata);

} // namespace tarvix
