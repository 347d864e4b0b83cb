// Stand-in until the connection test is built: an empty dialog.
#include "app/giris/baglanti_testi_penceresi.h"

#include <QDialog>
#include <QPointer>

#include <qcoro/qcorosignal.h>

namespace tarvix {

QCoro::Task<> baglantiTestiniAc(QWidget *baglam) {
    QPointer<QDialog> pencere = new QDialog(baglam ? baglam->window() : nullptr);
    pencere->setAttribute(Qt::WA_DeleteOnClose);
    pencere->setModal(true);
    pencere->open();
    co_await qCoro(pencere.data(), &QDialog::finished);
}

} // namespace tarvix
