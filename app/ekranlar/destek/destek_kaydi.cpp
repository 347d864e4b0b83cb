#include "app/ekranlar/modul_kaydi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include "app/ekranlar/destek/destek_okunmamis_canli.h"
#include "app/ekranlar/destek/destek_rotasi.h"
#include "app/ekranlar/hazirlanan_ekran.h"
#include "app/ekranlar/rota_satirlari.h"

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

// The support centre's screens are not written yet: its paths give the stand-in with the route's
// parameters.
EkranKurucu destekYerTutucusu(const RotaParcalari &rota) {
    const QString &yol = rota.yol;
    const bool bizim = yol == u"/destek" || yol == u"/destek/yeni" || yol == u"/destek/detay" ||
                       (yol.startsWith(QLatin1String("/destek/")) && rota_satirlari::numara(yol.mid(8)));
    return bizim ? hazirlanan(rota, QStringLiteral("destekEkraniUret"), QStringLiteral("Destek Merkezi"),
                              sorguArgumanlari(rota))
                 : EkranKurucu{};
}

} // namespace

ModulKaydi destekKaydi() {
    return {.ad = QStringLiteral("destek"),
            .rotaFabrikasi = destekYerTutucusu,
            .rozetler = {destekKartiRozeti()}};
}

} // namespace tarvix
