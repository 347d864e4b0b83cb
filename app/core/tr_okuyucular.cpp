/*
 * Reads loosely typed JSON values as text, numbers, truth values or lists, with a fallback result
 * where a value does not fit. crMetin turns any kind of value into text, and the other scalar
 * readers use it for what is not directly of their type. The numeric readers pass that text to
 * tamOku and gercekOku, which accept it only as a whole. No state is kept between calls.
 */
#include "app/core/tr_okuyucular.h"

#include "app/tarvix_shared/core/json_okuyucular.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace tarvix {

namespace {

qint64 tamaKes(double d) {
    const double kesik = std::trunc(d);
    // The largest qint64 has no exact double; the bound is 2^63, one above it, hence >=. Casting a
    // value out of range would be undefined. Callers pass finite values only.
    if (kesik >= 9223372036854775808.0)
        return std::numeric_limits<qint64>::max();
    if (kesik <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(kesik);
}

// A whole text as a real: optional sign, digits with an optional point, optional exponent.
// Words such as "inf" or "nan" are not numbers here.
std::optional<double> gercekOku(const QString &metin) {
    if (metin.isEmpty())
        return std::nullopt;
    const QByteArray bayt = metin.toLatin1();
    for (char c : bayt)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' ||
              c == 'E'))
            return std::nullopt;
    const char *bas = bayt.constData();
    const char *son = bas + bayt.size();
    // from_chars accepts a leading minus but no plus.
    if (*bas == '+')
        ++bas;
    double d = 0;
    const auto [ptr, hata] = std::from_chars(bas, son, d);
    // The number must use up the whole text: "1.5.2" stops at the second point and is refused, as
    // is "1e999" for its range.
    if (hata != std::errc() || ptr != son || !std::isfinite(d))
        return std::nullopt;
    return d;
}

std::optional<qint64> tamOku(const QString &metin) {
    QStringView v(metin);
    bool negatif = false;
    if (v.startsWith(u'-') || v.startsWith(u'+')) {
        negatif = v.front() == u'-';
        v = v.mid(1);
    }
    int taban = 10;
    if (v.startsWith(u"0x") || v.startsWith(u"0X")) {
        taban = 16;
        v = v.mid(2);
    }
    if (v.isEmpty())
        return std::nullopt;
    // Also refuses a second sign, which toLongLong would accept: "--5" is no number, while "-0x1F"
    // gives -31.
    for (QChar c : v)
        if (!(taban == 16 ? std::isxdigit(c.unicode() < 128 ? int(c.unicode()) : 0) != 0
                          : (c >= u'0' && c <= u'9')))
            return std::nullopt;
    bool tamam = false;
    const qint64 d = v.toLongLong(&tamam, taban);
    if (!tamam)
        return std::nullopt;
    // d is never negative here, so negating it cannot overflow. The text of the smallest qint64
    // fails above, and crI then gets it through gercekOku and tamaKes.
    return negatif ? -d : d;
}

} // namespace

QString crMetin(const Json &v) {
    switch (v.type()) {
    case Json::value_t::null:
        return {};
    case Json::value_t::string:
        return QString::fromStdString(v.get_ref<const std::string &>());
    case Json::value_t::boolean:
        return v.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    case Json::value_t::number_integer:
        return QString::number(v.get<qint64>());
    case Json::value_t::number_unsigned:
        return QString::number(v.get<quint64>());
    case Json::value_t::number_float: {
        const double d = v.get<double>();
        if (!std::isfinite(d))
            return std::isnan(d) ? QStringLiteral("NaN")
                   : d > 0       ? QStringLiteral("Infinity")
                                 : QStringLiteral("-Infinity");
        char tampon[64];
        const auto sonuc = std::to_chars(tampon, tampon + sizeof tampon, d);
        QString metin = QString::fromLatin1(tampon, sonuc.ptr - tampon);
        // A whole real keeps its mark as a real: 5.0 is written as "5" and becomes "5.0", while
        // "1e+21" stays.
        if (!metin.contains(u'.') && !metin.contains(u'e'))
            metin += QStringLiteral(".0");
        return metin;
    }
    default:
        // Objects and arrays become compact JSON; invalid UTF-8 in them is replaced, where the
        // default handler would throw.
        return QString::fromStdString(v.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
}

bool crB(const Json &v, bool varsayilan) {
    if (v.is_null())
        return varsayilan;
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_number())
        return v.get<double>() != 0;
    const QString t = crMetin(v).trimmed().toLower();
    if (t.isEmpty())
        return varsayilan;
    // Any other text is false even if varsayilan is true; the default serves only null and blank
    // text.
    return t == u"1" || t == u"true" || t == u"evet" || t == u"on" || t == u"yes";
}

qint64 crI(const Json &v) {
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_number_unsigned()) {
        const quint64 u = v.get<quint64>();
        return u > quint64(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                               : qint64(u);
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        return std::isfinite(d) ? tamaKes(d) : 0;
    }
    if (v.is_boolean())
        return v.get<bool>() ? 1 : 0;
    const QString t = crMetin(v).trimmed();
    // Whole numbers are tried first because a double holds them exactly only up to 2^53. "12,7"
    // fails here and is cut to 12 below.
    if (const auto tam = tamOku(t))
        return *tam;
    if (const auto d = gercekOku(QString(t).replace(u',', u'.')))
        return tamaKes(*d);
    return 0;
}

QString crS(const Json &v) {
    return v.is_null() ? QString() : crMetin(v).trimmed();
}

double crD(const Json &v) {
    if (v.is_number()) {
        const double d = v.get<double>();
        return std::isfinite(d) ? d : 0;
    }
    const QString t = crMetin(v).trimmed();
    if (const auto d = gercekOku(t))
        return *d;
    // "12,5" reads as 12.5, but "1.250,5" would become "1.250.5" and end as 0, so thousands dots
    // have to be removed beforehand, as crSayiOku does.
    if (const auto d = gercekOku(QString(t).replace(u',', u'.')))
        return *d;
    return 0;
}

QList<Json> crL(const Json &v) {
    return azNesneDegerleri(v);
}

QString crIlk(std::initializer_list<const Json *> degerler) {
    for (const Json *d : degerler)
        if (d && !d->is_null())
            if (QString t = crMetin(*d).trimmed(); !t.isEmpty())
                return t;
    return {};
}

QString crIlk(const Json &m, std::initializer_list<std::string_view> anahtarlar) {
    for (std::string_view a : anahtarlar)
        if (QString t = crS(azAlan(m, a)); !t.isEmpty())
            return t;
    return {};
}

bool crAktif(const Json &v) {
    if (v.is_string()) {
        const QString t = crS(v).toLower();
        if (t == u"aktif")
            return true;
        if (t == u"pasif")
            return false;
    }
    // Null and blank text count as active.
    return crB(v, true);
}

const Json &crYoksa(const Json &m, std::string_view a, std::string_view b) {
    const Json &ilk = azAlan(m, a);
    // Only null leads on to b; an empty text or 0 under a is kept. The result is a reference, so m
    // has to outlive it.
    return ilk.is_null() ? azAlan(m, b) : ilk;
}

} // namespace tarvix
