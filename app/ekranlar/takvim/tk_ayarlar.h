#pragma once

#include "app/tarvix_shared/core/json_fwd.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

#include <chrono>
#include <utility>

namespace tarvix {

class Kapsayici;
struct TkYetki;

// The company's calendar view as the calendar screen applies it ("gorunum" of the settings); every
// member gives its default for a missing or wrong value.
class TkGorunum {
public:
    TkGorunum() : json_(Json::object()) {}
    explicit TkGorunum(Json json) : json_(json.is_object() ? std::move(json) : Json::object()) {}

    const Json &json() const { return json_; }
    QString varsayilanGorunum() const; // one of the four view codes, else "dayGridMonth"
    QString gorunumKisa() const;       // "ay", "hafta", "gun" or "liste"
    bool haftasonu() const;
    int ilkGun() const;    // 0 (Sunday) only when sent as 0, else 1
    QString dilim() const; // one of the three slot codes, else "00:30:00"
    std::chrono::minutes dilimSuresi() const;
    QString mesaiBaslangic() const;  // "HH:mm", "09:00" when none
    QString mesaiBitis() const;      // "HH:mm", "18:00" when none
    QList<int> mesaiGunleri() const; // 0 Sunday … 6 Saturday; 1–5 when not sent
    bool tatilleriGoster() const;
    QString tatilUlkesi() const;           // upper case, "TR" when blank
    qint64 varsayilanHatirlatmaDk() const; // 30 when not sent
    // reminder, meeting, task, holiday, milestone → the colour sent, or the type's default.
    QList<std::pair<QString, quint32>> renkler() const;

private:
    Json json_;
};

// The company's calendar settings: the raw values the settings tab edits ("settings"), the view
// ("gorunum") and whether this user may change them ("can_manage", true when not sent).
class TkAyarlar {
public:
    TkAyarlar() : json_(Json::object()) {}
    explicit TkAyarlar(Json json) : json_(json.is_object() ? std::move(json) : Json::object()) {}

    const Json &json() const { return json_; }
    QString varsayilanGorunum() const;
    int haftaBasi() const;
    QString mesaiBaslangic() const;
    QString mesaiBitis() const;
    QString zamanDilimi() const;
    bool haftasonuGoster() const;
    qint64 varsayilanHatirlatmaDk() const; // 30 when not sent, 0 when unreadable
    bool panelBildirimleri() const;
    bool epostaBildirimleri() const;
    qint64 yoklamaSaniye() const; // 60 when not sent
    bool tatilleriGoster() const;
    QString tatilUlkesi() const;
    // reminder, meeting, task, holiday, milestone → the trimmed text sent, "" when none.
    QList<std::pair<QString, QString>> renkler() const;
    // The settings form's values in their order, each through its default: the body of a save.
    Json formDegerleri() const;
    bool yonetebilir() const;
    TkGorunum gorunum() const;

private:
    const Json &ayar() const;
    Json json_;
};

// The view codes and slot codes with their labels, in the settings tab's order.
const QList<std::pair<QString, QString>> &tkGorunumKodlari();
const QList<std::pair<QString, QString>> &tkDilimKodlari();

// The company's settings, one entry per company id, loaded while a screen watches it and retried
// as the module reads are; a reload keeps the old value while it runs.
TARVIX_OTURUM_SAGLAYICISI(TakvimAyarSaglayici, takvimAyarProvider, SaglayiciAilesi<qint64, TkAyarlar>);

// The signed-in user's company id (0 without one): the key of the company's settings.
qint64 tkFirmaNo(Kapsayici &oturum);

// The view of a settings entry: the loaded settings' view, or every default while they load or
// after they failed.
TkGorunum takvimGorunumu(const SaglayiciDurumu<TkAyarlar> &durum);

// Whether the user may change the settings: never without the right; otherwise what the loaded
// settings say, and yes while they load or failed (the server still decides on save).
bool tkAyarYonetebilir(const TkYetki &yetki, const SaglayiciDurumu<TkAyarlar> &durum);

} // namespace tarvix
