#include "app/ekranlar/paketleme/pk_okuyucular.h"

#include "app/ekranlar/ortak/gl_okuyucular.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <cmath>
#include <limits>

namespace tarvix {

namespace {

std::optional<qint64> kirp(double d) {
    if (!std::isfinite(d))
        return std::nullopt;
    const double t = std::trunc(d);
    if (t >= 9.2e18 || t <= -9.2e18)
        return std::nullopt;
    return static_cast<qint64>(t);
}

} // namespace

QString pkS(const Json &v) {
    return v.is_null() ? QString() : azS(v);
}

qint64 pkI(const Json &v, qint64 varsayilan) {
    if (v.is_number_integer())
        return v.is_number_unsigned()
                   ? qint64(std::min<quint64>(v.get<quint64>(), quint64(std::numeric_limits<qint64>::max())))
                   : v.get<qint64>();
    if (v.is_number_float())
        return kirp(v.get<double>()).value_or(varsayilan);
    if (!v.is_string())
        return varsayilan;
    const QString s = QString::fromStdString(v.get<std::string>()).trimmed();
    bool tamam = false;
    const qint64 tam = s.toLongLong(&tamam);
    if (tamam)
        return tam;
    const double d = s.toDouble(&tamam);
    return tamam ? kirp(d).value_or(varsayilan) : varsayilan;
}

double pkD(const Json &v, double varsayilan) {
    if (v.is_number())
        return v.get<double>();
    if (!v.is_string())
        return varsayilan;
    QString s = QString::fromStdString(v.get<std::string>()).trimmed();
    s.replace(u',', u'.');
    bool tamam = false;
    const double d = s.toDouble(&tamam);
    return tamam && std::isfinite(d) ? d : varsayilan;
}

Json pkM(const Json &v) {
    return azM(v);
}

QList<Json> pkL(const Json &v) {
    return azL(v);
}

std::optional<bool> pkBn(const Json &m, std::string_view anahtar) {
    if (!m.is_object())
        return std::nullopt;
    const auto it = m.find(anahtar);
    if (it == m.end())
        return std::nullopt;
    return glB(*it);
}

PkSayac sayacOku(const Json &v) {
    PkSayac sonuc;
    Json nesne = v;
    if (v.is_string()) {
        const QString s = QString::fromStdString(v.get<std::string>()).trimmed();
        if (!s.startsWith(u'{'))
            return sonuc;
        nesne = jsonOku(s.toStdString());
    }
    if (!nesne.is_object())
        return sonuc;
    for (auto it = nesne.begin(); it != nesne.end(); ++it) {
        const QString anahtar = QString::fromStdString(it.key());
        const qint64 adet = pkI(it.value());
        if (!anahtar.isEmpty() && adet > 0)
            sonuc.insert(anahtar, adet);
    }
    return sonuc;
}

QString pkMetin(const Json &m, std::string_view anahtar) {
    return pkS(azAlan(m, anahtar)).trimmed();
}

QString pkKes(const QString &metin, int n) {
    return metin.left(n);
}

} // namespace tarvix
