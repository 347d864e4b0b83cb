#include "app/ekranlar/ortak/istek_kimligi.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace tarvix {

namespace {

QString base36(quint64 n) {
    return QString::number(n, 36);
}

} // namespace

QString istekKimligi(QStringView onek) {
    QString sonek;
    for (int i = 0; i < 12; ++i)
        sonek += base36(QRandomGenerator::system()->bounded(36));
    return onek.toString() + base36(quint64(QDateTime::currentMSecsSinceEpoch())) + u'-' + sonek;
}

} // namespace tarvix
