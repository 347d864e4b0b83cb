#pragma once

// The rules of the definitions screen without a widget: the flags read as whole numbers, the
// whole number of a typed field, the shortened description, the kind shown and its empty text.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>

namespace tarvix::tanim {

// A flag of the server ("secili", "sistem", "ayar_yetkisi", …): a number cut to an integer, a text
// parsed as a whole number, anything else (a boolean too) 0.
qint64 bayrak(const Json &kayit, const char *anahtar);
// The write right of a list reply: "ayar_yetkisi" reads as 1.
bool yazabilir(const Json &veri);
// A numeric field's whole number by the kit's reader ("1.000" is a thousand), a decimal cut
// toward zero; else 0.
qint64 tamsayi(const QString &metin);
// At most 140 UTF-16 code units, then "…".
QString kisa(const QString &metin);

// The kind shown: the first of turler whose "tur" is tur, else the first, else an empty kind.
struct Tur {
    QString anahtar;
    QString etiket;
    bool seciliVar = false;
};
Tur gosterilenTur(const QList<Json> &turler, const QString &tur);
// "Henüz <label in Turkish lower case> tanımı yok."
QString bosMetni(const QString &etiket);

} // namespace tarvix::tanim
