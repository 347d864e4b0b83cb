/*
 * Turns loosely typed JSON values into text, numbers and lists, with a fallback value in place of
 * an exception. azI and azD read JSON numbers directly and send everything else through azS, whose
 * text they trim and parse. azSayfa builds on azI, and the list readers copy the elements out of
 * the source.
 */
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tarvix {

namespace {

// Fixed notation between 1e-6 and 1e21, exponent notation outside, always with a point or an
// exponent, as the server's own languages print reals: 3.0, 0.1, 1e+21, 1e-7.
QString gercekMetni(double d) {
    if (std::isnan(d))
        return QStringLiteral("NaN");
    if (std::isinf(d))
        return d > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    char tampon[400];
    const double mutlak = std::fabs(d);
    const bool sabit = mutlak == 0 || (mutlak >= 1e-6 && mutlak < 1e21);
    // Without a precision, to_chars writes the shortest digits that read back as the same double;
    // a whole value such as 3 comes out without a point, which is added below.
    const auto sonuc = std::to_chars(tampon, tampon + sizeof tampon, d,
                                     sabit ? std::chars_format::fixed : std::chars_format::scientific);
    QString metin = QString::fromLatin1(tampon, sonuc.ptr - tampon);
    if (sabit) {
        if (!metin.contains(QLatin1Char('.')))
            metin += QStringLiteral(".0");
        return metin;
    }
    // "1e-07" → "1e-7"
    static const QRegularExpression kUsSifiri(QStringLiteral("e([+-])0+(\\d)"));
    metin.replace(kUsSifiri, QStringLiteral("e\\1\\2"));
    return metin;
}

// Cuts toward zero (-2.9 gives -2). The range is checked before the cast because casting a double
// that does not fit is undefined behaviour; NaN and the infinities give 0, not a limit.
qint64 tamaKirp(double d) {
    if (!std::isfinite(d))
        return 0;
    const double kesik = std::trunc(d);
    // 2^63 is exactly representable; anything at or above it does not fit.
    if (kesik >= 9223372036854775808.0)
        return std::numeric_limits<qint64>::max();
    if (kesik <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(kesik);
}

} // namespace

const Json &azAlan(const Json &m, std::string_view anahtar) {
    // The result refers into m or to this one shared null, so nothing is copied, but it must not
    // be used after m is gone.
    static const Json kYok;
    if (!m.is_object())
        return kYok;
    const auto it = m.find(anahtar);
    return it == m.end() ? kYok : *it;
}

QString azS(const Json &v) {
    switch (v.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        return {};
    case Json::value_t::string:
        return QString::fromStdString(v.get_ref<const std::string &>());
    case Json::value_t::boolean:
        return v.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    case Json::value_t::number_integer:
        return QString::number(v.get<std::int64_t>());
    case Json::value_t::number_unsigned:
        return QString::number(v.get<std::uint64_t>());
    case Json::value_t::number_float:
        return gercekMetni(v.get<double>());
    default:
        // Lists and objects land here. The replace handler puts a substitute character for invalid
        // UTF-8, where the default handler would throw.
        return QString::fromStdString(v.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
}

Json azM(const Json &v) {
    return v.is_object() ? v : Json::object();
}

QList<Json> azL(const Json &v) {
    QList<Json> liste;
    if (!v.is_array())
        return liste;
    liste.reserve(qsizetype(v.size()));
    for (const Json &oge : v)
        liste.append(azM(oge));
    return liste;
}

QList<Json> azNesneler(const Json &v) {
    // Only the list check is added here: an object gives an empty list, though azNesneDegerleri
    // would go through its values.
    return v.is_array() ? azNesneDegerleri(v) : QList<Json>();
}

QList<Json> azNesneDegerleri(const Json &v) {
    QList<Json> liste;
    if (v.is_array() || v.is_object())
        for (const Json &oge : v)
            if (oge.is_object())
                liste.append(oge);
    return liste;
}

qint64 azI(const Json &v) {
    switch (v.type()) {
    case Json::value_t::number_integer:
        return v.get<std::int64_t>();
    case Json::value_t::number_unsigned: {
        const std::uint64_t u = v.get<std::uint64_t>();
        // Compared as unsigned, since converting first would turn a value above the signed limit
        // negative.
        return u > std::uint64_t(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                                     : qint64(u);
    }
    case Json::value_t::number_float:
        return tamaKirp(v.get<double>());
    default:
        break;
    }
    // Text such as " 42 " gives 42, while null, true and lists yield text that is no number and so
    // give 0.
    bool tamam = false;
    const qint64 sayi = azS(v).trimmed().toLongLong(&tamam, 10);
    return tamam ? sayi : 0;
}

// With ilk 0 and son 5, a read value of 2 is page 3, and 9 would be page 10 but is held to 5.
int azSayfa(const Json &v, int ilk, qint64 son) {
    ilk = std::max(ilk, 0);
    const qint64 okunan = azI(v);
    const qint64 enCok =
        std::min<qint64>(son > 0 ? son : std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    if (okunan < ilk)
        return 1;
    // okunan - ilk cannot overflow: ilk is 0 or more and okunan at least ilk.
    if (okunan - ilk >= std::numeric_limits<int>::max())
        return son > 0 ? int(enCok) : 1;
    return int(std::min<qint64>(okunan - ilk + 1, enCok));
}

double azD(const Json &v) {
    double sayi = 0;
    if (v.is_number()) {
        sayi = v.get<double>();
    } else {
        bool tamam = false;
        sayi = azS(v).trimmed().toDouble(&tamam);
        if (!tamam)
            return 0;
    }
    // Text can parse successfully as NaN or infinity, so the finite check has to come after both
    // branches.
    return std::isfinite(sayi) ? sayi : 0;
}

} // namespace tarvix
