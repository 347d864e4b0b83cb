#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvix {

class Kapsayici;

// Where the content calendar opens a content plan or a task, in one place: their windows. Each
// answers true when it changed something (the calendar then refreshes).
struct DjTakvimAcicilari {
    static QCoro::Task<bool> planAc(QWidget *baglam, Kapsayici &oturum, QString gun, qint64 planId,
                                    qint64 cariId);
    static QCoro::Task<bool> planYeni(QWidget *baglam, Kapsayici &oturum, QString gun, qint64 cariId);
    static QCoro::Task<bool> gorevAc(QWidget *baglam, Kapsayici &oturum, qint64 cariId, qint64 gorevId);
    static QCoro::Task<bool> gorevYeni(QWidget *baglam, Kapsayici &oturum, qint64 cariId, QString gun);
};

} // namespace tarvix
