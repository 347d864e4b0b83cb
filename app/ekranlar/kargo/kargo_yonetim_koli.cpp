/*
 * Reads, checks and rewrites the parcel settings' numbers. Texts go through kyKoliSayi(), where
 * "1.5" is one and a half, unlike in the price table. The checks return a sentence to show, or an
 * empty string when the values pass.
 */
#include "app/ekranlar/kargo/kargo_yonetim_koli.h"

#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/kit/dpx_sayi.h"

#include <QRegularExpression>

#include <cmath>

namespace tarvix {

QString kyKoliMetni(const Json &v) {
    const QString s = azS(v).trimmed();
    if (v.is_null() || s.isEmpty())
        return {};
    double d = 0;
    if (v.is_number()) {
        d = v.get<double>();
    } else {
        const std::optional<double> o = kyKoliSayi(s);
        // A text that is no number is shown as it stands, trimmed, instead of being lost.
        if (!o)
            return s;
        d = *o;
    }
    // Whole values print without decimals, and the 1e15 bound keeps the cast within qint64: 3.0
    // gives "3", while 2.5 gives "2,5".
    QString m =
        d == std::floor(d) && std::abs(d) < 1e15 ? QString::number(qint64(d)) : QString::number(d, 'g', 15);
    return m.replace(u'.', u',');
}

std::optional<double> kyKoliSayi(const QString &metin) {
    // The kit's one reader; a point before one or two digits stays the decimal point, as these
    // settings have always read "1.5".
    DpxSayiKurali kural = DpxSayiKurali::miktar(4);
    // Negative texts are read as numbers here; refusing them is left to the range checks below.
    kural.enAz = -1e12;
    kural.nokta = DpxNokta::ondalik;
    return dpxSayiOku(metin, kural);
}

QString kyKoliHatasi(const QString &esik, const QString &enFazla) {
    const std::optional<double> e = kyKoliSayi(esik);
    const std::optional<double> m = kyKoliSayi(enFazla);
    // Zero is refused and 1000 accepted. Only when both values pass are they compared: 30 with 35
    // fails below, 30 with 30 is fine.
    if (!e || !m || *e <= 0 || *m <= 0 || *e > 1000 || *m > 1000)
        return QStringLiteral("Koli desileri 0 ile 1000 arasında olmalı.");
    if (*m > *e)
        return QStringLiteral("Koli üst sınırı eşikten büyük olamaz.");
    return {};
}

QString kyVarsayilanHatasi(const QString &desi) {
    const std::optional<double> d = kyKoliSayi(desi);
    if (!d || *d <= 0 || *d > 1000)
        return QStringLiteral("Varsayılan desi 0 ile 1000 arasında olmalı.");
    return {};
}

QString kyKoliGovdeMetni(const QString &desi) {
    const std::optional<double> d = kyKoliSayi(desi);
    return d ? dpxSayiMetni(*d) : desi.trimmed();
}

bool kyKoliDestekli(const Json &ayar) {
    return ayar.is_object() && ayar.contains("bol") && !ayar["bol"].is_null();
}

bool kyKoliAcik(const Json &ayar) {
    // The support test must come first: reading a missing key from a const Json is undefined.
    return kyKoliDestekli(ayar) && (ayar["bol"] == true || azS(ayar["bol"]) == u"1");
}

} // namespace tarvix
