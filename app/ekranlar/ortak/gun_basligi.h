#pragma once

#include <QDate>
#include <QString>

namespace tarvix {

// The Turkish month name (1 "Ocak" … 12 "Aralık") and weekday name (1 "Pazartesi" … 7 "Pazar");
// "" outside the range.
QString trAyAdi(int ay);
QString trGunAdi(int haftaGunu);

// A day as a heading: "5 Mart 2025, Çarşamba".
QString gunBasligi(const QDate &gun);

} // namespace tarvix
