/*
 * Changes letter case, swapping the Turkish i pairs by hand before Qt's own conversion, which
 * ignores the locale.
 */
#include "app/core/metin.h"

#include "app/core/yerel_ayar.h"

namespace tarvix {

QString buyukHarf(const QString &metin) {
    return buyukHarf(metin, YerelAyar::instance().dil());
}

QString buyukHarf(const QString &metin, const QString &dil) {
    if (dil == u"en")
        return metin.toUpper();
    QString turkce = metin;
    turkce.replace(u'i', u'\u0130').replace(u'\u0131', u'I');
    return turkce.toUpper();
}

QString kucukHarfTr(const QString &metin) {
    QString t = metin;
    // Left to toLower, "İ" would become "i" plus a combining dot.
    t.replace(u'I', u'\u0131').replace(u'\u0130', u'i');
    return t.toLower();
}

} // namespace tarvix
