#include "app/ekranlar/teklif/ek/tkl_tanim.h"

#include "app/core/metin.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <cmath>

namespace tarvix::tanim {

qint64 bayrak(const Json &kayit, const char *anahtar) {
    return azI(azAlan(kayit, anahtar));
}

bool yazabilir(const Json &veri) {
    return bayrak(veri, "ayar_yetkisi") == 1;
}

qint64 tamsayi(const QString &metin) {
    QString s = metin.trimmed();
    s.replace(u',', u'.');
    bool tamam = false;
    const qint64 tam = s.toLongLong(&tamam);
    if (tamam)
        return tam;
    const double ondalik = s.toDouble(&tamam);
    if (tamam && std::isfinite(ondalik) && std::abs(ondalik) < 9.0e18)
        return static_cast<qint64>(std::trunc(ondalik));
    return 0;
}

QString kisa(const QString &metin) {
    return metin.size() > 140 ? metin.left(140) + QStringLiteral("…") : metin;
}

Tur gosterilenTur(const QList<Json> &turler, const QString &tur) {
    if (turler.isEmpty())
        return {};
    const Json *secilen = &turler.first();
    for (const Json &t : turler)
        if (azS(azAlan(t, "tur")) == tur) {
            secilen = &t;
            break;
        }
    return {azS(azAlan(*secilen, "tur")), azS(azAlan(*secilen, "etiket")),
            bayrak(*secilen, "secili_var") == 1};
}

QString bosMetni(const QString &etiket) {
    return QStringLiteral("Henüz ") + kucukHarfTr(etiket) + QStringLiteral(" tanımı yok.");
}

} // namespace tarvix::tanim
