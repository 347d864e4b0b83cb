#include "app/ekranlar/depo/sayim_sorgusu.h"

namespace tarvix {

SayimSorgusu SayimSorgusu::rotadan(const RotaParametreleri &sorgu) {
    SayimSorgusu s;
    if (sorguMetni(sorgu, QStringLiteral("liste")) == u"tamamlanan")
        s.liste = QStringLiteral("tamamlanan");
    s.id = sorguSayisi(sorgu, QStringLiteral("id"), 0);
    return s;
}

size_t qHash(const SayimSorgusu &s, size_t seed) noexcept {
    return qHashMulti(seed, s.liste, s.id);
}

} // namespace tarvix
