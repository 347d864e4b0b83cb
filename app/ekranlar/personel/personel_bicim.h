#pragma once

// The staff module's ordered code lists and its number and date texts.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// Codes to labels in the server's order.
using PrSozluk = QList<std::pair<QString, QString>>;

// An object (code → label or an object with "etiket"/"ad"/"label") or a list (objects with
// "kod"/"deger"/"value"/"id", or plain texts) as codes and labels; empty codes left out, a code
// that comes again takes the later label and keeps its place.
PrSozluk prSozluk(const Json &v);
// The label of a code; none when the list has no such code.
std::optional<QString> prSozlukEtiketi(const PrSozluk &s, const QString &kod);

// A machine number: 12, 12.5, 12.25 (two decimals at most, trailing zeros dropped).
QString prSayiYaz(double x);
// The value for an input field: "" for none, else prSayiYaz with a decimal comma.
QString prSayiGirdisi(std::optional<double> x);
// "1.234,56 ₺"; "•••" when hidden or none.
QString prTutarMetni(std::optional<double> tutar, bool gizli);
// 2024-03-05.
QString prGun(const QDate &gun);
// 2024-03-05 09:07:00.
QString prAn(const QDateTime &an);
// Monday-to-Friday days from start to end inclusive (0 when the end comes first); of a longer
// span only its first 400 days count.
int prIsGunu(const QDate &bas, const QDate &son);

// The server's page (counted from 0) as the client's (from 1), by the core's azSayfa: 1 for a
// negative, unreadable or out-of-range one.
int prSayfaOku(const Json &v);
// dd.MM.yyyy of a server date or date-time; "—" for an empty or zero one; an unreadable text as
// it stands.
QString prTarih(const QString &metin);
// As prTarih, with " HH:mm" unless the time is midnight.
QString prTarihSaat(const QString &metin);
// HH:mm.
QString prSaat(const QDateTime &an);
// One or two upper-case initials by the Turkish rule ("ali veli yılmaz" → "AY"); "?" for none.
QString prBasHarf(const QString &ad);

} // namespace tarvix
