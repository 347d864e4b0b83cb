#pragma once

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

// The one failure of the report and accounting requests, shown by every screen of both sides
// through rpHataMetni. Besides the base record it tells whether the server lacks the route
// (ucYok: a 404 whose body is no object) and whether a 403 refused the user's right itself
// (yetkiReddi, the base's reddedildi); the answer's root "errors" and "hatalar" objects are kept
// in the data under "_kok_hatalar" for the field errors.
class RpHata : public ModulHatasi {
public:
    RpHata(QString mesaj, std::optional<int> kod, ApiErrorKind tur, Json veri = Json::object(),
           bool belirsiz = false, bool yetkiReddi = false, bool ucYok = false);
    explicit RpHata(ModulHatasi temel, bool ucYok = false) : ModulHatasi(std::move(temel)), ucYok_(ucYok) {}

    bool ucYok() const { return ucYok_; }
    bool yetkiReddi() const { return reddedildi(); }
    // Field → its first message, in the answer's order: the first of the data's "errors", its
    // "hatalar" and "_kok_hatalar"; blank ones left out.
    QList<std::pair<QString, QString>> hatalar() const;

    static const ModulHataKurallari &kurallar();
    // A transport failure; an attached answer is read by yanittan.
    static RpHata aktarimdan(const HttpHatasi &hata, bool yazma = false);
    // An answer the carrier refused (status none: no status).
    static RpHata yanittan(std::optional<int> durum, const Json &govde, bool yazma = false);
    static RpHata den(const std::exception &hata);
    static RpHata den(std::exception_ptr hata);

private:
    bool ucYok_ = false;
};

// The Turkish text of any failure.
QString rpHataMetni(std::exception_ptr hata);
QString rpHataMetni(const std::exception &hata);

} // namespace tarvix
