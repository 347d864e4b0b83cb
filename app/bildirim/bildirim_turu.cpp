/*
 * Keeps one table row per card kind and answers the lookups in both directions from it, so a new
 * kind needs its enumerator and a row here.
 */
#include "app/bildirim/bildirim_turu.h"

namespace tarvix {

namespace {

struct TurSatiri {
    BildirimTuru tur;
    const char *ad;
    const char *ustEtiket; // UTF-8
};

constexpr TurSatiri kTurler[] = {
    {BildirimTuru::hatirlatma, "hatirlatma", "Takvim hatırlatması"},
    {BildirimTuru::etiket, "etiket", "Otomatik etiket"},
    {BildirimTuru::bilgi, "bilgi", "Bilgi"},
    {BildirimTuru::siparis, "siparis", "Yeni sipariş"},
    {BildirimTuru::soru, "soru", "Müşteri sorusu"},
};

const TurSatiri &satir(BildirimTuru tur) {
    for (const TurSatiri &s : kTurler)
        if (s.tur == tur)
            return s;
    // Index 2 is the bilgi row, the same fallback bildirimTuruCoz uses; moving rows means changing
    // this number.
    return kTurler[2];
}

} // namespace

QString bildirimTuruAdi(BildirimTuru tur) {
    return QString::fromLatin1(satir(tur).ad);
}

BildirimTuru bildirimTuruCoz(const QString &ad) {
    for (const TurSatiri &s : kTurler)
        if (ad == QLatin1String(s.ad))
            return s.tur;
    return BildirimTuru::bilgi;
}

QString bildirimTuruUstEtiketi(BildirimTuru tur) {
    // The labels hold Turkish letters, so they are decoded as UTF-8, unlike the plain ASCII names.
    return QString::fromUtf8(satir(tur).ustEtiket);
}

} // namespace tarvix
