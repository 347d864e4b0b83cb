/*
 * Builds a changed copy of the printing status and turns it, or its kind of problem, into text.
 */
#include "app/ekranlar/kafe/kafe_yazici_durumu.h"

namespace tarvix {

// The name starts as "yok", so a value outside the listed cases also reads as
// "KafeYaziciHataTuru.yok".
QString kafeYaziciHataTuruMetni(KafeYaziciHataTuru tur) {
    const char *ad = "yok";
    switch (tur) {
    case KafeYaziciHataTuru::yok:
        break;
    case KafeYaziciHataTuru::tanimsiz:
        ad = "tanimsiz";
        break;
    case KafeYaziciHataTuru::yetki:
        ad = "yetki";
        break;
    case KafeYaziciHataTuru::etkinDegil:
        ad = "etkinDegil";
        break;
    case KafeYaziciHataTuru::ag:
        ad = "ag";
        break;
    case KafeYaziciHataTuru::yazici:
        ad = "yazici";
        break;
    }
    return QStringLiteral("KafeYaziciHataTuru.") + QString::fromLatin1(ad);
}

// aktif and yetkisiz have no entry in Degisiklik, so they reach the copy unchanged.
KafeYaziciDurumu KafeYaziciDurumu::copyWith(const Degisiklik &d) const {
    KafeYaziciDurumu y = *this;
    if (d.basilanSayisi)
        y.basilanSayisi = *d.basilanSayisi;
    if (d.basiyor)
        y.basiyor = *d.basiyor;
    if (d.baskaCihazda)
        y.baskaCihazda = *d.baskaCihazda;
    if (d.bekleyenBaski)
        y.bekleyenBaski = *d.bekleyenBaski;
    if (d.hata)
        y.hata = *d.hata;
    if (d.hataTuru)
        y.hataTuru = *d.hataTuru;
    if (d.sonBaski)
        y.sonBaski = d.sonBaski;
    if (d.sonFis)
        y.sonFis = *d.sonFis;
    // The outer optional says whether a value was given; the inner one may be none, which clears
    // the time.
    if (d.sonYoklama)
        y.sonYoklama = *d.sonYoklama;
    return y;
}

// The first matching state wins, so a problem hides a running print, and both hide another
// computer's lease. With three tickets printed and sonFis "Masa 4 · #12" the last line gives "3
// fiş basıldı · son: Masa 4 · #12".
QString KafeYaziciDurumu::ozet() const {
    if (!aktif)
        return QStringLiteral("Yazıcı PC değil");
    if (hataVar())
        return hata;
    if (basiyor)
        return QStringLiteral("Basılıyor: ") + sonFis;
    if (baskaCihazda)
        return QStringLiteral("Fişleri başka bilgisayar basıyor");
    if (!sonYoklama)
        return QStringLiteral("Mutfak fişi yazdırma başlıyor…");
    if (basilanSayisi == 0)
        return QStringLiteral("Mutfak fişi bekleniyor");
    return QString::number(basilanSayisi) + QStringLiteral(" fiş basıldı · son: ") + sonFis;
}

} // namespace tarvix
