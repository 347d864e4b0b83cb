#include "platform/bellek_korumali_depo.h"

namespace tarvix {

QCoro::Task<KorumaliOkuma> BellekKorumaliDepo::oku(QString anahtar) {
    KorumaliOkuma sonuc;
    if (!hata_.isEmpty())
        sonuc.hata = hata_;
    else if (ortak_->degerler.contains(anahtar))
        sonuc.deger = ortak_->degerler.value(anahtar);
    co_return sonuc;
}

// The copy is spelt out: GCC 12 moves a member named in co_return, which would empty the scripted
// failure after its first use.
QCoro::Task<QString> BellekKorumaliDepo::yaz(QString anahtar, QString deger) {
    if (hata_.isEmpty())
        ortak_->degerler.insert(anahtar, deger);
    co_return QString(hata_);
}

QCoro::Task<QString> BellekKorumaliDepo::sil(QString anahtar) {
    if (hata_.isEmpty())
        ortak_->degerler.remove(anahtar);
    co_return QString(hata_);
}

} // namespace tarvix
