#include "app/ekranlar/ortak/pg_sayi.h"

#include <QRegularExpression>

namespace tarvix {

std::optional<double> pgSayi(const QString &metin) {
    QString s = metin;
    s.remove(QChar(u'₺'));
    s.remove(QStringLiteral("TRY"));
    s.remove(QStringLiteral("TL"));
    QString t;
    t.reserve(s.size());
    for (const QChar c : s)
        if (!c.isSpace())
            t += c;
    if (t.isEmpty())
        return std::nullopt;
    const qsizetype virgul = t.lastIndexOf(u',');
    const qsizetype nokta = t.lastIndexOf(u'.');
    if (virgul >= 0 && nokta >= 0) {
        if (virgul > nokta) {
            t.remove(u'.');
            t.replace(t.indexOf(u','), 1, u'.');
        } else {
            t.remove(u',');
        }
    } else if (virgul >= 0) {
        if (t.count(u',') == 1)
            t.replace(u',', u'.');
        else
            t.remove(u',');
    } else if (nokta >= 0) {
        static const QRegularExpression binlik(QStringLiteral("^-?\\d{1,3}\\.\\d{3}$"));
        if (t.count(u'.') >= 2 || binlik.match(t).hasMatch())
            t.remove(u'.');
    }
    static const QRegularExpression sayi(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    if (!sayi.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return d;
}

} // namespace tarvix
