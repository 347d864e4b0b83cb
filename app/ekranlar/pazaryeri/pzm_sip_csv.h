#pragma once

// Saving a hub tab's CSV text: the system save dialog, ".csv" added, UTF-8 written and flushed, a
// toast with the path or the error dialog. Replaceable (pzmCsvKaydediciProvider) so tests and
// other hosts can take the file elsewhere.

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;

namespace tarvix {

// The path the user chose, or empty when cancelled.
using PzmCsvYolSorucu = std::function<QString(QWidget *ust, const QString &onerilenAd)>;

// Never throws: a cancelled dialog or a view that is gone does nothing.
QCoro::Task<> pzmCsvKaydet(QWidget *ekran, QString metin, QString onerilenAd);
// The save routine screens call (pzmCsvKaydet unless replaced).
using PzmCsvKaydedici = std::function<QCoro::Task<>(QWidget *, QString, QString)>;
PzmCsvKaydedici &pzmCsvKaydediciProvider();
// The dialog pzmCsvKaydet asks through (the kit's dpxCsvYoluSor unless replaced).
PzmCsvYolSorucu &pzmCsvYolSorucuProvider();
// The name with ".csv" unless it already ends so, in any case.
QString pzmCsvUzantili(const QString &yol);

} // namespace tarvix
