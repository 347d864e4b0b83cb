#pragma once

// The calendar's views never walk the loaded events themselves: these functions spread events and
// holidays over the shown days (keyed by tkGunMetni), fix the order of one day's items, and resolve
// the categories and colours the views draw with. Stateless; nothing here is cached or sent.

#include "app/ekranlar/takvim/ortak/tk_bicim.h"
#include "app/ekranlar/takvim/ortak/tk_etkinlik.h"
#include "app/ekranlar/takvim/ortak/tk_tatil.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QRgb>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// Day key → that day's events. The events belong to the caller's list, which outlives the map;
// one entry per shown day (possibly empty), in day order.
using TkGunEtkinlikleri = QMap<QString, QList<const TkEtkinlik *>>;
// Day key → that day's holidays, only the days that have one.
using TkGunTatilleri = QMap<QString, QList<TkTatil>>;
// Event-type key → the colour the user set for it, only where it differs from the built-in one.
using TkOzelRenkler = QMap<QString, QRgb>;

// The per-event values one day's order compares, read once per event.
struct TkSiraAnahtari {
    QDate baslangic;
    int aralik = 0; // whole days from the start day to the last day
    bool tumGun = false;
    QString saat; // HH:mm of "start_time", or ""
    QString baslik;
};
TkSiraAnahtari takvimSiraAnahtari(const TkEtkinlik &e);
// Negative when a comes first on a day: the earlier start day, the longer span, all-day before
// timed, the earlier start time, then the title by character code.
int takvimSirala(const TkSiraAnahtari &a, const TkSiraAnahtari &b);
int takvimSirala(const TkEtkinlik &a, const TkEtkinlik &b);

// Each event on every shown day from its first to its last day (at most 400 steps; a day not shown,
// such as a hidden weekend, is skipped), each list in takvimSirala's order.
TkGunEtkinlikleri takvimGunlereDagit(const QList<const TkEtkinlik *> &etkinlikler,
                                     const QList<QDate> &gunler);
TkGunEtkinlikleri takvimGunlereDagit(const QList<TkEtkinlik> &etkinlikler, const QList<QDate> &gunler);
// Holidays by their day, in input order; not limited to the shown days.
TkGunTatilleri takvimTatilleriDagit(const QList<TkTatil> &tatiller);

// All-day when "all_day" says so or "start_time" holds no HH:mm.
bool takvimTumGunMu(const TkEtkinlik &e);
// The end when it lies after the start, else an hour after the start; none without a start.
std::optional<QDateTime> takvimBitisAni(const TkEtkinlik &e);
// The (start, end) minutes of the event on that day, 0–1440, start below end; none when it does
// not touch the day.
std::optional<std::pair<int, int>> takvimGunParcasi(const TkEtkinlik &e, const QDate &gun);
// Whether the day is a work day of the list (0 Sunday … 6 Saturday).
bool takvimMesaiGunu(const QDate &gun, const QList<int> &mesaiGunleri);

// The event's category: its own key, else its type's, else the meetings'.
TkKategori takvimEtkinlikKategorisi(const TkEtkinlik &e);
// The category's colour (a custom reminder, meeting or task colour wins), its text colour and its
// background.
QRgb takvimKategoriRengi(const TkKategori &k, const TkOzelRenkler &ozel);
QRgb takvimKategoriYazisi(const TkKategori &k, const TkOzelRenkler &ozel);
QRgb takvimKategoriZemini(const TkKategori &k, const TkOzelRenkler &ozel);
// The view settings' type colours that differ from the built-in defaults.
TkOzelRenkler takvimOzelRenkler(const QList<std::pair<QString, quint32>> &renkler);
// "#rrggbb", alpha dropped.
QString takvimHex(QRgb renk);
TkEtkinlikPaleti takvimEtkinlikPaleti(const TkEtkinlik &e, const TkOzelRenkler &ozel);
// A national holiday takes the custom holiday colour when set; every other its own colour.
QRgb takvimTatilRengi(const TkTatil &t, const TkOzelRenkler &ozel);
// Turkish lower case: "İ" → "i", "I" → "ı" first.
QString takvimKucukHarf(const QString &metin);
// "09:05"; 1440 gives "24:00".
QString takvimDakikaMetni(int dakika);

} // namespace tarvix
