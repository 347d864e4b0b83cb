#pragma once

#include "app/ekranlar/dijital/dj_toplu_on_doldurma.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace tarvix {

class Kapsayici;

// The bulk AI wizard as a modal dialog over ust's window (a click outside does not close it):
// days, accounts per day, products and settings, a summary, then the run, one post at a time,
// each waiting for AI approval in the content calendar. ay: the month shown first (yyyy-MM);
// onDoldurma: a calendar link's prefill. Finishes with the month of the first post made
// (yyyy-MM) once the user closes the wizard after a run, else with none; the calendar then shows
// that month. The caller checks the "create" right before it offers the wizard.
QCoro::Task<std::optional<QString>> dijitalTopluAiSihirbazi(Kapsayici &baglam, QString ay,
                                                            std::optional<DjTopluOnDoldurma> onDoldurma,
                                                            QWidget *ust);

} // namespace tarvix
