/*
 * Ties the chosen month to its cached read: each new choice binds veri_ to another key, and its
 * notices go out as degisti().
 */
#include "app/ekranlar/pazaryeri/pzm_finans_denetleyici.h"

namespace tarvix {

PzmFinansDenetleyici::PzmFinansDenetleyici(Kapsayici &oturum, PzmKanal kanal, const QString &baslangic,
                                           QObject *ust)
    : QObject(ust), oturum_(oturum), kanal_(std::move(kanal)) {
    if (const QString ay = pzmFinansRotaAyi(baslangic); !ay.isEmpty()) {
        secilen_ = ay;
        acilacakGun_ = baslangic;
    }
    izle();
}

void PzmFinansDenetleyici::izle() {
    veri_.izle(this, pzmFinansTamProvider(oturum_), PzmAyAnahtari{kanal_.kod, secilen_},
               [this] { Q_EMIT degisti(); });
}

QString PzmFinansDenetleyici::acilacakGunuAl() {
    // The exchange empties the member, so a redraw that asks again does not reopen the day.
    return std::exchange(acilacakGun_, QString());
}

void PzmFinansDenetleyici::aySec(const QString &ay) {
    if (ay == secilen_)
        return;
    // Set before izle(), which builds the key from it.
    secilen_ = ay;
    izle();
}

void PzmFinansDenetleyici::tekrarDene() {
    pzmFinansTamProvider(oturum_).yenile(PzmAyAnahtari{kanal_.kod, secilen_});
}

// Empty until a first answer has arrived.
QString PzmFinansDenetleyici::eskiBaslik() const {
    return son() ? pzmFinansEskiBaslik(son()->ay, secilen_) : QString();
}

QString PzmFinansDenetleyici::eskiDetay() const {
    return son() ? pzmFinansEskiDetay(son()->ay) : QString();
}

} // namespace tarvix
