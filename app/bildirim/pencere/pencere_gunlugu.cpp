/*
 * Writes each line to Qt's debug output, unquoted, behind a fixed tag.
 */
#include "app/bildirim/pencere/pencere_gunlugu.h"

#include <QDebug>
#include <QString>

namespace tarvix {

void bildirimPenceresiYaz(const QString &satir) {
    qDebug().noquote() << QStringLiteral("[bildirim-pencere] ") + satir;
}

} // namespace tarvix
