#include "app/ekranlar/finans/cek_senet/cs_sorgusu.h"

namespace tarvix {

CsSorgusu CsSorgusu::rotadan(const RotaParametreleri &sorgu) {
    CsSorgusu s;
    if (sorguMetni(sorgu, QStringLiteral("yon")) == u"verilen")
        s.yon = QStringLiteral("verilen");
    s.durum = sorguMetni(sorgu, QStringLiteral("durum"));
    const QString tur = sorguMetni(sorgu, QStringLiteral("tur"));
    if (tur == u"cek" || tur == u"senet")
        s.tur = tur;
    s.q = sorguMetni(sorgu, QStringLiteral("q")).trimmed();
    return s;
}

size_t qHash(const CsSorgusu &s, size_t seed) noexcept {
    return qHashMulti(seed, s.yon, s.durum, s.tur, s.bas, s.bit, s.q, s.sayfa, s.limit);
}

} // namespace tarvix
