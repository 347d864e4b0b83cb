/*
 * Turns loosely typed JSON into the values the warehouse code works with, and formats dates,
 * quantities and failures. Most readers hand straight over to the core's; the optional ones differ
 * in what they take as no value.
 */
#include "app/ekranlar/depo/depo_okuyucular.h"

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace depo_oku {

qint64 i(const Json &v) {
    return azI(v);
}

double d(const Json &v) {
    return azD(v);
}

QString s(const Json &v) {
    return azS(v);
}

QList<Json> l(const Json &v) {
    return azNesneler(v);
}

Json m(const Json &v) {
    return azM(v);
}

std::optional<double> dn(const Json &v) {
    // The text "  " is no value here, while dnBos passes it on to azD; a plain 0 stays a value in
    // both.
    if (v.is_null() || (v.is_string() && azS(v).trimmed().isEmpty()))
        return std::nullopt;
    return azD(v);
}

std::optional<double> dnBos(const Json &v) {
    if (v.is_null())
        return std::nullopt;
    return azD(v);
}

std::optional<qint64> in(const Json &v) {
    if (v.is_null())
        return std::nullopt;
    return azI(v);
}

QStringList metinler(const Json &v) {
    QStringList liste;
    // A loop over a JSON object would visit its values, so anything but an array is turned away
    // first.
    if (!v.is_array())
        return liste;
    for (const Json &oge : v)
        if (QString metin = azS(oge); !metin.isEmpty())
            liste.append(std::move(metin));
    return liste;
}

bool bayrak(const Json &v) {
    // The type test must come first, as get<bool> throws on other types; 1 and "true" read as
    // false.
    return v.is_boolean() && v.get<bool>();
}

Json veri(const Json &zarf) {
    return m(azAlan(zarf, "data"));
}

} // namespace depo_oku

QString tarihKisa(const std::optional<QDateTime> &tarih) {
    if (!tarih || !tarih->isValid())
        return QStringLiteral("—");
    return tarih->toString(QStringLiteral("dd.MM HH:mm"));
}

QString depoHataMetni(std::exception_ptr hata) {
    return api_hata::mesajOf(hata);
}

QString depoMiktarMetni(double miktar) {
    return azS(Json(miktar));
}

QString depoIslemIdUret() {
    return modulIslemIdUret();
}

} // namespace tarvix
