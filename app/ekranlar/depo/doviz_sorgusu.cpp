#include "app/ekranlar/depo/doviz_sorgusu.h"

namespace tarvix {

DovizSorgusu DovizSorgusu::rotadan(const RotaParametreleri &sorgu) {
    DovizSorgusu s;
    s.durum = sorguMetni(sorgu, QStringLiteral("durum"));
    // Currency codes are Latin: not the Turkish upper case, which would turn "i" into "İ".
    s.kod = sorguMetni(sorgu, QStringLiteral("kod")).toUpper();
    s.q = sorguMetni(sorgu, QStringLiteral("q"));
    s.sayfa = sorguTamSayisi(sorgu, QStringLiteral("sayfa"), 1);
    return s;
}

size_t qHash(const DovizSorgusu &s, size_t seed) noexcept {
    return qHashMulti(seed, s.durum, s.kod, s.q, s.sayfa);
}

} // namespace tarvix
