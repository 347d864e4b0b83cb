#pragma once

// The planning windows' shared ground: the code lists (plan statuses, content types, priorities,
// task statuses) with the server's lists taking the place of the built-in ones, the planner's
// option lists as a cached read, and the day, hour and month texts of plans and tasks. The plan
// window itself is declared here too (dijitalPlanPenceresi).

#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QTime>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;

namespace tarvix {

class Kapsayici;

// The code lists. Without options (not loaded, or failed) the built-in list; a server list counts
// only when it has an entry, and then replaces the built-in one whole. Each call gives a new map.
// Plan statuses always end up with "iptal", so a plan can always be cancelled.
DjSozluk djPlanDurumlari(const std::optional<DjPlanMeta> &meta = std::nullopt);
DjSozluk djPlanTurleri(const std::optional<DjPlanMeta> &meta = std::nullopt);
DjSozluk djOncelikler(const std::optional<DjPlanMeta> &meta = std::nullopt);
DjSozluk djGorevDurumlari(const std::optional<DjPlanMeta> &meta = std::nullopt);

using DjEtiketleyici = std::function<QString(const QString &kod)>;

// The choices of a drop-down over a map: its entries in order, then the current code labelled by
// etiketleyici when the map lacks it (a stored code the server no longer lists stays shown and is
// saved unchanged).
DjSozluk djSozlukSecenekleri(const DjSozluk &sozluk, const QString &mevcut,
                             const DjEtiketleyici &etiketleyici);

// A priority's colour: dusuk grey, normal cyan, yuksek amber, kritik red, any other slate.
QColor djOncelikRengi(const QString &kod);
// The text of a priority's pill: the label, else the built-in label, else the code, "Normal" when
// both are empty.
QString djOncelikMetni(const QString &kod, const QString &etiket);

// The planner's option lists, one read per session watched under 0, dropped when no screen
// watches them (the next one reads afresh), read again after a client profile is saved or
// deleted; the module's retry rule.
TARVIX_OTURUM_SAGLAYICISI(DijitalPlanMetaSaglayici, dijitalPlanMetaProvider,
                          SaglayiciAilesi<int, DjPlanMeta>);

// Days, hours and months. A day is a local date; "today" is the given one, else the clock's.
// The first ten characters of the trimmed text as yyyy-MM-dd (a time or zone after them is
// ignored); none when shorter or not a date.
std::optional<QDate> djGunOku(const QString &metin);
// "9:05", "09:05:00", " 7:30" → the hour and minute; none past 23:59 or without "h:mm" at the start.
std::optional<QTime> djSaatOku(const QString &metin);
// "07.05.2024 Salı".
QString djGunMetni(const QDate &gun);
// "09:05".
QString djSaatMetni(const QTime &saat);
// The Turkish weekday, Monday first ("Pazartesi" … "Pazar"); empty for an invalid date.
QString djHaftaGunu(const QDate &gun);
// The day lies before today (today is not past).
bool djGecmisGun(const QDate &gun, const QDate &bugun = {});
// The month key "2024-02" of the day, of today when none.
QString djBuAy(const std::optional<QDate> &gun = std::nullopt, const QDate &bugun = {});
// The first day of the month a key "yyyy-M" or "yyyy-MM" (month 1–12) names; none otherwise.
std::optional<QDate> djAyTarihi(const QString &ayAnahtari);
// The key delta months after the given one (an unreadable key counts as this month).
QString djAyKaydir(const QString &ayAnahtari, int delta, const QDate &bugun = {});

// How the plan window opens: a new plan for cariId on the day of the day text, or the plan given
// (no lookup), or the one of planId looked up in its day's month (for cariId, then for every
// client).
struct DjPlanAcilisi {
    qint64 cariId = 0;
    qint64 planId = 0;
    std::optional<DjPlan> plan{};
    // Tests: the leave question's answer, and the window's body once it is open.
    std::function<QCoro::Task<bool>()> ayrilmaSorusu{};
    std::function<void(QWidget *govde)> acildi{};
};

// The plan window as a modal box over baglam's window that an outside click does not close: true
// only when it closed after a save or a delete.
QCoro::Task<bool> dijitalPlanPenceresi(QWidget *baglam, Kapsayici &oturum, QString gun,
                                       DjPlanAcilisi acilis = {});

} // namespace tarvix
