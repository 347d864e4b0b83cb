#pragma once

#include <QDate>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

class QWidget;

namespace tarvix {

// The program's date-range picker: two Turkish calendars side by side (start and end) in the
// kit's window, limited to the days from ilk to son, opening at the range given. The two days in
// order, or none when cancelled.
QCoro::Task<std::optional<std::pair<QDate, QDate>>>
dpxTarihAraligiSor(QWidget *baglam, QString baslik, QDate ilk, QDate son, QDate baslangic, QDate bitis);

} // namespace tarvix
