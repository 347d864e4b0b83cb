#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/geri_bildirim/gb_ekrani.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

// The feedback screen on "/geri-bildirim" and "/geri-bildirim/<id>": the filter and the selected
// record read from the route.
EkranKurucu geriBildirimEkraniUret(const RotaParcalari &rota) {
    std::optional<GbRotaAyari> ayar = gbRotaAyari(rota.metin);
    if (!ayar)
        return {};
    return {[ayar = *ayar](Kapsayici &oturum, QWidget *ust) -> QWidget * {
        return new GeriBildirimEkrani(oturum, ayar, ust);
    }};
}

} // namespace

ModulKaydi geri_bildirimKaydi() {
    return {.ad = QStringLiteral("geri_bildirim"), .rotaFabrikasi = geriBildirimEkraniUret};
}

} // namespace tarvix
