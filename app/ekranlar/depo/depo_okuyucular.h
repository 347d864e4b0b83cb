#pragma once

#include "app/ekranlar/ortak/sayi_tr.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

namespace tarvix {

// The warehouse's lenient readers: they take any JSON value and never throw. Where they agree
// with the core's readers (azI, azD, azS, azM) they are those; the list, optional and text-list
// readers keep the warehouse's own rules.
namespace depo_oku {

qint64 i(const Json &v);
double d(const Json &v);
QString s(const Json &v);
// The elements that are objects, in order; the others are dropped. Anything else: empty.
QList<Json> l(const Json &v);
Json m(const Json &v);
// None for a missing or null value and for a text that is blank; otherwise as d.
std::optional<double> dn(const Json &v);
// The dashboard's and the movement balances' rule: none only for a missing or null value.
std::optional<double> dnBos(const Json &v);
// None for a missing or null value, otherwise as i.
std::optional<qint64> in(const Json &v);
// Each element read with s, the empty ones left out (a text of blanks stays).
QStringList metinler(const Json &v);
// True only for the literal true.
bool bayrak(const Json &v);
// The object under an answer's "data"; an empty one when there is none.
Json veri(const Json &zarf);

} // namespace depo_oku

// "05.03 14:07" (day, month, hour, minute in the date's own clock); "—" without a date.
QString tarihKisa(const std::optional<QDateTime> &tarih);

// What a screen shows for a failure: an ApiException's text, else "İşlem tamamlanamadı.".
QString depoHataMetni(std::exception_ptr hata);

// A quantity as a request carries it: the shortest decimal text that reads back as the same
// number, "." as the point and at least one decimal (1 → "1.0", 2.5 → "2.5").
QString depoMiktarMetni(double miktar);

// A fresh operation id for a write: a lower-case UUID of version 4 from the system's secure
// generator.
QString depoIslemIdUret();

} // namespace tarvix
