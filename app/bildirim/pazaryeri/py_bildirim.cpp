/*
 * Reads one alert from a JSON item and parses its creation time. The time is kept as raw text and
 * parsed on each call, so an unreadable one does not reject the alert.
 */
#include "app/bildirim/pazaryeri/py_bildirim.h"

#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

namespace {

// True, the number 1 and the string "1" mean read; anything else, such as 2, "true" or null,
// leaves the alert unread.
bool okunmusMu(const Json &v) {
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_number_integer() || v.is_number_unsigned())
        return v.get<qint64>() == 1;
    if (v.is_number_float())
        return v.get<double>() == 1.0;
    return v.is_string() && v.get<std::string>() == "1";
}

} // namespace

PyBildirim PyBildirim::fromJson(const Json &oge) {
    PyBildirim b;
    b.id = azI(azAlan(oge, "id"));
    b.tur = azS(azAlan(oge, "type"));
    b.baslik = azS(azAlan(oge, "title"));
    b.govde = azS(azAlan(oge, "body"));
    // pyKanal compares codes case-sensitively against a lower-case table, so the code is folded
    // here.
    b.pazaryeriKodu = azS(azAlan(oge, "marketplace_code")).toLower();
    b.referansId = azS(azAlan(oge, "reference_id"));
    b.olusturma = azS(azAlan(oge, "created_at"));
    b.okunmus = okunmusMu(azAlan(oge, "is_read"));
    return b;
}

std::optional<QDateTime> pyTarihOku(const QString &metin) {
    QString t = metin.trimmed();
    // Index 10 follows "yyyy-MM-dd"; a blank there becomes the "T" of the ISO form. The size check
    // keeps at(10) in range.
    if (t.size() > 10 && t.at(10) == QLatin1Char(' '))
        t[10] = QLatin1Char('T');
    QDateTime zaman = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!zaman.isValid())
        return std::nullopt;
    return zaman;
}

std::optional<QDateTime> PyBildirim::zaman() const {
    return pyTarihOku(olusturma);
}

QString PyBildirim::metin() const {
    return QStringLiteral("PyBildirim(") + QString::number(id) + QStringLiteral(", ") + tur +
           QStringLiteral(", ") + pazaryeriKodu + QStringLiteral(", ") + referansId + QStringLiteral(")");
}

} // namespace tarvix
