#include "app/ekranlar/takvim_ust/zil_servisi.h"

#include "app/ekranlar/takvim/tk_yetki.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

void ZilServisi::varAyarla(bool var) {
    if (var == var_)
        return;
    var_ = var;
    Q_EMIT varDegisti();
}

// The reminder service runs exactly for the users who may see the calendar; until it is wired
// in here, the bell follows that right and opens events through the calendar route.
std::unique_ptr<ZilServisi> ZilServisi::olustur(Kapsayici &oturum) {
    auto servis = std::make_unique<ZilServisi>();
    TkYetkiNotifier &yetki = takvimYetkiProvider(oturum);
    ZilServisi *ham = servis.get();
    const auto guncelle = [ham, &yetki] { ham->varAyarla(yetki.deger().view); };
    QObject::connect(&yetki, &TkYetkiNotifier::degisti, ham, guncelle);
    guncelle();
    return servis;
}

} // namespace tarvix
