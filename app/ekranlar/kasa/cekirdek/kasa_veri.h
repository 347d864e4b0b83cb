#pragma once

// The till's small helpers: lenient readers of the server's loosely typed JSON (where the till's
// rule differs from the shared core's az… readers, which come along), the texts of amounts,
// quantities and dates, the search key, weight units and transaction ids. The back office and the
// cafe use the same ones. None of them keeps state or throws: a value that cannot be read becomes
// the stated default.

#include "app/tarvix_shared/core/json_fwd.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>
#include <string_view>

namespace tarvix {

// ---- Readers ----

// The value's text, trimmed: empty for null; a real keeps its point (5.0 gives "5.0"); a flag
// gives "true" or "false".
QString ksS(const Json &v);
// A whole number as it is, any other number cut toward zero, else ksS(v) read as a decimal whole
// number with an optional sign; varsayilan when that fails ("1.234" is no whole number).
qint64 ksI(const Json &v, qint64 varsayilan = 0);
// A number as a real; an empty ksS text gives none; else the text read as a real, and when that
// fails once more with every "." dropped and "," as the point ("1.234,56" gives 1234.56).
std::optional<double> ksDn(const Json &v);
double ksD(const Json &v, double varsayilan = 0.0);
// True only for the flag true, a number equal to 1 and the texts "1" and "true".
bool ksB(const Json &v);
// The object items of a list, in order, other items skipped; anything else an empty list.
QList<Json> ksL(const Json &v);
// The value under the first key that is present, not null and, when it is text, not blank; as
// stored (not trimmed). Null when no key qualifies. How a record takes the same field under
// Turkish and English names.
Json ksIlk(const Json &m, std::initializer_list<std::string_view> anahtarlar);
// A server timestamp ("2025-03-01", "2025-03-01 14:05:00", ISO 8601 with or without a zone) as
// local time; none for an empty text, one beginning with "0000" or one that does not parse.
std::optional<QDateTime> ksTarihOku(const QString &metin);

// ---- Formatters ----

// x rounded to n decimals, halves away from zero, after the noise of x·10^n is removed
// (2.675 gives 2.68); a negative n rounds to tens, hundreds…
double ksYuvarla(double x, int n = 2);
// "1.234.567,89": "." between thousands, "," before the decimals; no "-" when the rounded text
// is zero.
QString ksSayi(double x, int ondalik = 2);
// ksSayi(x) and " ₺".
QString ksPara(double x);
// A quantity with at most three decimals, no trailing zeros and no thousands separator: "1,5".
QString ksMiktar(double x);
// "01.03.2025", with " 14:05" when the text is 11 characters or longer; the trimmed text itself
// when it is no readable timestamp.
QString ksTarihSaat(const QString &metin);
// The folded search key: Turkish lower case without the Turkish marks, white space collapsed,
// trimmed ("Çİğ  Köfte" gives "cig kofte").
QString ksAramaAnahtari(const QString &metin);
// "kg" for kg, kilogram, kilo; "gr" for gr, gram, g; none otherwise.
std::optional<QString> ksAgirlikTuru(const QString &birim);
// A unit price moved between kilogram and gram when the product's unit and the sale unit are
// two different weight units; unchanged otherwise.
double ksFiyatCevir(const QString &urunBirimi, const QString &satisBirimi, double fiyat);

// ---- Transaction ids ----

// A new random UUID version 4 in lower case, from the system's secure generator. Every
// idempotent write of the till carries one, so a resend can never record twice.
QString ksIslemIdUret();
// Exactly the lower-case UUID version 4 form; upper case, braces, missing dashes or another
// version are refused.
bool ksIslemIdGecerli(const QString &metin);

} // namespace tarvix
