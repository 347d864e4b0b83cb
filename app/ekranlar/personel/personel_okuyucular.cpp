/*
 * Reads loosely typed JSON into Qt types, leaning on the core's cr readers and adding the rules
 * for ids, decimal numbers and text lists.
 */
#include "app/ekranlar/personel/personel_okuyucular.h"

#include "app/core/tr_okuyucular.h"

#include <nlohmann/json.hpp>

namespace tarvix {

QString prS(const Json &v) {
    return crS(v);
}

Json prM(const Json &v) {
    return v.is_object() ? v : Json::object();
}

QList<Json> prL(const Json &v) {
    return crL(v);
}

QString prIlk(std::initializer_list<const Json *> adaylar) {
    return crIlk(adaylar);
}

std::optional<qint64> prId(const Json &v) {
    const qint64 id = crI(v);
    return id >= 1 ? std::optional<qint64>(id) : std::nullopt;
}

std::optional<double> prDn(const Json &v) {
    if (v.is_null())
        return std::nullopt;
    if (v.is_number())
        return v.get<double>();
    const QString metin = crS(v);
    if (metin.isEmpty())
        return std::nullopt;
    // The plain reading comes first, so "12.5" stays 12.5. Only a text it refuses is tried in
    // Turkish notation: "1.250,75" loses its dot, its comma becomes a dot, and 1250.75 is read.
    bool tamam = false;
    if (const double x = metin.toDouble(&tamam); tamam)
        return x;
    QString ikinci = metin;
    ikinci.remove(u'.').replace(u',', u'.');
    if (const double x = ikinci.toDouble(&tamam); tamam)
        return x;
    return std::nullopt;
}

QStringList _metinListesi(const Json &v) {
    QStringList sonuc;
    if (!v.is_array())
        return sonuc;
    for (const Json &e : v)
        if (const QString t = prS(e); !t.isEmpty())
            sonuc << t;
    return sonuc;
}

} // namespace tarvix
