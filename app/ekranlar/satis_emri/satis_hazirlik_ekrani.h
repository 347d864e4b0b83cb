#pragma once

#include "app/ekranlar/satis_emri/se_liste_temeli.h"

namespace tarvix {

// "/depo/satis-hazirlik": the sales orders the warehouse prepares, by tab ("acik" Hazırlanacak,
// "hazir" Hazırlanan, "iptal" İptal), under the warehouse header with "Satış Hazırlık" selected.
// An order number opens its preparation detail.
class SatisHazirlikEkrani : public SeListeTemeli {
    Q_OBJECT
public:
    // An unknown tab key gives "acik".
    SatisHazirlikEkrani(Kapsayici &kapsayici, QString sekme, QWidget *ust = nullptr);

protected:
    QCoro::Task<SatisEmriListesi> oku(SatisEmriIstemci &istemci, QString sekme) override;
    QString bosMetni() const override;
    // At least 860: from 920 the order number stands whole beside the fixed columns.
    qreal tabloGenisligi() const override { return 920; }
    QList<DpxSutun> sutunlar() const override;
    DpxSatir satir(const SatisEmri &emir) const override;
};

} // namespace tarvix
