/*
 * Tells scanner input from typing by the clock and the text's length. degisti judges one change at
 * a time and bastiriyor only reads the state. Both depend on susmaBitisi_, the end of the hold,
 * which a scan sets and each insertion during the hold moves on.
 */
#include "app/ekranlar/kasa/kilit/kasa_pin_suzgeci.h"

#include <limits>

namespace tarvix {

int ksPinTamHane(const QString &metin) {
    const qsizetype virgul = metin.indexOf(QLatin1Char(','));
    const QStringView tam = virgul < 0 ? QStringView(metin) : QStringView(metin).left(virgul);
    int n = 0;
    for (const QChar c : tam)
        n += c >= QLatin1Char('0') && c <= QLatin1Char('9');
    return n;
}

// Half the minimum lets simdi - sonDuzenleme_ fit in qint64 on the first change.
KasaPinSuzgeci::KasaPinSuzgeci(int sinir, int azamiUzunluk, KsAnSaati saat)
    : sinir_(sinir), azami_(azamiUzunluk), saat_(saat ? std::move(saat) : ksGercekSaat()) {
    // Nothing before creation counts as a recent edit or a hold.
    sonDuzenleme_ = std::numeric_limits<qint64>::min() / 2;
    susmaBitisi_ = sonDuzenleme_;
}

bool KasaPinSuzgeci::bastiriyor() const {
    return saat_() < susmaBitisi_;
}

KasaPinSuzgeci::Sonuc KasaPinSuzgeci::degisti(const QString &eski, const QString &yeni) {
    const qint64 simdi = saat_();
    const qint64 aralik = simdi - sonDuzenleme_;
    sonDuzenleme_ = simdi;
    if (yeni.size() <= eski.size()) {
        dizi_ = 0;
        return Sonuc::kabul;
    }
    if (simdi < susmaBitisi_) {
        susmaBitisi_ = simdi + kSusma;
        return Sonuc::bastirildi;
    }
    // After a pause, insertions at 0, 30, 60 and 90 ms make dizi_ 0, 1, 2 and 3, so the fourth is
    // the scan.
    dizi_ = aralik < kAralik ? dizi_ + 1 : 0;
    if (dizi_ < 3 && ksPinTamHane(yeni) <= sinir_ && yeni.size() <= azami_)
        return Sonuc::kabul;
    dizi_ = 0;
    susmaBitisi_ = simdi + kSusma;
    return Sonuc::tarama;
}

} // namespace tarvix
