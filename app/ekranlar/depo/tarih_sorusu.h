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

} // namespace tarvix
