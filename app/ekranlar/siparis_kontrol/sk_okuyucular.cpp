/*
 * Turns loosely typed JSON values into trimmed text, integers, objects and lists, and dates into
 * the station's fixed texts. The JSON readers build on the shared az readers and add trimming or a
 * default; skMetin chains a key lookup into skS. The date writers share iki, which pads to two
 * digits, so their output does not follow the locale.
 */
#include "app/ekranlar/siparis_kontrol/sk_okuyucular.h"

#include "app/ekranlar/ortak/gl_okuyucular.h"
#include "app/ekranlar/ortak/metin_tablosu.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <cmath>
#include <limits>

namespace tarvix {

QString skS(const Json &v) {
    return v.is_null() ? QString() : azS(v).trimmed();
}

qint64 skI(const Json &v, qint64 varsayilan) {
    if (v.is_number_integer())
        return v.is_number_unsigned() ? qint64(v.get<quint64>()) : v.get<qint64>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // Tested before the cast, because converting a double outside qint64's range is undefined;
        // NaN and infinity fail isfinite. 12.9 gives 12, -3.7 gives -3.
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
            return varsayilan;
        return qint64(d);
    }
    if (v.is_string()) {
        bool tamam = false;
        // toLongLong takes the whole text or nothing: " 42 " gives 42, while "42 adet" and "4.5"
        // give the default.
        const qint64 n = QString::fromStdString(v.get<std::string>()).trimmed().toLongLong(&tamam);
        return tamam ? n : varsayilan;
    }
    return varsayilan;
}

Json skM(const Json &v) {
    return azM(v);
}

QList<Json> skL(const Json &v) {
    return azNesneler(v);
}

QString skMetin(const Json &m, std::string_view anahtar) {
    return skS(azAlan(m, anahtar));
}

QString skPazaryeriAdi(const QString &kod) {
    return tablodakiMetin(kod,
                          {{u"trendyol", u"Trendyol"},
                           {u"hepsiburada", u"Hepsiburada"},
                           {u"n11", u"n11"},
                           {u"pttavm", u"PTT AVM"},
                           {u"trendruum", u"Trendruum"},
                           {u"pazarama", u"Pazarama"},
                           {u"website", u"E-Ticaret Sitesi"}},
                          kod);
}

namespace {

QString iki(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

QString skGun(const QDate &gun) {
    return QString::number(gun.year()) + QLatin1Char('-') + iki(gun.month()) + QLatin1Char('-') +
           iki(gun.day());
}

QString skSaat(const QDateTime &zaman) {
    const QTime t = zaman.time();
    return iki(t.hour()) + QLatin1Char(':') + iki(t.minute()) + QLatin1Char(':') + iki(t.second());
}

QString skTarihSaat(const QString &metin) {
    const QString kirpik = metin.trimmed();
    const std::optional<QDateTime> t = glTarihOku(kirpik);
    if (!t)
        return kirpik;
    const QDate g = t->date();
    QString sonuc =
        iki(g.day()) + QLatin1Char('.') + iki(g.month()) + QLatin1Char('.') + QString::number(g.year());
    // A plain yyyy-MM-dd has ten characters; without this test such a date would show a midnight
    // it never stated.
    if (kirpik.size() >= 11)
        sonuc += QLatin1Char(' ') + iki(t->time().hour()) + QLatin1Char(':') + iki(t->time().minute());
    return sonuc;
}

} // namespace tarvix
