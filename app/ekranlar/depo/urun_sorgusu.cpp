#include "app/ekranlar/depo/urun_sorgusu.h"

namespace tarvix {

UrunSorgusu UrunSorgusu::rotadan(const RotaParametreleri &sorgu) {
    UrunSorgusu s;
    s.q = sorguMetni(sorgu, QStringLiteral("q"));
    s.kategori = sorguMetni(sorgu, QStringLiteral("kategori"));
    s.marka = sorguMetni(sorgu, QStringLiteral("marka"));
    s.durum = sorguMetni(sorgu, QStringLiteral("durum"));
    s.kartDurum = sorguMetni(sorgu, QStringLiteral("kart_durum"));
    s.barkodlu = sorguMetni(sorgu, QStringLiteral("barkodlu"));
    s.depoId = sorguSayisi(sorgu, QStringLiteral("depo_id"), 0);
    s.sayfa = sorguTamSayisi(sorgu, QStringLiteral("sayfa"), 1);
    s.adet = sorguTamSayisi(sorgu, QStringLiteral("adet"), 25);
    return s;
}

size_t qHash(const UrunSorgusu &s, size_t seed) noexcept {
    return qHashMulti(seed, s.q, s.kategori, s.marka, s.durum, s.kartDurum, s.barkodlu, s.depoId, s.sayfa,
                      s.adet);
}

} // namespace tarvix
