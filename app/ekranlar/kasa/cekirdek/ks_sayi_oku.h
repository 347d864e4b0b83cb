#pragma once

#include "app/core/sayi_okuma.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace tarvix {

// The till's typed amounts and quantities, read by the one reader (the core's): "1.500" is 1500, "1.234,5"
// is 1234,5, a point before one or two digits stays the decimal point ("12.5"), as the till has
// always read it; `ondalik` decimals from 0 below 10^12 unless enCok narrows it (enCok itself
// allowed).
DpxSayiKurali ksSayiKurali(int ondalik = 2, QString birim = QStringLiteral("₺"),
                           std::optional<double> enCok = std::nullopt);
// A typed number under the rule; none for an empty or refused text.
std::optional<double> ksSayiOku(const QString &metin, const DpxSayiKurali &kural = ksSayiKurali());
// The refusal of a typed number under the rule (the reader's sentence, quoting the text); none
// when it reads or is empty.
std::optional<QString> ksSayiHatasi(const QString &metin, const DpxSayiKurali &kural = ksSayiKurali());

// "09:05" from the time's own fields.
QString ksSaat(const QDateTime &zaman);
// "05.03.2025" from the time's own fields.
QString ksGunTr(const QDateTime &zaman);

} // namespace tarvix
