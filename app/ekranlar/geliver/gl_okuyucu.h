#pragma once

// The lenient readers of the Geliver answers and the texts the Geliver screens show with them.
// None of them fails: a missing or oddly typed value gives the default named.

#include "app/ekranlar/ortak/gl_okuyucular.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace tarvix {

// The value's text, trimmed; "" for null or an absent value.
QString glS(const Json &v);
// An object as is; anything else an empty object.
Json glM(const Json &v);
// The objects of an array, in order; anything else an empty list.
QList<Json> glL(const Json &v);
// An integer as is, a number cut toward zero, else the trimmed text as an integer, else yedek.
qint64 glI(const Json &v, qint64 yedek = 0);
// A number as is; a text with a comma loses its full stops and has the comma as the decimal
// point; 0 when unreadable.
double glD(const Json &v);
// As glD, but none for an absent value, an empty text or an unreadable one.
std::optional<double> glDn(const Json &v);
// The values of an object as integers (glI, 0 when unreadable).
QMap<QString, qint64> glSayilar(const Json &v);

// 01.05.2024, with " 09:05" when the text carried a time; the text itself when it cannot be
// read, "—" for an empty one.
QString glTarihSaat(const QString &metin);
// "az önce", "<n> dk önce", "<n> saat önce", or glTarihSaat from a day on; empty when the text
// cannot be read. simdi: the moment to count from.
QString glGorece(const QString &metin, const QDateTime &simdi = QDateTime::currentDateTime());
// The amount with two decimals in Turkish form and " ₺" for an empty code, "TL" or "TRY", else a
// blank and the upper-cased code: 1234.5, "usd" → "1.234,50 USD".
QString glTutar(double tutar, const QString &para = {});

} // namespace tarvix
