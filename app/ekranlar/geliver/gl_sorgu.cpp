/*
 * Holds the filter of the shipment list and converts it from route parameters and into request
 * parameters. rotadan cleans what the route brings, kopya derives a changed filter without
 * touching the original, and parametreler writes the result out. Equality and qHash cover the same
 * fields, so a filter can serve as a hash key.
 */
#include "app/ekranlar/geliver/gl_sorgu.h"

#include "app/ekranlar/ortak/sorgu_alanlari.h"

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
    // An unlisted group leaves s.grup empty, which means all groups, rather than sending the
    // server a code it was not asked to know.
    if (gruplar().contains(grup))
        s.grup = grup;
    s.sayfa = std::max(1, sorguTamSayisi(sorgu, QStringLiteral("sayfa"), 1));
    return s;
}

GlSorgu GlSorgu::kopya(int yeniSayfa) const {
    return kopya(yeniSayfa, GlSorguDegisikligi{});
}

GlSorgu GlSorgu::kopya(int yeniSayfa, const GlSorguDegisikligi &d) const {
    GlSorgu s = *this;
    // The page always comes from the caller, even when only a filter field changes, because the
    // old page number need not exist in the newly filtered list.
    s.sayfa = yeniSayfa;
    if (d.q)
        s.q = *d.q;
    if (d.grup)
        s.grup = *d.grup;
    if (d.durum)
        s.durum = *d.durum;
    s.adet = 30;
    return s;
}

QList<std::pair<QString, QString>> GlSorgu::parametreler() const {
    QList<std::pair<QString, QString>> p;
    doluAlanlariEkle(p, {{"q", q.trimmed()}, {"grup", grup}, {"durum", durum.trimmed()}});
    // sayfa is a public field and may hold 0 or less, so the lower bound is applied again here.
    p.append({QStringLiteral("sayfa"), QString::number(sayfa > 0 ? sayfa : 1)});
    p.append({QStringLiteral("adet"), QStringLiteral("30")});
    return p;
}

bool GlSorgu::suzgecli() const {
    return !q.trimmed().isEmpty() || !durum.trimmed().isEmpty() || !grup.isEmpty();
}

size_t qHash(const GlSorgu &s, size_t seed) noexcept {
    return qHashMulti(seed, s.q, s.grup, s.durum, s.sayfa, s.adet);
}

} // namespace tarvix
