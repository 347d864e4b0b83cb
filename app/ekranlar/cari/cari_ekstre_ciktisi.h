#pragma once

// What leaves the statement tab: the print page opened in the browser and the CSV file.

#include "app/ekranlar/cari/cari_sekme_veri.h"

#include <qcoro/qcorotask.h>

#include <QList>
#include <QString>

class QWidget;

namespace tarvix {

// Writes the print page of the rows as "zelpa-ekstre-<id>.html" into this user's private folder
// (replacing the account's last one) and opens it in the browser. A failure is shown over baglam.
// The path written, or empty.
QCoro::Task<QString> ekstreYazdir(QWidget *baglam, qint64 id, QString ad, QString kod,
                                  QList<EkstreSatiri> satirlar);

// Asks where (the list's save questions: default suffix, and before ".csv" is appended onto an
// existing file), then writes the rows as CSV and says so; a failure is shown over baglam. The
// path written, or empty when nothing was.
QCoro::Task<QString> ekstreCsvKaydet(QWidget *baglam, qint64 id, QString kod, QList<EkstreSatiri> satirlar);

} // namespace tarvix
