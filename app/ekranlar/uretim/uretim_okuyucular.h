#pragma once

// The production module's lenient readers, its number and money texts and its vocabulary (recipe
// and order states, order priorities). None fails: a missing or odd value reads as the empty
// text, 0, false, an empty list or an empty object.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace tarvix {

// Null → ""; anything else its text, trimmed.
QString urS(const Json &v);
// A number cut to an integer; else the integer its text holds; 0 when that fails.
qint64 urI(const Json &v);
// A number as a real; else the real its text holds; 0 when that fails.
double urD(const Json &v);
// True for the flag true, the number 1 and the text "1"; else false.
bool urB(const Json &v);
// An object as it is; anything else an empty object.
Json urM(const Json &v);
// A list's objects, or an object's values that are objects; anything else none.
QList<Json> urL(const Json &v);
// None for null and the empty text; a number as a real; else the real its text holds, none when
// that fails ("—" rather than a zero cost).
std::optional<double> urSayiVeyaYok(const Json &v);

// A quantity: enFazla decimals, then trailing zeros and a trailing point dropped, "," for ".";
// no thousands separator (2.5 → "2,5", 3 → "3"). It reads back unchanged through the kit's reader.
QString urSayi(double x, int enFazla = 4);
// Money as everywhere in the program: "1.234,50 ₺", "-7,00 ₺".
QString urTl(double x);

// Labels of the recipe and order states; a state not in its table shows as its raw text.
QString urReceteDurumEtiketi(const QString &durum);
QString urEmirDurumEtiketi(const QString &durum);
// The order states in the order of their filter chips.
const QList<QString> &urEmirDurumlari();
// The priority labels used when the summary sends none: 1 "Düşük" … 4 "Acil".
const QMap<int, QString> &urVarsayilanOncelikler();

} // namespace tarvix
