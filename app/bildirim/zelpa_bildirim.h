#pragma once

#include "app/bildirim/bildirim_eylemi.h"
#include "app/bildirim/bildirim_turu.h"
#include "app/bildirim/erteleme_secenegi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>

namespace tarvix {

// One desktop notification card. Every source builds one and hands it to the notification
// centre, which keeps it in its stack and sends the visible ones, as JSON text, to the
// notification window; the window reads them back with coz. Both ends run this code, so json and
// coz stay each other's inverse for every field json writes.
struct ZelpaBildirim {
    static constexpr std::chrono::milliseconds kVarsayilanSure{8000};

    QString id{};     // identity within the stack; a card with an id already there replaces it
    QString kaynak{}; // the source its actions are routed to ("takvim", "pazaryeri", …)
    BildirimTuru tur = BildirimTuru::bilgi;
    QString baslik{};
    QString govde{};
    QString alt{}; // a detail line under the body
    QString ust{}; // top label; empty means the kind's own
    std::optional<QDateTime> zaman{};
    bool kalici = false; // never closes by itself; the last to leave a full stack
    std::chrono::milliseconds sure = kVarsayilanSure;
    QList<BildirimEylemi> eylemler{};
    QList<ErtelemeSecenegi> ertelemeSecenekleri{}; // behind the action "er"
    qint64 varsayilanErteleme = 0;                 // minutes shown as the default; 0: none
    std::optional<quint32> renk{};                 // ARGB; none: the kind's colour
    std::optional<QString> ses{};                  // stays in this process, never in the JSON
    Json veri = Json::object();                    // the source's data; never in the JSON
    qint64 sira = 0;                               // given by the stack; 0 before

    // The JSON the window reads, keys in a fixed order; empty texts and lists, a missing time or
    // colour and a default snooze of 0 are left out, "ses" and "veri" never go.
    Json json() const;
    // None unless a map with an "id" that reads as a text that is not empty. Every other field is
    // read leniently and falls back to its default.
    static std::optional<ZelpaBildirim> coz(const Json &deger);

    ZelpaBildirim copyWith(qint64 yeniSira) const;
    // `ust`, or the kind's default label when it is empty.
    QString gorunenUstEtiket() const;

    bool operator==(const ZelpaBildirim &) const = default;
};

} // namespace tarvix
