#pragma once

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

// Prints a document file (an invoice's PDF) on this computer's default printer: one job of the
// printer system, which converts the file for the printer itself. Runs on the background pool
// and hands back the job's number, or 0 when there is no default printer or no job could be made.
// Never throws. belgeAdi is the job's name in the printer's queue.
QCoro::Task<int> dosyaYazdir(QString yol, QString belgeAdi,
                             QByteArray bicim = QByteArrayLiteral("application/pdf"));

} // namespace tarvix
