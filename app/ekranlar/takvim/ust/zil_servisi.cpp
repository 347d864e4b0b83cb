#include "app/ekranlar/takvim/ust/zil_servisi.h"

#include "app/ekranlar/takvim/hatirlatma_servisi.h"
#include "app/ekranlar/takvim/tk_yetki.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

#include <QTimer>

namespace tarvix {

void ZilServisi::varAyarla(bool var) {
    if (var == var_)
        return;
    var_ = var;
    Q_EMIT varDegisti();
}

// The session's reminder service is remade on the same changes of the user and the calendar right
// that are watched here; it is looked at again after those changes have gone round.
std::unique_ptr<ZilServisi> ZilServisi::olustur(Kapsayici &oturum) {
    auto servis = std::make_unique<ZilServisi>();
    ZilServisi *ham = servis.get();
    Kapsayici *k = &oturum;
    ham->hemenYokla = [k] {
        if (HatirlatmaServisi *s = hatirlatmaServisiProvider(*k))
            s->hemenYokla();
    };
    ham->etkinligiAc = [k](qint64 etkinlikId, const QString &gun) {
        if (HatirlatmaServisi *s = hatirlatmaServisiProvider(*k))
            s->etkinligiAc(etkinlikId, gun);
    };
    const auto guncelle = [ham, k] {
        ham->varAyarla(hatirlatmaServisiProvider(*k) != nullptr);
    };
    const auto sonra = [ham, guncelle] {
        QTimer::singleShot(0, ham, guncelle);
    };
    QObject::connect(&oturum.al<AuthNotifier>(), &AuthNotifier::degisti, ham, sonra);
    QObject::connect(&takvimYetkiProvider(oturum), &TkYetkiNotifier::degisti, ham, sonra);
    QObject::connect(&zilAcIstegiProvider(oturum), &ZilAcIstegi::degisti, ham, &ZilServisi::acIstegi);
    guncelle();
    sonra();
    return servis;
}

} // namespace tarvix
