#include "app/ekranlar/ayarlar/veri/ay_saglayicilar.h"

#include "app/ekranlar/ayarlar/veri/ayarlar_istemci.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

YenidenDenemeKurali kuralVeya(YenidenDenemeKurali kural) {
    return kural ? std::move(kural) : YenidenDenemeKurali(&ModulAktarim::okumaTekrari);
}

template <typename Aile> void tazelemeyeBagla(Kapsayici &oturum, Aile *aile) {
    QObject::connect(&ayarlarTazelemeProvider(oturum), &TazelemeSayaci::degisti, aile,
                     [aile] { aile->yenile(); });
}

} // namespace

AyFirmaSaglayici::AyFirmaSaglayici(Kapsayici &oturum, YenidenDenemeKurali kural)
    : SaglayiciAilesi([i = &ayarlarIstemciProvider(oturum)](int) { return i->firma(); },
                      kuralVeya(std::move(kural))) {
    tazelemeyeBagla(oturum, this);
}

AyGruplarSaglayici::AyGruplarSaglayici(Kapsayici &oturum, YenidenDenemeKurali kural)
    : SaglayiciAilesi([i = &ayarlarIstemciProvider(oturum)](int) { return i->gruplar(); },
                      kuralVeya(std::move(kural))) {
    tazelemeyeBagla(oturum, this);
}

AyKullanicilarSaglayici::AyKullanicilarSaglayici(Kapsayici &oturum, YenidenDenemeKurali kural)
    : SaglayiciAilesi([i = &ayarlarIstemciProvider(oturum)](int) { return i->kullanicilar(); },
                      kuralVeya(std::move(kural))) {
    tazelemeyeBagla(oturum, this);
}

AySeceneklerSaglayici::AySeceneklerSaglayici(Kapsayici &oturum, YenidenDenemeKurali kural)
    : SaglayiciAilesi([i = &ayarlarIstemciProvider(oturum)](int) { return i->secenekler(); },
                      kuralVeya(std::move(kural))) {
    tazelemeyeBagla(oturum, this);
}

AyCihazlarSaglayici::AyCihazlarSaglayici(Kapsayici &oturum, YenidenDenemeKurali kural)
    : SaglayiciAilesi([i = &ayarlarIstemciProvider(oturum)](int) { return i->cihazlar(); },
                      kuralVeya(std::move(kural))) {
    tazelemeyeBagla(oturum, this);
}

AyarlarTazeleme &ayarlarTazelemeProvider(Kapsayici &oturum) {
    return oturum.al<AyarlarTazeleme>();
}

AyFirmaSaglayici &ayFirmaProvider(Kapsayici &oturum) {
    return oturum.al<AyFirmaSaglayici>();
}

AyGruplarSaglayici &ayGruplarProvider(Kapsayici &oturum) {
    return oturum.al<AyGruplarSaglayici>();
}

AyKullanicilarSaglayici &ayKullanicilarProvider(Kapsayici &oturum) {
    return oturum.al<AyKullanicilarSaglayici>();
}

} // namespace tarvix

namespace tarvix {

AySeceneklerSaglayici &aySeceneklerProvider(Kapsayici &oturum) {
    return oturum.al<AySeceneklerSaglayici>();
}

AyCihazlarSaglayici &ayCihazlarProvider(Kapsayici &oturum) {
    return oturum.al<AyCihazlarSaglayici>();
}

} // namespace tarvix
