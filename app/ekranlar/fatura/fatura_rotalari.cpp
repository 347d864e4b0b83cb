#include "app/ekranlar/fatura/fatura_rotalari.h"

#include "app/ekranlar/fatura/fat_detay_ekrani.h"
#include "app/ekranlar/fatura/fat_liste_ekrani.h"
#include "app/ekranlar/fatura/fat_liste_sorgusu.h"
#include "app/ekranlar/fatura/fat_onay_kutusu.h"
#include "app/ekranlar/fatura/fat_yonetim_ekrani.h"

namespace tarvix {

EkranKurucu faturaEkraniUret(const RotaParcalari &rota) {
    QString yol = rota.yol;
    while (yol.size() > 1 && yol.endsWith(u'/'))
        yol.chop(1);
    if (yol == u"/faturalar" || yol == u"/faturalar/genel")
        return EkranKurucu{[](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new FatYonetimEkrani(kapsayici, ust);
        }};
    if (yol == u"/faturalar/gelen" || yol == u"/faturalar/giden") {
        const FatListeSorgusu sorgu = FatListeSorgusu::rotadan(yol.mid(11), rota.sorgu);
        return EkranKurucu{[sorgu](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new FatListeEkrani(kapsayici, sorgu, ust);
        }};
    }
    if (yol == u"/faturalar/detay") {
        // A missing or unreadable id gives 0: the screen shows the invalid-invoice card.
        const qint64 id = std::max<qint64>(0, sorguSayisi(rota.sorgu, QStringLiteral("id")));
        return EkranKurucu{[id](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new FatDetayEkrani(kapsayici, id, ust);
        }};
    }
    if (yol == u"/fatura-onaylarim")
        return EkranKurucu{[](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new FatOnayKutusuEkrani(kapsayici, ust);
        }};
    return {};
}

} // namespace tarvix
