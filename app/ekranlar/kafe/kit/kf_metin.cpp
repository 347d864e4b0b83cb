/*
 * Turns amounts, elapsed times and names into the short texts the cafe shows, without keeping any
 * state between calls.
 */
#include "app/ekranlar/kafe/kit/kf_metin.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

#include <QRegularExpression>
#include <QStringList>

namespace tarvix {

QString kfPara(double tutar) {
    return ksPara(tutar);
}

QString kfSureMetni(std::chrono::milliseconds sure) {
    using namespace std::chrono;
    if (sure < minutes(1))
        return QStringLiteral("az önce");
    // Whole minutes, rounded down: 59 min 59 s is still "59 dk", and 125 minutes give "2 sa 05
    // dk".
    const qint64 dakika = duration_cast<minutes>(sure).count();
    if (dakika < 60)
        return QStringLiteral("%1 dk").arg(dakika);
    return QStringLiteral("%1 sa %2 dk").arg(dakika / 60).arg(dakika % 60, 2, 10, QLatin1Char('0'));
}

QString kfBuyukHarf(const QString &metin) {
    // QString::toUpper ignores the locale and would turn "i" into "I", so the replacement must
    // come first.
    QString t = metin;
    t.replace(QChar(u'i'), QChar(u'İ'));
    t.replace(QChar(u'ı'), QChar(u'I'));
    return t.toUpper();
}

QString kfBasHarfler(const QString &metin) {
    static const QRegularExpression bosluk(QStringLiteral("\\s+"));
    const QStringList kelimeler = metin.trimmed().split(bosluk, Qt::SkipEmptyParts);
    if (kelimeler.isEmpty())
        return QStringLiteral("?");
    if (kelimeler.size() == 1)
        return kfBuyukHarf(kelimeler.first().left(2));
    // Words after the second are ignored: "ince uzun bardak" gives "İU".
    return kfBuyukHarf(kelimeler.at(0).left(1) + kelimeler.at(1).left(1));
}

} // namespace tarvix
