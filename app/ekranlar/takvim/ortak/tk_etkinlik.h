#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

// One reminder of an event: its channel ("panel" when blank), its offset and whether it is the
// event's own panel reminder (the one the form edits as "panel_reminder_minutes").
class TkHatirlatma {
public:
    TkHatirlatma() : json_(Json::object()) {}
    explicit TkHatirlatma(Json json) : json_(json.is_object() ? std::move(json) : Json::object()) {}

    const Json &json() const { return json_; }
    QString kanal() const;
    qint64 dakikaOnce() const;
    bool sistem() const;

private:
    Json json_;
};

// A calendar event as a view over the server's object; every reading is lenient and gives its
// default for a missing or wrong value.
class TkEtkinlik {
public:
    TkEtkinlik() : json_(Json::object()) {}
    explicit TkEtkinlik(Json json) : json_(json.is_object() ? std::move(json) : Json::object()) {}

    const Json &json() const { return json_; }
    qint64 id() const;
    QString baslik() const;
    QString aciklama() const; // as it came, not trimmed
    QString konum() const;
    QString tur() const; // "reminder" when blank
    QString renkHam() const;
    // The event's own colour when it reads, else its type's.
    quint32 renk() const;
    // The type's category when blank.
    QString kategori() const;
    // yyyy-MM-dd of "start_date", "" when it does not begin with such a date.
    QString baslangicTarihi() const;
    QString baslangicSaati() const; // HH:mm of "start_time", or ""
    QString bitisTarihi() const;
    QString bitisSaati() const;
    bool tumGun() const;
    // "has_end" when sent; otherwise whether an end day or time is.
    bool bitisVar() const;
    std::optional<QDateTime> baslangicGunu() const; // local midnight
    // The start day at its time (not all-day), or the start day.
    std::optional<QDateTime> baslangic() const;
    // The end day (or the start day) at its end time (not all-day); none without any end.
    std::optional<QDateTime> bitis() const;
    // The last day the event covers: an end at 00:00 on a later day leaves that day out; an end
    // before the start is the start day.
    std::optional<QDateTime> sonGun() const;
    bool cokGunlu() const;
    QString gorunurluk() const; // "company" when blank
    bool ozel() const { return gorunurluk() == QLatin1String("private"); }
    QString tekrar() const; // "none" when blank
    QString tekrarBitis() const;
    QString oncelik() const; // "normal" when blank
    QString durum() const;   // "active" when blank
    bool iptal() const { return durum() == QLatin1String("cancelled"); }
    bool tamamlandi() const { return durum() == QLatin1String("completed"); }
    QList<TkHatirlatma> hatirlatmalar() const;
    std::optional<TkHatirlatma> sistemHatirlatmasi() const;
    QList<TkHatirlatma> ekHatirlatmalar() const;
    bool silinebilir() const;    // true when not sent
    bool duzenlenebilir() const; // true when not sent
    QString olusturanAdi() const;
    QString refModul() const;
    qint64 refId() const;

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
    QString ingilizce() const;
    QString tarih() const; // the day of "holiday_date", or ""
    std::optional<QDateTime> baslangic() const;
    QString bitisTarihi() const;
    std::optional<QDateTime> bitis() const; // the end day, else the day itself
    bool cokGunlu() const;
    QString ulke() const;   // upper case
    QString tur() const;    // "national" when blank
    QString kaynak() const; // "manual" when blank
    bool yillikTekrar() const;
    bool aktif() const;
    QString renkHam() const;
    qint64 kalan() const;
    bool devamEdiyor() const;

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
