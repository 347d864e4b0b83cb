#include "app/ekranlar/ekran_kurucu.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_siparis_ekrani.h"
#include "app/ekranlar/pazaryeri/pazaryeri_merkezi_ekrani.h"
#include "app/ekranlar/pazaryeri/pzm_kar_panosu.h"
#include "app/ekranlar/pazaryeri/pzm_rota.h"

namespace tarvix {

// Every hub path of the web panel opens the channel's hub screen on its tab, "/eticaret/kar-panosu"
// the profit board over all channels; any other route is left to the resolver.
EkranKurucu pazaryeriEkraniUret(const RotaParcalari &rota) {
    if (rota.yol == u"/eticaret/kar-panosu")
        return {[ay = sorguMetni(rota.sorgu, QStringLiteral("ay"))](Kapsayici &oturum,
                                                                    QWidget *ust) -> QWidget * {
            return new KarPanosuEkrani(oturum, ay, ust);
        }};
    if (EkranKurucu kanal = kanalEkraniUret(rota))
        return kanal;
    std::optional<PzmMerkezGirdisi> girdi = pzmRotaCoz(rota);
    if (!girdi)
        return {};
    return {[g = *girdi](Kapsayici &oturum, QWidget *ust) -> QWidget * {
        return new PazaryeriMerkeziEkrani(oturum, g, ust);
    }};
}

// The hub's client, records, write flow and cached reads are per-session services that make
// themselves on first use.
ModulKaydi pazaryeriKaydi() {
    return {.ad = QStringLiteral("pazaryeri"), .rotaFabrikasi = pazaryeriEkraniUret};
}

} // namespace tarvix
