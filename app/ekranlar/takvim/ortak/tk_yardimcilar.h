#pragma once

// The calendar's lenient readers of server JSON, its dates, colours and the built-in event types and
// categories: what every calendar record, the reminder views, the mini calendar and the other
// modules' calendars read with. None of the readers ever fails.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace tarvix {

// An event kind of the built-in table: its key, its Turkish name, its colour (0xAARRGGBB), the
// category it belongs to ("" for a holiday) and whether the type filters offer it.
struct TkTur {
    QString anahtar;
    QString ad;
    quint32 renk = 0;
    QString kategoriAnahtari{};
    bool listede = true;

    bool operator==(const TkTur &) const = default;
};

// An event category: its key, label, main, light and dark colours, the types shown under it and the
// type a new event of it gets.
struct TkKategori {
    QString anahtar;
    QString ad;
    quint32 renk = 0;
    quint32 acikRenk = 0;
    quint32 koyuRenk = 0;
    QStringList turler;
    QString etkinlikTuru;

    bool operator==(const TkKategori &) const = default;
};

// The eight built-in types and the seven categories, in their order.
const QList<TkTur> &tkTurler();
const QList<TkKategori> &tkKategoriler();
// The label of a type; an unknown code as it is, "—" for none.
QString tkTurAdi(const QString &kod);
// The category of that key, or none.
std::optional<TkKategori> tkKategoriBul(const QString &anahtar);
// The category key of a type: any type outside the table ("holiday" too) is a meeting's.
QString tkKategoriAnahtari(const QString &tur);

// An integer as is; another number cut toward zero; true/false as 1/0; a text trimmed and read as
// an integer, else as a decimal with "," taken as ".", cut; 0 otherwise.
qint64 tkSayi(const Json &v);
// Missing/null false; a boolean itself; a number unless 0; a text "1", "true", "evet", "on", "yes"
// in any case. Everything else false.
bool tkBayrak(const Json &v);
// The same with a default for a missing or blank value.
bool tkBayrak(const Json &v, bool varsayilan);
// The value's text: a text as is, a number or a flag in its text form, "" for null.
QString tkMetin(const Json &v);
// An object as it is, anything else an empty object.
Json tkM(const Json &v);
// The object items of a list, or of an object's values; anything else none.
QList<Json> tkL(const Json &v);
// A text split at "," or a list's (an object's) items, each trimmed, empty ones left out.
QStringList tkMetinler(const Json &v);
// Midnight of the local day n days after that date, counted on the calendar, so a daylight-saving
// change never moves the day.
QDateTime tkGunEkle(const QDateTime &an, int n);

// Trimmed, not empty and not beginning with "0000": read as ISO 8601 after the first blank became
// "T" (local time without a zone); a date alone gives local midnight. A local time the clock skips
// (summer time's first hour) is the moment after the skip (yerelAn). None otherwise.
std::optional<QDateTime> tkTarihOku(const QString &metin);
// dd.MM.yyyy of a date; a text is read as a date-time first and comes back unchanged when it cannot
// be (a blank one gives "—").
QString tkTarih(const QDateTime &an);
QString tkTarih(const QString &metin);
// The first "HH:mm" standing at the start or after a blank or a "T"; "" when none.
QString tkSaatKes(const QString &metin);
// Whether metin begins with a day as "YYYY-MM-DD".
bool tkGunBasi(QStringView metin);
// "Başlangıç saatinde", "15 dk önce", "2 saat önce", "1 gün önce".
QString tkHatirlatmaEtiketi(qint64 dakika);
// Three, four, six or eight hex digits, with or without "#"; alpha last. None otherwise.
std::optional<quint32> tkRenk(const QString &metin);
// The built-in kind of that key; "other" ("Diğer") for an unknown or blank one.
TkTur tkTurBul(const QString &tur);
// The event's own colour when it reads, else its kind's (a reminder's for no kind).
quint32 tkRenkVeyaTur(const QString &renk, const QString &tur);

} // namespace tarvix
