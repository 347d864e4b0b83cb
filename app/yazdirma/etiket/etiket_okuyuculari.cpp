/*
 * Turns loosely typed JSON values into numbers, texts, flags, maps and lists; a value of an
 * unexpected kind ends as a default or an empty result. The readers lean on each other: the
 * whole-number reader takes stored integers directly and passes the rest through the real-number
 * reader, and the text-list reader runs each element through the text reader. No state is kept
 * between calls, so they can be used in any order.
 */
#include "app/yazdirma/etiket/etiket_okuyuculari.h"

#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace tarvix {

namespace {

// The shortest text that reads back as the same number, in plain notation with at least one
// digit after the point, or in exponent notation for very small and very large magnitudes.
QString gercekMetni(double x) {
    const double mutlak = std::fabs(x);
    // Zero would fall through to the exponent form, so metinOku answers it before calling here.
    if (mutlak >= 1e-6 && mutlak < 1e21) {
        QString metin = QString::number(x, 'f', QLocale::FloatingPointShortest);
        // Whole numbers of 1e15 and more arrive here without a point: 1e15 becomes
        // "1000000000000000.0".
        if (!metin.contains(u'.'))
            metin += QStringLiteral(".0");
        return metin;
    }
    QString metin = QString::number(x, 'e', QLocale::FloatingPointShortest);
    // "1e+21", "1.5e-7": no padding zeros in the exponent.
    const qsizetype e = metin.indexOf(u'e');
    // e + 2 skips the letter and the sign. In "1e-07" the zero at index 3 goes, giving "1e-7"; the
    // loop stops before the last digit, so the exponent is never emptied.
    if (e >= 0 && e + 2 < metin.size()) {
        qsizetype rakam = e + 2;
        while (rakam + 1 < metin.size() && metin.at(rakam) == u'0')
            metin.remove(rakam, 1);
    }
    return metin;
}

} // namespace

double sayiOku(const Json &deger, double varsayilan) {
    if (deger.is_number()) {
        const double x = deger.get<double>();
        return std::isfinite(x) ? x : varsayilan;
    }
    if (deger.is_string()) {
        QString metin = QString::fromStdString(deger.get<std::string>()).trimmed();
        metin.replace(u',', u'.');
        bool tamam = false;
        const double x = metin.toDouble(&tamam);
        return tamam && std::isfinite(x) ? x : varsayilan;
    }
    if (deger.is_boolean())
        return deger.get<bool>() ? 1.0 : 0.0;
    return varsayilan;
}

qint64 tamSayiOku(const Json &deger, qint64 varsayilan) {
    if (deger.is_number_integer()) {
        // is_number_integer also holds for unsigned values, so these are split off first; one
        // above the signed maximum is held at that maximum instead of wrapping to a negative
        // number.
        if (deger.is_number_unsigned()) {
            const auto u = deger.get<std::uint64_t>();
            return u > std::uint64_t(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                                         : qint64(u);
        }
        return deger.get<std::int64_t>();
    }
    // NaN serves as the failure mark because sayiOku returns only finite numbers on success.
    const double x = sayiOku(deger, std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(x))
        return varsayilan;
    const double kesik = std::trunc(x);
    // Converting a double outside the range of qint64 is undefined, so values from 9.2e18 on, just
    // under 2^63, are pinned to the limit before the cast.
    if (kesik >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (kesik <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return qint64(kesik);
}

QString metinOku(const Json &deger) {
    if (deger.is_string())
        return QString::fromStdString(deger.get<std::string>());
    if (deger.is_boolean())
        return deger.get<bool>() ? QStringLiteral("1") : QString();
    if (deger.is_number_unsigned())
        return QString::number(deger.get<std::uint64_t>());
    if (deger.is_number_integer())
        return QString::number(deger.get<std::int64_t>());
    if (deger.is_number_float()) {
        const double x = deger.get<double>();
        if (x == 0.0)
            return QStringLiteral("0");
        // Below 1e15 a whole double converts to qint64 exactly, so 7.0 prints as "7" without a
        // point.
        if (std::isfinite(x) && x == std::trunc(x) && std::fabs(x) < 1e15)
            return QString::number(qint64(x));
        if (std::isnan(x))
            return QStringLiteral("NaN");
        if (std::isinf(x))
            return x > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
        return gercekMetni(x);
    }
    return QString();
}

bool mantikOku(const Json &deger) {
    if (deger.is_boolean())
        return deger.get<bool>();
    if (deger.is_number())
        return deger.get<double>() != 0.0;
    if (deger.is_string()) {
        // toLower ignores the locale and makes "HAYIR" into "hayir"; the dotless spelling is
        // matched separately.
        const QString metin = QString::fromStdString(deger.get<std::string>()).trimmed().toLower();
        return !(metin.isEmpty() || metin == u"0" || metin == u"false" || metin == u"hayir" ||
                 metin == u"hay\u0131r");
    }
    if (deger.is_object() || deger.is_array())
        return !deger.empty();
    return false;
}

Json haritaOku(const Json &deger) {
    return deger.is_object() ? deger : Json::object();
}

QList<Json> haritaListesiOku(const Json &deger) {
    return azNesneDegerleri(deger);
}

QList<QString> metinListesiOku(const Json &deger) {
    QList<QString> sonuc;
    if (!deger.is_array())
        return sonuc;
    for (const Json &oge : deger) {
        // Trimming comes before the empty test, so blanks, null and false all vanish: [" a ",
        // null, 7] gives "a" and "7".
        const QString metin = metinOku(oge).trimmed();
        if (!metin.isEmpty())
            sonuc.append(metin);
    }
    return sonuc;
}

} // namespace tarvix
