#include "app/ekranlar/ortak/pg_sayi.h"

namespace tarvix {

namespace {

bool rakam(QChar c) {
    return c >= u'0' && c <= u'9';
}

// An optional minus, one or more digits, and optionally a point and one or more digits.
bool sayiBicimi(const QString &t) {
    qsizetype i = t.startsWith(u'-') ? 1 : 0;
    const qsizetype bas = i;
    while (i < t.size() && rakam(t.at(i)))
        ++i;
    if (i == bas)
        return false;
    if (i == t.size())
        return true;
    if (t.at(i) != u'.' || ++i == t.size())
        return false;
    while (i < t.size() && rakam(t.at(i)))
        ++i;
    return i == t.size();
}

// An optional minus, one to three digits, the point and exactly three digits: "1.234", "-12.500".
bool binlikNoktasi(const QString &t) {
    const qsizetype bas = t.startsWith(u'-') ? 1 : 0;
    const qsizetype nokta = t.indexOf(u'.');
    if (nokta - bas < 1 || nokta - bas > 3 || t.size() - nokta - 1 != 3)
        return false;
    for (qsizetype i = bas; i < t.size(); ++i)
        if (i != nokta && !rakam(t.at(i)))
            return false;
    return true;
}

} // namespace

// Pasted columns read thousands of cells on every keystroke: plain loops, no expressions.
std::optional<double> pgSayi(const QString &metin) {
    QString s = metin;
    s.remove(QChar(u'₺'));
    if (s.contains(u'T')) {
        s.remove(QStringLiteral("TRY"));
        s.remove(QStringLiteral("TL"));
    }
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
        if (t.count(u'.') >= 2 || binlikNoktasi(t))
            t.remove(u'.');
    }
    if (!sayiBicimi(t))
        return std::nullopt;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return d;
}

} // namespace tarvix
