/*
 * Reads loosely typed JSON values into Qt and number types, falling back to a default instead of
 * failing, and formats dates and amounts for display. The number and text readers rest on glS,
 * which turns a value into trimmed text. glGorece falls back on glTarihSaat for moments a day or
 * more old, so both show such dates alike.
 */
#include "app/ekranlar/geliver/gl_okuyucu.h"

#include "app/ekranlar/ortak/sayi_tr.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <cmath>
#include <limits>

namespace tarvix {

QString glS(const Json &v) {
    if (v.is_null())
        return {};
    return azS(v).trimmed();
}

Json glM(const Json &v) {
    return azM(v);
}

QList<Json> glL(const Json &v) {
    return azNesneler(v);
}

qint64 glI(const Json &v, qint64 yedek) {
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!std::isfinite(d))
            return yedek;
        // double(max) rounds up to 2^63, which qint64 cannot hold, so the test needs >= and not >.
        // Casting a double outside the range would be undefined behaviour.
        if (d >= double(std::numeric_limits<qint64>::max()) ||
            d <= double(std::numeric_limits<qint64>::min()))
            return yedek;
        return qint64(std::trunc(d));
    }
    bool tamam = false;
    const qint64 n = glS(v).toLongLong(&tamam);
    return tamam ? n : yedek;
}

std::optional<double> glDn(const Json &v) {
    if (v.is_number()) {
        const double d = v.get<double>();
        return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
    }
    QString s = glS(v);
    if (s.isEmpty())
        return std::nullopt;
    // With a comma present the stops are thousands marks: "1.234,50" becomes "1234.50". Without
    // one the stop stays the decimal point, as in "12.5". The stops must go before the comma is
    // turned into one.
    if (s.contains(u',')) {
        s.remove(u'.');
        s.replace(u',', u'.');
    }
    bool tamam = false;
    const double d = s.toDouble(&tamam);
    if (!tamam || !std::isfinite(d))
        return std::nullopt;
    return d;
}

double glD(const Json &v) {
    return glDn(v).value_or(0.0);
}

QMap<QString, qint64> glSayilar(const Json &v) {
    QMap<QString, qint64> m;
    if (!v.is_object())
        return m;
    for (auto it = v.begin(); it != v.end(); ++it)
        m.insert(QString::fromStdString(it.key()), glI(it.value(), 0));
    return m;
}

QString glTarihSaat(const QString &metin) {
    const std::optional<QDateTime> t = glTarihOku(metin);
    const QString kirpik = metin.trimmed();
    if (!t)
        return kirpik.isEmpty() ? QStringLiteral("—") : metin;
    QString s = t->toString(QStringLiteral("dd.MM.yyyy"));
    // A bare date such as "2024-05-01" has 10 characters, so anything longer is taken to carry a
    // time.
    if (kirpik.size() >= 11)
        s += t->toString(QStringLiteral(" HH:mm"));
    return s;
}

QString glGorece(const QString &metin, const QDateTime &simdi) {
    const std::optional<QDateTime> t = glTarihOku(metin);
    if (!t)
        return {};
    const qint64 sn = t->secsTo(simdi);
    // A moment after simdi gives negative seconds and also lands here. Further on, 150 s gives "2
    // dk önce" and 7300 s gives "2 saat önce", both cut downwards.
    if (sn < 90)
        return QStringLiteral("az önce");
    if (sn < 3600)
        return QStringLiteral("%1 dk önce").arg(sn / 60);
    if (sn >= 86400)
        return glTarihSaat(metin);
    return QStringLiteral("%1 saat önce").arg(sn / 3600);
}

QString glTutar(double tutar, const QString &para) {
    const QString kod = para.trimmed().toUpper();
    const QString sayi = sayiTr(tutar, 2);
    if (kod.isEmpty() || kod == QLatin1String("TL") || kod == QLatin1String("TRY"))
        return sayi + QStringLiteral(" ₺");
    return sayi + u' ' + kod;
}

} // namespace tarvix
