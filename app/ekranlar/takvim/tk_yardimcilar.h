#pragma once

// Small readers and texts of the calendar that the reminder views and the mini calendar share.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace tarvix {

// An event kind of the built-in table: its key, its Turkish name and its colour (0xAARRGGBB).
struct TkTur {
    QString anahtar;
    QString ad;
    quint32 renk = 0;

    bool operator==(const TkTur &) const = default;
};

// An integer as is; another number cut toward zero; true/false as 1/0; a text trimmed and read as
// an integer, else as a decimal with "," taken as ".", cut; 0 otherwise.
qint64 tkSayi(const Json &v);
// Missing/null false; a boolean itself; a number unless 0; a text "1", "true", "evet", "on", "yes"
// in any case. Everything else false.
bool tkBayrak(const Json &v);
// The value's text: a text as is, a number or a flag in its text form, "" for null.
QString tkMetin(const Json &v);

// Trimmed, not empty and not beginning with "0000": read as ISO 8601 after the first blank became
// "T" (local time without a zone); a date alone gives local midnight. None otherwise.
std::optional<QDateTime> tkTarihOku(const QString &metin);
// dd.MM.yyyy of a date; a text is read as a date-time first and comes back unchanged when it cannot
// be (a blank one gives "—").
QString tkTarih(const QDateTime &an);
QString tkTarih(const QString &metin);
// The first "HH:mm" standing at the start or after a blank or a "T"; "" when none.
QString tkSaatKes(const QString &metin);
// "Başlangıç saatinde", "15 dk önce", "2 saat önce", "1 gün önce".
QString tkHatirlatmaEtiketi(qint64 dakika);
// Three, four, six or eight hex digits, with or without "#"; alpha last. None otherwise.
std::optional<quint32> tkRenk(const QString &metin);
// The built-in kind of that key; "other" for an unknown one, "reminder" for a blank one.
TkTur tkTurBul(const QString &tur);
// The event's own colour when it reads, else its kind's.
quint32 tkRenkVeyaTur(const QString &renk, const QString &tur);

} // namespace tarvix
