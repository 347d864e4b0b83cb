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
    // The kit's narrow-window width: the fixed columns give the order number and the customer
    // the room their cells don't need, so in a 1100 px window the status stays in view.
    qreal tabloGenisligi() const override { return kDpxDarPencereTabloGenisligi; }
    QList<DpxSutun> sutunlar() const override;
    QList<DpxSutun> olculenSutunlar(const QList<qreal> &olculen) const override;
    DpxSatir satir(const SatisEmri &emir) const override;
};

} // namespace tarvix
