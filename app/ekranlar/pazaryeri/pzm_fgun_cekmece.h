#pragma once

// The finance tab's day drawer: the orders of one ledger day from the cached day read; a click
// on an order number closes the drawer with that number.

#include "app/ekranlar/pazaryeri/pzm_fgun.h"

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

namespace tarvix {

class Kapsayici;

class PzmFinansGunCekmecesi : public QWidget {
    Q_OBJECT
public:
    PzmFinansGunCekmecesi(Kapsayici &oturum, QString kanal, QString tarih, QWidget *ust = nullptr);

private:
    void ciz();

    Kapsayici &oturum_;
    QString kanal_, tarih_;
    PzmFinansGunSaglayici::Izleme izleme_;
    QWidget *govde_ = nullptr;
};

// The drawer over cagiran's window; ends with the chosen order number, or empty.
QCoro::Task<QString> pzmFinansGunAc(QWidget *cagiran, Kapsayici &oturum, QString kanal, QString tarih);

// The "Gider" tooltip of a day's order.
QString pzmFinansGiderIpucu(const PzmFinansSiparisi &s);

} // namespace tarvix
