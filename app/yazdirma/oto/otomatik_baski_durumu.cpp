/*
 * Derives the next printing state from the last one and turns a state into the badge and the
 * sentence shown to the user. copyWith copies the whole state and lays the set fields of a
 * Degisiklik over it, leaving the original untouched. rozet and rozetMetni read the same fields
 * but test them separately, so a new condition has to be added to both or the badge and its text
 * will disagree.
 */
#include "app/yazdirma/oto/otomatik_baski_durumu.h"

namespace tarvix {

namespace {

// What counts is whether the optional holds something, not what it holds: false, 0 or an empty
// QString still overwrites the old value. That is how an error text gets cleared.
template <class T> void koy(T &alan, const std::optional<T> &yeni) {
    if (yeni)
        alan = *yeni;
}

} // namespace

QString baskiHataTuruMetni(BaskiHataTuru t) {
    switch (t) {
    case BaskiHataTuru::yok:
        return QStringLiteral("BaskiHataTuru.yok");
    case BaskiHataTuru::ag:
        return QStringLiteral("BaskiHataTuru.ag");
    case BaskiHataTuru::yetki:
        return QStringLiteral("BaskiHataTuru.yetki");
    case BaskiHataTuru::yazici:
        return QStringLiteral("BaskiHataTuru.yazici");
    }
    return {};
}

QString baskiRozetiMetni(BaskiRozeti r) {
    switch (r) {
    case BaskiRozeti::gizli:
        return QStringLiteral("BaskiRozeti.gizli");
    case BaskiRozeti::hata:
        return QStringLiteral("BaskiRozeti.hata");
    case BaskiRozeti::uyari:
        return QStringLiteral("BaskiRozeti.uyari");
    case BaskiRozeti::tamam:
        return QStringLiteral("BaskiRozeti.tamam");
    case BaskiRozeti::pasif:
        return QStringLiteral("BaskiRozeti.pasif");
    }
    return {};
}

OtomatikBaskiDurumu OtomatikBaskiDurumu::copyWith(const Degisiklik &d) const {
    OtomatikBaskiDurumu s = *this;
    koy(s.buCihaz, d.buCihaz);
    koy(s.otoYetki, d.otoYetki);
    koy(s.yazdirabilir, d.yazdirabilir);
    if (d.yaziciCihaz)
        s.yaziciCihaz = *d.yaziciCihaz;
    koy(s.firmaAktif, d.firmaAktif);
    koy(s.yazici, d.yazici);
    if (d.sonYoklama)
        s.sonYoklama = d.sonYoklama;
    koy(s.yeni, d.yeni);
    koy(s.birikmis, d.birikmis);
    koy(s.toplamYeni, d.toplamYeni);
    koy(s.toplamBirikmis, d.toplamBirikmis);
    koy(s.birikmisOnayBekliyor, d.birikmisOnayBekliyor);
    koy(s.onayIstegi, d.onayIstegi);
    koy(s.basiyor, d.basiyor);
    koy(s.basilanSiparis, d.basilanSiparis);
    koy(s.basilanSayisi, d.basilanSayisi);
    if (d.sonBaski)
        s.sonBaski = d.sonBaski;
    koy(s.hataTuru, d.hataTuru);
    koy(s.sonHata, d.sonHata);
    if (d.sonHataZamani)
        s.sonHataZamani = d.sonHataZamani;
    // Only a null Json is held back; an empty object is not null and does replace the old
    // template.
    if (d.sonSablon && !d.sonSablon->is_null())
        s.sonSablon = *d.sonSablon;
    if (d.sonEtiket && !d.sonEtiket->is_null())
        s.sonEtiket = *d.sonEtiket;
    return s;
}

BaskiRozeti OtomatikBaskiDurumu::rozet() const {
    if (!etkin || !buCihaz)
        return BaskiRozeti::gizli;
    if (hataVar())
        return BaskiRozeti::hata;
    // Accumulated orders raise the warning only while their question is open; once it is answered
    // or withdrawn, the list alone does not.
    if (basiyor || !yeni.isEmpty() || (birikmisOnayBekliyor && !birikmis.isEmpty()))
        return BaskiRozeti::uyari;
    // Without sonYoklama the badge stays pasif, so it cannot show tamam before a poll has been
    // answered.
    if (yazdirabilir && firmaAktif && sonYoklama)
        return BaskiRozeti::tamam;
    return BaskiRozeti::pasif;
}

QString OtomatikBaskiDurumu::rozetMetni() const {
    if (rozet() == BaskiRozeti::gizli)
        return {};
    if (hataVar())
        return sonHata;
    if (basiyor)
        return QStringLiteral("Etiket basılıyor: ") + basilanSiparis;
    // The number is the larger of total and list size: 20 orders listed out of a total of 35 gives
    // 35.
    if (birikmisOnayBekliyor && !birikmis.isEmpty())
        return QString::number(birikmisSayisi()) +
               QStringLiteral(" eski siparişin etiketi onayınızı bekliyor.");
    if (!yeni.isEmpty())
        return QString::number(yeni.size()) + QStringLiteral(" etiket basılmayı bekliyor.");
    // Has to come before the next two tests: firmaAktif and yazdirabilir start as false, so a
    // service that has just started would otherwise read as switched off by the firm.
    if (!sonYoklama)
        return QStringLiteral("Otomatik etiket yazdırma başlıyor…");
    if (!firmaAktif)
        return QStringLiteral("Otomatik etiket yazdırma firma ayarlarında kapalı.");
    if (!yazdirabilir)
        return QStringLiteral("Otomatik etiket yazdırma bekliyor.");
    if (!yazici.isEmpty())
        return QStringLiteral("Otomatik etiket yazdırma çalışıyor · ") + yazici;
    return QStringLiteral("Otomatik etiket yazdırma çalışıyor.");
}

} // namespace tarvix
