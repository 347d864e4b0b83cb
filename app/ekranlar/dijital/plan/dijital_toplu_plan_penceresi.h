#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;

namespace tarvix {

class Kapsayici;

struct DjTopluPlanAcilisi {
    // Tests: the leave question's answer, and the window's body once it is open.
    std::function<QCoro::Task<bool>()> ayrilmaSorusu{};
    std::function<void(QWidget *govde)> acildi{};
};

// The bulk plan window ("Toplu Plan Oluştur") as a modal box over baglam's window that an outside
// click does not close: the rules of a month turned into a preview by the server, marked, trimmed
// and saved in one step on the module's write flow ("toplu-plan:<client>:<month>": the pending
// file, one request id per preview and row set, never resent by itself). Ends with the month of
// the saved plans, none when it closed without saving.
QCoro::Task<std::optional<QString>> dijitalTopluPlanPenceresi(QWidget *baglam, Kapsayici &oturum, QString ay,
                                                              qint64 cariId, qint64 platformId,
                                                              DjTopluPlanAcilisi acilis = {});

} // namespace tarvix
