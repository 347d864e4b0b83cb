#pragma once

// The agency's lenient readers. Where the rule is the core's, the agency name is that reader
// (djS is crMetin, djI crI, djM azM, djL crL); only the option lists, text lists, colours and the
// two-digit pad are the agency's own. None of them throws: a missing or odd value gives an empty
// text, 0, an empty list or map, or none.

#include "app/core/tr_okuyucular.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <exception>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

namespace tarvix {

// "" for null, else the value's text form, not trimmed.
inline QString djS(const Json &v) {
    return crMetin(v);
}
// A whole number: a real cut toward zero, a flag 1 or 0, a text as a whole or decimal number
// ("12,7" gives 12), else 0.
inline qint64 djI(const Json &v) {
    return crI(v);
}
// An object as it is; anything else an empty object.
inline Json djM(const Json &v) {
    return azM(v);
}
// The objects of a list, or of an object's values, in order; other items dropped.
inline QList<Json> djL(const Json &v) {
    return crL(v);
}

// The records of a list (djL's objects, in order), each read by T::json with the extra arguments.
template <class T, class... Ek> QList<T> djKayitlar(const Json &v, const Ek &...ek) {
    // Read in place, as djL picks them: a copy of each record first cost as much as reading it.
    QList<T> l;
    if (!v.is_array() && !v.is_object())
        return l;
    l.reserve(qsizetype(v.size()));
    for (const Json &o : v)
        if (o.is_object())
            l << T::json(o, ek...);
    return l;
}

// The first of the keys whose value is present and not null; null when none is.
const Json &djIlk(const Json &o, std::initializer_list<std::string_view> anahtarlar);

// None for null or a value whose trimmed text is empty, else djI of it.
std::optional<qint64> _iBos(const Json &v);

// The clients of an answer's "cariler" as (name, id): the id from "cari_id" when that key is
// there (else "id"), none at 0 or below and none that is not an object; the name, trimmed, from
// the first of "cari_adi", "ad", "baslik", "unvan", "name" that is there.
QList<std::pair<QString, qint64>> djCariAdlari(const Json &cariler);

// Texts from a comma-separated text, or from a list's (or an object's) items: an object item by
// its first present "ad", "title", "name", "username", "kullanici_adi". Trimmed, empty ones
// dropped, order kept.
QStringList djMetinler(const Json &v);

using DjSozluk = QList<std::pair<QString, QString>>; // code → label, in the server's order

// An option list sent as an object (code → label, or → an object with "label", "ad", "name") or
// as a list (objects with "value", "key", "kod" or "id" and a label, or plain values). A later
// code replaces the earlier label in its place.
DjSozluk djSozluk(const Json &v);
// The label of a code in an option list; empty when it has none.
QString djEtiket(const DjSozluk &sozluk, const QString &kod);

// "#rgb", "#rrggbb" (opaque) or "#aarrggbb"; none for anything else.
std::optional<QColor> djRenk(const QString &metin);

// A field of a body this program wrote (a pending write read back): a text only when it is one,
// else empty; a number only when it is one, else 0.
QString djGovdeMetni(const Json &govde, const char *anahtar);
double djGovdeSayisi(const Json &govde, const char *anahtar);

// At least two digits, padded with "0" on the left.
QString _iki(qint64 n);

// The retry rule of the agency's cached reads, the transport's read rule.
std::optional<std::chrono::milliseconds> djYenidenDene(int deneme, std::exception_ptr hata);

} // namespace tarvix
