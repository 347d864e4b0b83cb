#pragma once

#include "app/ekranlar/satis_emri/se_liste_temeli.h"

#include <qcoro/qcorotask.h>

namespace tarvix {

// "/faturalar/satis-kuyrugu": the prepared sales orders waiting for their invoice ("bekleyen") and
// those invoiced ("kesilen"). A waiting order starts its invoice in the web panel ("Fatura Kes")
// or, where the company does not invoice through the system, takes the number of an invoice made
// elsewhere ("Fatura No Gir"); an invoiced one links to its invoice.
class SatisKuyruguEkrani : public SeListeTemeli {
    Q_OBJECT
public:
    // Any tab key but exactly "kesilen" gives "bekleyen".
    SatisKuyruguEkrani(Kapsayici &kapsayici, QString sekme, QWidget *ust = nullptr);

    // The invoice-number entry of a waiting order (its "Fatura No Gir").
    QCoro::Task<> hariciGir(SatisEmri emir);

    // The web panel page "Fatura Kes" opens for an order.
    static QString faturaKesYolu(const SatisEmri &emir);

protected:
    QCoro::Task<SatisEmriListesi> oku(SatisEmriIstemci &istemci, QString sekme) override;
    QString bosMetni() const override;
    qreal tabloGenisligi() const override { return 760; }
    QList<DpxSutun> sutunlar() const override;
    DpxSatir satir(const SatisEmri &emir) const override;
};

} // namespace tarvix
