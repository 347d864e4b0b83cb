#pragma once

#include <QDate>
#include <QString>

namespace tarvix {

// The range a count's or a transfer's date is picked from: 1 January two years back to
// 31 December of the next year.
QDate depoTarihEnAz(const QDate &bugun);
QDate depoTarihEnFazla(const QDate &bugun);

} // namespace tarvix
