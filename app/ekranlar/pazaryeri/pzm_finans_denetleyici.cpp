#include "app/ekranlar/pazaryeri/pzm_finans_denetleyici.h"

#include "app/ekranlar/pazaryeri/pzm_kartlar.h"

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
    disconnect(bag_);
    izleme_ = pzmFinansTamProvider(oturum_).izle(PzmAyAnahtari{kanal_.kod, secilen_});
    bag_ = connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { durumDegisti(); });
    durumDegisti();
}

void PzmFinansDenetleyici::durumDegisti() {
    const std::exception_ptr h = hata();
    if (h && pzmKapiReddi(h))
        son_.reset();
    else if (izleme_.durum().deger)
        son_ = *izleme_.durum().deger;
    Q_EMIT degisti();
}

std::exception_ptr PzmFinansDenetleyici::hata() const {
    if (!izleme_.gecerli() || izleme_.durum().yukleniyor)
        return {};
    return izleme_.durum().hata;
}

bool PzmFinansDenetleyici::yukleniyor() const {
    return izleme_.gecerli() && izleme_.durum().yukleniyor;
}

QString PzmFinansDenetleyici::acilacakGunuAl() {
    return std::exchange(acilacakGun_, QString());
}

void PzmFinansDenetleyici::aySec(const QString &ay) {
    if (ay == secilen_)
        return;
    secilen_ = ay;
    izle();
}

void PzmFinansDenetleyici::tekrarDene() {
    pzmFinansTamProvider(oturum_).yenile(PzmAyAnahtari{kanal_.kod, secilen_});
}

QString PzmFinansDenetleyici::eskiBaslik() const {
    return son_ ? pzmFinansEskiBaslik(son_->ay, secilen_) : QString();
}

QString PzmFinansDenetleyici::eskiDetay() const {
    return son_ ? pzmFinansEskiDetay(son_->ay) : QString();
}

} // namespace tarvix
