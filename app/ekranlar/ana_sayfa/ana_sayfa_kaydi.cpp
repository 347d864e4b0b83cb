/*
 * Supplies the module's registration record, whose factory looks only at the path of a parsed
 * route and returns a maker for the dashboard widget, or an empty maker for every other path.
 */
#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/ana_sayfa/ana_sayfa_ekrani.h"
#include "app/tarvix_shared/core/utils/rota_parcalari.h"

namespace tarvix {

namespace {

// The dashboard answers "/dashboard" whatever query follows.
EkranKurucu anaSayfaEkraniUret(const RotaParcalari &rota) {
    if (rota.yol != u"/dashboard")
        return {};
    return {[](Kapsayici &oturum, QWidget *ust) -> QWidget * {
        return new AnaSayfaEkrani(oturum, ust);
    }};
}

} // namespace

ModulKaydi ana_sayfaKaydi() {
    return {.ad = QStringLiteral("ana_sayfa"), .rotaFabrikasi = anaSayfaEkraniUret};
}

} // namespace tarvix
