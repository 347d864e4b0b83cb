#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QString>

#include <optional>

namespace tarvix {

// A calendar event as a view over the server's object; every reading is lenient.
class TkEtkinlik {
public:
    TkEtkinlik() : json_(Json::object()) {}
    explicit TkEtkinlik(Json json) : json_(json.is_object() ? std::move(json) : Json::object()) {}

    const Json &json() const { return json_; }
    qint64 id() const;
    QString baslik() const;
    // yyyy-MM-dd of "start_date", "" when it does not begin with such a date.
    QString baslangicTarihi() const;
    std::optional<QDateTime> baslangicGunu() const; // local midnight
    QString baslangicSaati() const;                 // HH:mm of "start_time", or ""
    QString bitisTarihi() const;
    QString durum() const; // "active" when missing
    bool iptal() const { return durum() == QLatin1String("cancelled"); }
    bool tamamlandi() const { return durum() == QLatin1String("completed"); }
    bool tumGun() const;
    QString tur() const; // "reminder" when blank
    quint32 renk() const;

private:
    Json json_;
};

// A special day (a holiday, a birthday) with the days left until it.
class TkOzelGun {
public:
    TkOzelGun() : json_(Json::object()) {}
    explicit TkOzelGun(Json json) : json_(json.is_object() ? std::move(json) : Json::object()) {}

    const Json &json() const { return json_; }
    QString baslik() const;
    qint64 kalan() const;

private:
    Json json_;
};

// The yyyy-MM-dd start of a date text, or "".
QString tkGunMetni(const QString &metin);
// The day text of a date as the server takes it (yyyy-MM-dd), and of an instant with its time
// (yyyy-MM-dd HH:mm:ss).
QString tkGunMetni(const QDate &gun);
QString tkAnMetni(const QDateTime &an);

} // namespace tarvix
