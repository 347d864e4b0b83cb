/*
 * Reads flags and date-times leniently, giving false or none for input it cannot use.
 */
#include "app/ekranlar/ortak/gl_okuyucular.h"

namespace tarvix {

bool glB(const Json &v) {
    // Each get stands behind its own type test, because asking for the wrong type would throw.
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_number_integer())
        return v.get<qint64>() == 1;
    if (v.is_number_float())
        return v.get<double>() == 1.0;
    if (v.is_string()) {
        const std::string &s = v.get_ref<const std::string &>();
        return s == "1" || s == "true";
    }
    return false;
}

std::optional<QDateTime> glTarihOku(const QString &metin) {
    QString s = metin.trimmed();
    if (s.isEmpty() || s.startsWith(QLatin1String("0000")))
        return std::nullopt;
    // "2025-03-05 10:20:00" becomes "2025-03-05T10:20:00"; a text that already has a "T" keeps its
    // blanks.
    if (!s.contains(u'T')) {
        const qsizetype bosluk = s.indexOf(u' ');
        if (bosluk >= 0)
            s[bosluk] = u'T';
    }
    QDateTime t = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!t.isValid())
        t = QDateTime::fromString(s, Qt::ISODate);
    if (!t.isValid())
        return std::nullopt;
    return t;
}

} // namespace tarvix
