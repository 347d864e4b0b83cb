#include "app/ekranlar/modul_kaydi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include "app/ekranlar/destek/destek_okunmamis_canli.h"
#include "app/ekranlar/destek/destek_rotasi.h"
#include "app/ekranlar/yer_tutucu_fabrikalar.h"

namespace tarvix {

namespace {

// The sidebar's support card: the live count of unread replies, selected on support routes.
ModulRozeti destekKartiRozeti() {
    return {.yer = QStringLiteral("destekKarti"),
            .deger = [](Kapsayici &oturum) { return oturum.al<DestekOkunmamisCanli>().deger(); },
            .izle =
                [](Kapsayici &oturum, QObject *baglam, std::function<void()> degisti) {
                    QObject::connect(&oturum.al<DestekOkunmamisCanli>(), &DestekOkunmamisCanli::degisti,
                                     baglam, [degisti = std::move(degisti)] { degisti(); });
                },
            .rotaBizim = destekRotasi};
}

} // namespace

ModulKaydi destekKaydi() {
    return {.ad = QStringLiteral("destek"),
            .rotaFabrikasi = destekYerTutucusu,
            .rozetler = {destekKartiRozeti()}};
}

} // namespace tarvix
