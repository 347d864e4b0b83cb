#include "app/ekranlar/finans/kasa_banka/kb_hareket_sorgusu.h"

namespace tarvix {

KbHareketSorgusu KbHareketSorgusu::rotadan(const RotaParametreleri &sorgu) {
    KbHareketSorgusu s;
    const QString hesap = QStringLiteral("hesap");
    s.hesapId = sorguSayisi(sorgu, sorgu.contains(hesap) ? hesap : QStringLiteral("hesap_id"), 0);
    s.bas = sorguMetni(sorgu, QStringLiteral("bas"));
    s.bit = sorguMetni(sorgu, QStringLiteral("bit"));
    s.tur = sorguMetni(sorgu, QStringLiteral("tur"));
    const QString yon = sorguMetni(sorgu, QStringLiteral("yon"));
    if (yon == u"giris" || yon == u"cikis")
        s.yon = yon;
    s.q = sorguMetni(sorgu, QStringLiteral("q")).trimmed();
    return s;
}

size_t qHash(const KbHareketSorgusu &s, size_t seed) noexcept {
    return qHashMulti(seed, s.hesapId, s.bas, s.bit, s.tur, s.yon, s.q, s.sayfa, s.limit);
}

} // namespace tarvix
