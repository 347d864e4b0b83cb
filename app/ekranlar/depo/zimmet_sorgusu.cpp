#include "app/ekranlar/depo/zimmet_sorgusu.h"

namespace tarvix {

ZimmetSorgusu ZimmetSorgusu::rotadan(const RotaParametreleri &sorgu) {
    ZimmetSorgusu s;
    if (sorguMetni(sorgu, QStringLiteral("gorunum")) == u"kayit")
        s.gorunum = QStringLiteral("kayit");
    s.durum = sorguMetni(sorgu, QStringLiteral("durum"));
    s.q = sorguMetni(sorgu, QStringLiteral("q"));
    s.kisi = sorguMetni(sorgu, QStringLiteral("kisi"));
    s.page = sorguTamSayisi(sorgu, QStringLiteral("page"), 0);
    return s;
}

size_t qHash(const ZimmetSorgusu &s, size_t seed) noexcept {
    return qHashMulti(seed, s.gorunum, s.durum, s.q, s.kisi, s.page);
}

} // namespace tarvix
