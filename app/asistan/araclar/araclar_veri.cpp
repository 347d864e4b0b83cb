/*
 * Turns the server's JSON into exchange rates and marketplace settings, and answers what one unit
 * of a currency is worth in TRY. AraclarVeri::json walks the reply and hands each object to the
 * parser of its type, which reads fields through the lenient readers at the top. Malformed values
 * become none, zero or false instead of errors, so tlKuru tests a rate again before using it.
 */
#include "app/asistan/araclar/araclar_veri.h"

#include "app/tarvix_shared/core/json_okuyucular.h"

#include <nlohmann/json.hpp>

#include <QRegularExpression>

#include <cmath>

namespace tarvix::araclar {

// The type tests run from specific to general, and text comes last. " .5 " gives 0.5 and "1e3"
// gives 1000, while "12,5" gives none because only a point is taken as the decimal sign.
std::optional<double> okuSayi(const Json &v) {
    if (v.is_null())
        return std::nullopt;
    if (v.is_boolean())
        return v.get<bool>() ? 1.0 : 0.0;
    if (v.is_number())
        return v.get<double>();
    const QString metin = azS(v).trimmed();
    if (metin.isEmpty())
        return 0.0;
    static const QRegularExpression desen(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!desen.match(metin).hasMatch())
        return std::nullopt;
    bool tamam = false;
    const double deger = metin.toDouble(&tamam);
    return tamam ? std::optional<double>(deger) : std::nullopt;
}

double okuSayi0(const Json &v) {
    const std::optional<double> d = okuSayi(v);
    // NaN counts as none here too, so it cannot spread through later sums.
    return d && !std::isnan(*d) ? *d : 0.0;
}

// Only true, the number 1 and the exact texts "1" and "true" count. 2, "True" and " 1" are false,
// as text is not trimmed here.
bool okuBayrak(const Json &v) {
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_number_integer() || v.is_number_unsigned())
        return v.get<qint64>() == 1;
    if (v.is_number_float())
        return v.get<double>() == 1.0;
    if (v.is_string()) {
        const QString s = azS(v);
        return s == QLatin1String("1") || s == QLatin1String("true");
    }
    return false;
}

AracKur AracKur::json(const Json &m) {
    AracKur k;
    k.kod = azS(azAlan(m, "kod"));
    // A missing unit count is read as 0, which tlKuru() takes as 1.
    k.birim = okuSayi0(azAlan(m, "birim"));
    k.dovizAlis = okuSayi(azAlan(m, "doviz_alis"));
    k.dovizSatis = okuSayi(azAlan(m, "doviz_satis"));
    k.efektifAlis = okuSayi(azAlan(m, "efektif_alis"));
    k.efektifSatis = okuSayi(azAlan(m, "efektif_satis"));
    k.bultenTarihi = azS(azAlan(m, "bulten_tarihi"));
    return k;
}

std::optional<double> AracKur::deger(const QString &tip) const {
    if (tip == QLatin1String("doviz_alis"))
        return dovizAlis;
    if (tip == QLatin1String("doviz_satis"))
        return dovizSatis;
    if (tip == QLatin1String("efektif_alis"))
        return efektifAlis;
    if (tip == QLatin1String("efektif_satis"))
        return efektifSatis;
    return std::nullopt;
}

AracPazaryeri AracPazaryeri::json(const Json &m) {
    AracPazaryeri p;
    p.ayarVar = okuBayrak(azAlan(m, "ayar_var"));
    p.komisyonOran = okuSayi0(azAlan(m, "komisyon_oran"));
    p.kargoTutari = okuSayi0(azAlan(m, "kargo_tutari"));
    p.giderKdvOrani = okuSayi0(azAlan(m, "gider_kdv_orani"));
    p.stopajOrani = okuSayi0(azAlan(m, "stopaj_orani"));
    const QString taban = azS(azAlan(m, "komisyon_tabani")).trimmed();
    p.komisyonTabani = taban.isEmpty() ? QStringLiteral("dahil") : taban;
    return p;
}

AraclarVeri AraclarVeri::bos(QDateTime alinma) {
    AraclarVeri v;
    v.alinma = std::move(alinma);
    return v;
}

AraclarVeri AraclarVeri::json(const Json &veri, QDateTime alinma) {
    AraclarVeri v = bos(std::move(alinma));
    // The empty record still carries its time, so its age can be measured like that of a full one.
    if (!veri.is_object())
        return v;
    const Json &kurlar = azAlan(veri, "kurlar");
    if (kurlar.is_array())
        for (const Json &k : kurlar)
            if (k.is_object())
                v.kurlar.append(AracKur::json(k));
    const Json &pazaryerleri = azAlan(veri, "pazaryerleri");
    if (pazaryerleri.is_object())
        for (auto it = pazaryerleri.begin(); it != pazaryerleri.end(); ++it)
            if (it.value().is_object())
                v.pazaryerleri.insert(QString::fromStdString(it.key()), AracPazaryeri::json(it.value()));
    return v;
}

std::optional<double> AraclarVeri::tlKuru(const QString &kod, const QString &tip) const {
    if (kod == QLatin1String("TRY"))
        return 1.0;
    // The search runs from the end and stops at the first match. If that entry has no usable rate
    // the answer is none, with no return to an earlier entry for the same code.
    for (qsizetype i = kurlar.size() - 1; i >= 0; --i) {
        const AracKur &k = kurlar.at(i);
        if (k.kod != kod)
            continue;
        const double oran = k.deger(tip).value_or(0.0);
        if (!std::isfinite(oran) || oran <= 0)
            return std::nullopt;
        // A rate of 25 quoted for 100 units gives 0.25 for one; a unit count of 0 divides by 1
        // instead.
        return oran / (k.birim == 0 ? 1.0 : k.birim);
    }
    return std::nullopt;
}

} // namespace tarvix::araclar
