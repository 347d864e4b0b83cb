/*
 * Supplies the tab list of the warehouse header and hands it, with the title, the icon, the
 * subtitle and the screen's own actions, to the base header in one settings value. The class adds
 * no state: what differs from screen to screen is the selected tab's key and the actions.
 */
#include "app/ekranlar/depo/ortak/depo_baslik.h"

#include "app/ekranlar/ortak/modul_basligi_ayari.h"

namespace tarvix {

QList<DpxSekme> DepoBaslik::sekmeler() {
    QList<DpxSekme> liste{
        modulSekmesi("panel", "Panel", "/depo", 0xf625),
        modulSekmesi("urunler", "Ürünler", "/depo/urunler", 0xf466),
        modulSekmesi("hareketler", "Hareketler", "/depo/hareketler", 0xf362),
        modulSekmesi("transfer", "Transfer", "/depo/transfer", 0xf4df),
        modulSekmesi("zimmet", "Zimmet", "/depo/zimmet", 0xf2c2),
        modulSekmesi("sayim", "Sayım", "/depo/sayim", 0xf46d),
        modulSekmesi("satis", "Satış Hazırlık", "/depo/satis-hazirlik", 0xf49e),
        modulSekmesi("doviz", "Döviz", "/depo/doviz", 0xf155),
        modulSekmesi("fiyat", "Fiyat Anlaşmaları", "/depo/fiyat-anlasmalari", 0xf02c),
        modulSekmesi("projeler", "Projeler", "", 0xf0ae),
    };
    // The badge goes to the last entry by position, so a tab added after "projeler" would take it
    // over.
    liste.last().rozet = QStringLiteral("yakında");
    return liste;
}

DepoBaslik::DepoBaslik(Kapsayici &kapsayici, const QString &seciliSekme, QList<QWidget *> eylemler,
                       QWidget *ust)
    : DpxModulBaslik(modulBaslikAyari(kapsayici, Ikon{0xf494}, QStringLiteral("Depo Yönetimi"),
                                      QStringLiteral("Depo bazlı stok, hareket ve izlenebilirlik"),
                                      sekmeler(), seciliSekme, std::move(eylemler),
                                      ModulSekmeSecimi::yalnizBaskasi),
                     ust) {}

} // namespace tarvix
