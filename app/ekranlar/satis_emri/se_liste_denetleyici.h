#pragma once

#include "app/ekranlar/ortak/sayfali_liste.h"
#include "app/ekranlar/satis_emri/se_veri.h"

namespace tarvix {

// The sales-order lists without a window: the paged list whose query is the chosen tab and whose
// page is the tab's orders (one page, counted by status for the chips), read through a family of
// its own.
class SeListeDenetleyici : public SayfaliListe<QString, SatisEmriListesi> {
    Q_OBJECT
public:
    SeListeDenetleyici(Aile::Yukleyici oku, QString sekme, QObject *ust = nullptr);

protected:
    qsizetype satirSayisi(const SatisEmriListesi &l) const override { return l.emirler.size(); }
    QList<qint64> kimlikler(const SatisEmriListesi &l) const override;
};

} // namespace tarvix
