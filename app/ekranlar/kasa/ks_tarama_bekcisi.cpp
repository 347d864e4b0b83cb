/*
 * Times key presses against a replaceable clock: basildi records them, and the two questions
 * compare the current time with what was recorded.
 */
#include "app/ekranlar/kasa/ks_tarama_bekcisi.h"

#include <QElapsedTimer>

namespace tarvix {

KsAnSaati ksGercekSaat() {
    return [] {
        static QElapsedTimer sayac = [] {
            QElapsedTimer s;
            s.start();
            return s;
        }();
        return sayac.elapsed();
    };
}

// acilis_ is read through saat_, so saat_ must stay declared before it.
KsTaramaBekcisi::KsTaramaBekcisi(KsAnSaati saat)
    : saat_(saat ? std::move(saat) : ksGercekSaat()), acilis_(saat_()) {}

void KsTaramaBekcisi::basildi() {
    const qint64 simdi = saat_();
    if (sonBasis_ >= 0 && simdi - sonBasis_ < kBurstAraligi)
        ++dizi_;
    else
        dizi_ = 1;
    sonBasis_ = simdi;
    // Presses at 0, 20 and 40 ms count 1, 2, 3 and block until 340; one more at 60 moves that to
    // 360.
    if (dizi_ >= 3)
        susmaBitisi_ = simdi + kSusma;
}

bool KsTaramaBekcisi::susturuldu() const {
    return susmaBitisi_ >= 0 && saat_() < susmaBitisi_;
}

bool KsTaramaBekcisi::yeniAcildi() const {
    return saat_() - acilis_ < kSusma;
}

} // namespace tarvix
