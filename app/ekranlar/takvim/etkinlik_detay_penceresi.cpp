#include "app/ekranlar/takvim/etkinlik_detay_penceresi.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <qcoro/qcorosignal.h>

namespace tarvix {

QCoro::Task<> etkinlikDetayPenceresi(QWidget *baglam, qint64 etkinlikId) {
    QPointer<QDialog> pencere = new QDialog(baglam ? baglam->window() : nullptr);
    pencere->setObjectName(QStringLiteral("takvim-etkinlik-detay"));
    pencere->setAttribute(Qt::WA_DeleteOnClose);
    pencere->setWindowTitle(QStringLiteral("Etkinlik"));
    auto *duzen = new QVBoxLayout(pencere);
    auto *metin = new QLabel(QStringLiteral("Etkinlik #") + QString::number(etkinlikId) +
                                 QStringLiteral("\nAyrıntılar takvim ekranında gösterilir."),
                             pencere);
    metin->setWordWrap(true);
    duzen->addWidget(metin);
    auto *dugmeler = new QDialogButtonBox(QDialogButtonBox::Close, pencere);
    dugmeler->button(QDialogButtonBox::Close)->setText(QStringLiteral("Kapat"));
    QObject::connect(dugmeler, &QDialogButtonBox::rejected, pencere, &QDialog::reject);
    duzen->addWidget(dugmeler);
    pencere->setModal(true);
    pencere->show();
    co_await qCoro(pencere.data(), &QDialog::finished);
}

} // namespace tarvix
