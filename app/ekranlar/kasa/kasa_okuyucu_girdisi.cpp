/*
 * Tells scanner input from typing by the pace of text changes, and runs al_ from a timer once a
 * fast, barcode-like text comes to rest.
 */
#include "app/ekranlar/kasa/kasa_okuyucu_girdisi.h"

#include "app/ekranlar/kasa/kasa_satis_saati.h"
#include "app/ekranlar/kasa/kasa_tarama.h"

namespace tarvix {

KasaOkuyucuGirdisi::KasaOkuyucuGirdisi(KasaSatisSaati &saat, std::function<void()> al)
    : saat_(saat), zamanlayici_(saat.zamanlayici()), al_(std::move(al)) {}

KasaOkuyucuGirdisi::~KasaOkuyucuGirdisi() = default;

void KasaOkuyucuGirdisi::degisti(const QString &metin) {
    const qint64 simdi = saat_.ms();
    if (simdi - sonDegisim_ < kHizliTusMs)
        ++hizliSayi_;
    else
        hizliSayi_ = 0;
    sonDegisim_ = simdi;
    metin_ = metin;
    zamanlayici_->iptal();
    // A slow first key sets the count to 0 and three quick ones bring it to 3, so four characters
    // are the least that can arm the timer; each further change cancels it above and may arm it
    // anew.
    if (hizliSayi_ > 2 && metin.size() > 3 && ksBarkodGibi(ksCarpanAyir(metin).second))
        zamanlayici_->kur(std::chrono::milliseconds(kOtomatikIslemeMs), [this] {
            if (al_)
                al_();
        });
}

bool KasaOkuyucuGirdisi::ayarla(const QString &metin) {
    if (metin_ == metin)
        return false;
    metin_ = metin;
    return true;
}

QString KasaOkuyucuGirdisi::alinacak() {
    zamanlayici_->iptal();
    hizliSayi_ = 0;
    return metin_.trimmed();
}

void KasaOkuyucuGirdisi::alindi() {
    sonAlinan_ = saat_.ms();
}

bool KasaOkuyucuGirdisi::bosEnterGecerli() const {
    // An empty Enter counts only once more than kEnterKorumaMs has passed since the last alindi().
    return saat_.ms() - sonAlinan_ > kEnterKorumaMs;
}

void KasaOkuyucuGirdisi::durdur() {
    zamanlayici_->iptal();
}

} // namespace tarvix
