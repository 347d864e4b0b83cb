/*
 * Carries the movement list's filters and page between the route, the filter card and the request.
 * rotadan reads them from the route, kopya derives a changed query, and sorgu writes it out as key
 * and value pairs.
 */
#include "app/ekranlar/depo/hareket_sorgusu.h"

namespace tarvix {

HareketSorgusu HareketSorgusu::rotadan(const RotaParametreleri &sorgu) {
    HareketSorgusu s;
    s.q = sorguMetni(sorgu, QStringLiteral("q"));
    s.tip = sorguMetni(sorgu, QStringLiteral("tip"));
    s.kaynak = sorguMetni(sorgu, QStringLiteral("kaynak"));
    s.tarih1 = sorguMetni(sorgu, QStringLiteral("tarih1"));
    s.tarih2 = sorguMetni(sorgu, QStringLiteral("tarih2"));
    s.depoId = sorguSayisi(sorgu, QStringLiteral("depo_id"), 0);
    s.sayfa = sorguTamSayisi(sorgu, QStringLiteral("sayfa"), 1);
    return s;
}

// An unset field keeps its value, while a set but empty text clears it: tarih1 given as "" removes
// the start date. A page not given becomes 1, not the current page, so paging has to set sayfa
// itself.
HareketSorgusu HareketSorgusu::kopya(const Degisim &d) const {
    HareketSorgusu s = *this;
    s.q = d.q.value_or(q);
    s.tip = d.tip.value_or(tip);
    s.kaynak = d.kaynak.value_or(kaynak);
    s.tarih1 = d.tarih1.value_or(tarih1);
    s.tarih2 = d.tarih2.value_or(tarih2);
    s.depoId = d.depoId.value_or(depoId);
    s.sayfa = d.sayfa.value_or(1);
    return s;
}

QList<std::pair<QString, QString>> HareketSorgusu::sorgu() const {
    QList<std::pair<QString, QString>> m;
    const std::pair<const char *, const QString *> metinler[] = {
        {"q", &q}, {"tip", &tip}, {"kaynak", &kaynak}, {"tarih1", &tarih1}, {"tarih2", &tarih2}};
    for (const auto &[ad, deger] : metinler)
        if (!deger->isEmpty())
            m.append({QString::fromLatin1(ad), *deger});
    if (depoId > 0)
        m.append({QStringLiteral("depo_id"), QString::number(depoId)});
    m.append({QStringLiteral("sayfa"), QString::number(sayfa)});
    m.append({QStringLiteral("adet"), QString::number(sayfaBoyutu)});
    return m;
}

// Page and page size are left out: a search text plus warehouse 3 on page 4 counts 2.
int HareketSorgusu::acikFiltre() const {
    int n = 0;
    for (const QString *deger : {&q, &tip, &kaynak, &tarih1, &tarih2})
        n += deger->isEmpty() ? 0 : 1;
    return n + (depoId >= 1 ? 1 : 0);
}

// Equal queries must hash alike, so this may use only fields that equality compares as well.
size_t qHash(const HareketSorgusu &s, size_t seed) noexcept {
    return qHashMulti(seed, s.q, s.tip, s.kaynak, s.tarih1, s.tarih2, s.depoId, s.sayfa, s.sayfaBoyutu);
}

} // namespace tarvix
