#pragma once

#include <QDate>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace tarvix {

// The warehouse's date picker: a Turkish calendar in the kit's dialog frame with "Vazgeç" and
// "Seç" (a double click picks too), the given date selected, nothing outside enAz … enFazla. The
// picked date, none when cancelled.
QCoro::Task<std::optional<QDate>> depoTarihSor(QWidget *baglam, QString baslik, QDate secili, QDate enAz,
                                               QDate enFazla);

// The range a count's or a transfer's date is picked from: 1 January two years back to
// 31 December of the next year.
QDate depoTarihEnAz(const QDate &bugun);
QDate depoTarihEnFazla(const QDate &bugun);

} // namespace tarvix
