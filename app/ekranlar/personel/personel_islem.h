#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>

namespace tarvix {

class Kapsayici;

// A staff write awaited with its failure held: the write's message, or the failure for the caller
// to show its own way once it knows it still stands.
struct PrYanit {
    QString mesaj;
    std::exception_ptr hata;
};
QCoro::Task<PrYanit> prYanit(std::function<QCoro::Task<QString>()> yazma);

// Runs one staff write for a screen and reports it there: the write's message as a toast and a
// reload of every staff read on success; on failure the error's text in the error box (with
// "Listeyi yenileyip kontrol edin." under an uncertain outcome, after which the lists are read
// again too, so the user sees whether it was stored). True on success. A screen closed while the
// write ran is left alone: nothing is shown and nothing reloaded.
QCoro::Task<bool> prIslem(QPointer<QWidget> ekran, Kapsayici &kapsayici,
                          std::function<QCoro::Task<QString>()> yazma);

} // namespace tarvix
