#include "app/ekranlar/depo/ortak/depo_baslik.h"

#include "app/ekranlar/ortak/modul_sekmesi.h"

namespace tarvix {

QList<DpxSekme> DepoBaslik::sekmeler() {
    const auto sekme = [](const char *anahtar, const char *etiket, const char *hedef, char32_t simge) {
        DpxSekme s;
        s.anahtar = QString::fromLatin1(anahtar);
        s.etiket = QString::fromUtf8(etiket);
        s.hedef = QString::fromLatin1(hedef);
        s.simge = Ikon{simge};
        return s;
    };
    QList<DpxSekme> liste{
        sekme("panel", "Panel", "/depo", 0xf625),
        sekme("urunler", "Ürünler", "/depo/urunler", 0xf466),
        sekme("hareketler", "Hareketler", "/depo/hareketler", 0xf362),
        sekme("transfer", "Transfer", "/depo/transfer", 0xf4df),
        sekme("zimmet", "Zimmet", "/depo/zimmet", 0xf2c2),
        sekme("sayim", "Sayım", "/depo/sayim", 0xf46d),
        sekme("satis", "Satış Hazırlık", "/depo/satis-hazirlik", 0xf49e),
        sekme("doviz", "Döviz", "/depo/doviz", 0xf155),
        sekme("fiyat", "Fiyat Anlaşmaları", "/depo/fiyat-anlasmalari", 0xf02c),
        sekme("projeler", "Projeler", "", 0xf0ae),
    };
    liste.last().rozet = QStringLiteral("yakında");
    return liste;
}

DepoBaslik::DepoBaslik(Kapsayici &kapsayici, const QString &seciliSekme, QList<QWidget *> eylemler,
                       QWidget *ust)
    : DpxModulBaslik(
          [&] {
              Ayar ayar;
              ayar.simge = Ikon{0xf494};
              ayar.baslik = QStringLiteral("Depo Yönetimi");
              ayar.altBaslik = QStringLiteral("Depo bazlı stok, hareket ve izlenebilirlik");
              ayar.eylemler = std::move(eylemler);
              ayar.sekmeler = sekmeler();
              ayar.seciliAnahtar = seciliSekme;
              ayar.sekmeSecildi = [git = modulSekmesineGit(kapsayici), seciliSekme](const DpxSekme &s) {
                  // A coming-soon tab has nowhere to go, and the selected one does not reload.
                  if (!s.hedef.isEmpty() && s.anahtar != seciliSekme)
                      git(s);
              };
              return ayar;
          }(),
          ust) {}

} // namespace tarvix
