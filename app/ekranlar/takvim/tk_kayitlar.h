#pragma once

// The small records the calendar's report, settings-tab, special-day and assistant calls give
// back: each holds the server's object as it came and reads it leniently, so the screens that
// come later grow their members here instead of reading the JSON themselves.

#include "app/ekranlar/takvim/ortak/tk_etkinlik.h"
#include "app/ekranlar/takvim/ortak/tk_tatil.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace tarvix {

// The envelope's "data" as an object (empty when it is none) and its "message" trimmed.
Json tkVeri(const Json &zarf);
QString tkMesaj(const Json &zarf);

// A row wrapped unchanged, for the report rows and lists whose members come with their screens.
class TkSarili {
public:
    TkSarili() : json_(Json::object()) {}
    explicit TkSarili(Json json) : json_(json.is_object() ? std::move(json) : Json::object()) {}
    const Json &json() const { return json_; }
    qint64 id() const;

protected:
    Json json_;
};

// A row of the reminder report.
class TkHatirlaticiSatiri : public TkSarili {
public:
    using TkSarili::TkSarili;
};

// A sent notification: a row of the notification history and the detail's "notification".
class TkBildirimSatiri : public TkSarili {
public:
    using TkSarili::TkSarili;
};

// One snooze of a sent notification.
class TkErtelemeKaydi : public TkSarili {
public:
    using TkSarili::TkSarili;
};

// A sent notification with its snoozes.
struct TkBildirimDetayi {
    TkBildirimSatiri satir;
    QList<TkErtelemeKaydi> ertelemeler;
};

// A holiday country the server offers: its code upper-cased and its name, both trimmed.
struct TkUlke {
    QString kod;
    QString ad;

    static TkUlke jsondan(const Json &v);
    bool operator==(const TkUlke &) const = default;
};

// A suggestion of the calendar assistant (active or in the history).
class TkAiOneri : public TkSarili {
public:
    using TkSarili::TkSarili;
    // "suggestion_type", else "type".
    QString tur() const;
    QString baslik() const;
};

// What the assistant's apply did.
struct TkAiSonuc {
    QString mesaj;
    Json veri = Json::object();

    QString eylem() const;
    std::optional<TkEtkinlik> etkinlik() const;
    // The day part of data "date", or "".
    QString tarih() const;
};

// One page of a calendar report: rows, total (the row count when missing), page (≥ 1), per page
// (25 when not positive) and the per-code summary.
template <typename T> struct TkSayfa {
    QList<T> satirlar;
    qint64 toplam = 0;
    qint64 sayfa = 1;
    qint64 sayfaBasina = 25;
    QMap<QString, qint64> ozet;

    qint64 sayfaSayisi() const { return toplam <= 0 ? 1 : (toplam + sayfaBasina - 1) / sayfaBasina; }
    bool sonrakiVar() const { return sayfa < sayfaSayisi(); }
};

// The page fields of a report's "data" (rows aside).
struct TkSayfaBasi {
    qint64 toplam = 0;
    qint64 sayfa = 1;
    qint64 sayfaBasina = 25;
    QMap<QString, qint64> ozet;
    QList<Json> satirlar;

    static TkSayfaBasi oku(const Json &veri);
};

template <typename T> TkSayfa<T> tkSayfa(const Json &veri) {
    TkSayfaBasi b = TkSayfaBasi::oku(veri);
    TkSayfa<T> s{.toplam = b.toplam, .sayfa = b.sayfa, .sayfaBasina = b.sayfaBasina, .ozet = b.ozet};
    s.satirlar.reserve(b.satirlar.size());
    for (Json &j : b.satirlar)
        s.satirlar << T(std::move(j));
    return s;
}

// A downloaded export: its bytes, its file name, and whether the server cut it at its row limit.
struct TkIndirme {
    QByteArray baytlar;
    QString dosyaAdi;
    bool sinirAsildi = false;
};

} // namespace tarvix
