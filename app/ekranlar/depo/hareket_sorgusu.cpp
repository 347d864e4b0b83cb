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

size_t qHash(const HareketSorgusu &s, size_t seed) noexcept {
    return qHashMulti(seed, s.q, s.tip, s.kaynak, s.tarih1, s.tarih2, s.depoId, s.sayfa, s.sayfaBoyutu);
}

} // namespace tarvix
