/*
 * Maps a parsed route to a function that builds the screen later; no widget is made here. The id
 * or "sekme" is read at once and captured by value, so the function does not depend on rota when
 * it runs.
 */
#include "app/ekranlar/satis_emri/satis_emri_rotalari.h"

#include "app/ekranlar/satis_emri/satis_hazirlik_detay_ekrani.h"
#include "app/ekranlar/satis_emri/satis_hazirlik_ekrani.h"
#include "app/ekranlar/satis_emri/satis_kuyrugu_ekrani.h"

namespace tarvix {

EkranKurucu satisEmriEkraniUret(const RotaParcalari &rota) {
    if (rota.yol == u"/depo/satis-hazirlik") {
        const qint64 id = sorguSayisi(rota.sorgu, QStringLiteral("id"));
        // Tested before "sekme" is read: id=7 with a tab opens order 7 and ignores the tab.
        if (id > 0)
            return {[id](Kapsayici &k, QWidget *ust) -> QWidget * {
                return new SatisHazirlikDetayEkrani(k, id, ust);
            }};
        const QString sekme = sorguMetni(rota.sorgu, QStringLiteral("sekme"));
        return {[sekme](Kapsayici &k, QWidget *ust) -> QWidget * {
            return new SatisHazirlikEkrani(k, sekme, ust);
        }};
    }
    if (rota.yol == u"/faturalar/satis-kuyrugu") {
        const QString sekme = sorguMetni(rota.sorgu, QStringLiteral("sekme"));
        return {[sekme](Kapsayici &k, QWidget *ust) -> QWidget * {
            return new SatisKuyruguEkrani(k, sekme, ust);
        }};
    }
    return {};
}

} // namespace tarvix
