/*
 * Routes the calendar's plan and task requests to the plan window or the task window and hands
 * back the bool that window's task yields. Opening an existing record passes its id, while a new
 * one goes out as a prefilled start state or draft without an id.
 */
#include "app/ekranlar/dijital/takvim/dj_takvim_acicilari.h"

#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/gorev/dijital_gorev_penceresi.h"
#include "app/ekranlar/dijital/plan/dijital_plan_penceresi.h"

#include <algorithm>

namespace tarvix {

QCoro::Task<bool> DjTakvimAcicilari::planAc(QWidget *baglam, Kapsayici &oturum, QString gun, qint64 planId,
                                            qint64 cariId) {
    DjPlanAcilisi acilis;
    acilis.cariId = cariId;
    acilis.planId = planId;
    return dijitalPlanPenceresi(baglam, oturum, std::move(gun), std::move(acilis));
}

QCoro::Task<bool> DjTakvimAcicilari::planYeni(QWidget *baglam, Kapsayici &oturum, QString gun,
                                              qint64 cariId) {
    DjPlanAcilisi acilis;
    // A negative client id becomes 0 in the start state, so -1 goes out as 0 and 12 stays 12.
    acilis.cariId = std::max<qint64>(0, cariId);
    return dijitalPlanPenceresi(baglam, oturum, std::move(gun), std::move(acilis));
}

QCoro::Task<bool> DjTakvimAcicilari::gorevAc(QWidget *baglam, Kapsayici &oturum, qint64 cariId,
                                             qint64 gorevId) {
    // No draft is passed here: the task id alone tells the window what to open.
    return dijitalGorevPenceresi(baglam, oturum, cariId, std::nullopt, gorevId);
}

// A task made from a day of the calendar is due that day.
QCoro::Task<bool> DjTakvimAcicilari::gorevYeni(QWidget *baglam, Kapsayici &oturum, qint64 cariId,
                                               QString gun) {
    DjGorev taslak;
    taslak.cariId = std::max<qint64>(0, cariId);
    taslak.teslimTarihi = gun;
    return dijitalGorevPenceresi(baglam, oturum, cariId, taslak);
}

} // namespace tarvix
