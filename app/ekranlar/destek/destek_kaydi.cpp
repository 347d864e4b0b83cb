#include "app/ekranlar/modul_kaydi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include "app/ekranlar/destek/destek_okunmamis_canli.h"
#include "app/ekranlar/destek/destek_rotasi.h"
#include "app/ekranlar/destek/ekran/destek_merkezi_ekrani.h"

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

// The support centre on its routes: the filter and the selected ticket read from the route.
EkranKurucu destekEkraniUret(const RotaParcalari &rota) {
    std::optional<DestekMerkeziEkrani::Ayar> ayar = destekRotaAyari(rota.metin);
    if (!ayar)
        return {};
    return {[ayar = *ayar](Kapsayici &oturum, QWidget *ust) -> QWidget * {
        return new DestekMerkeziEkrani(oturum, ayar, ust);
    }};
}

} // namespace

ModulKaydi destekKaydi() {
    return {
        .ad = QStringLiteral("destek"), .rotaFabrikasi = destekEkraniUret, .rozetler = {destekKartiRozeti()}};
}

} // namespace tarvix
