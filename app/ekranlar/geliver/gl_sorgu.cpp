#include "app/ekranlar/geliver/gl_sorgu.h"

#include <algorithm>

namespace tarvix {

const QStringList &GlSorgu::gruplar() {
    static const QStringList kGruplar = {
        QStringLiteral("teklif"),  QStringLiteral("kod"),  QStringLiteral("yolda"),
        QStringLiteral("teslim"),  QStringLiteral("iade"), QStringLiteral("iptal"),
        QStringLiteral("sorunlu"),
    };
    return kGruplar;
}

GlSorgu GlSorgu::rotadan(const RotaParametreleri &sorgu) {
    GlSorgu s;
    s.q = sorguMetni(sorgu, QStringLiteral("q")).trimmed();
    s.durum = sorguMetni(sorgu, QStringLiteral("durum")).trimmed();
    const QString grup = sorguMetni(sorgu, QStringLiteral("grup")).trimmed();
    if (gruplar().contains(grup))
        s.grup = grup;
    s.sayfa = std::max(1, sorguTamSayisi(sorgu, QStringLiteral("sayfa"), 1));
    return s;
}

size_t qHash(const GlSorgu &s, size_t seed) noexcept {
    return qHashMulti(seed, s.q, s.grup, s.durum, s.sayfa, s.adet);
}

} // namespace tarvix
