/*
 * Reads the definition screen's flags, numbers and kinds out of server replies and typed text. A
 * missing or unreadable value becomes a default here, so the screen has no error case to handle.
 */
#include "app/ekranlar/teklif/ek/tkl_tanim.h"

#include "app/kit/dpx_sayi.h"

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
    // Decimals are cut toward zero, as these fields always did; the point before one or two
    // digits stays the decimal point.
    DpxSayiKurali kural = DpxSayiKurali::miktar(4, {}, 1e15);
    // The lower bound is widened to let negative numbers through; both bounds lie well within
    // qint64, which the cast below needs.
    kural.enAz = -1e15;
    kural.nokta = DpxNokta::ondalik;
    // "12,9" gives 12 and "-3,7" gives -3; unreadable text gives 0.
    return static_cast<qint64>(std::trunc(dpxSayiOku(metin, kural).value_or(0)));
}

QString kisa(const QString &metin) {
    // 140 units stay as they are; 141 become 140 plus the ellipsis.
    return metin.size() > 140 ? metin.left(140) + QStringLiteral("…") : metin;
}

Tur gosterilenTur(const QList<Json> &turler, const QString &tur) {
    if (turler.isEmpty())
        return {};
    // Points into turler, with the first kind as the fallback; the returned Tur holds its own
    // values.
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
