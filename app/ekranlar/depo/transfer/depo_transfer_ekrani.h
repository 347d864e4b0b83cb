#pragma once

#include "app/ekranlar/depo/depo_ekrani.h"
#include <QWidget>

class QProgressBar;
class QScrollArea;

namespace tarvix {

class BarkodIstasyonu;
class DepoBelirsizBandi;
class DepoYigin;
class DpxDugme;
class IstasyonYeri;
class Kapsayici;
class TransferDenetleyici;
class TransferDetayPaneli;
class TransferListePaneli;

// "/depo/transfer": shipments of stock from one warehouse to another, the list with its counters
// or one transfer's detail, and beside either the barcode station, whose scans become lines of
// the shown transfer. Stock moves only on completion, on the server. A thin view over
// TransferDenetleyici.
class DepoTransferEkrani : public DepoEkrani {
    Q_OBJECT
public:
    DepoTransferEkrani(Kapsayici &oturum, qint64 id, QString durum, QWidget *ust = nullptr);
    ~DepoTransferEkrani() override;

    TransferDenetleyici &denetleyici() const { return *denetleyici_; }
    TransferListePaneli *listePaneli() const { return liste_; }
    TransferDetayPaneli *detayPaneli() const { return detay_; }
    BarkodIstasyonu *istasyon() const;
    DepoBelirsizBandi *belirsizBandi() const { return bant_; }
    // The header's action, null when none is offered.
    DpxDugme *baslikEylemi() const { return eylem_; }

private:
    void yenile();
    void basligiKur();
    void detayKur();

    TransferDenetleyici *denetleyici_;
    QWidget *baslik_ = nullptr;
    QString baslikAnahtari_;
    DpxDugme *eylem_ = nullptr;
    QScrollArea *kaydirma_;
    DepoYigin *govde_;
    TransferListePaneli *liste_;
    QWidget *detayYeri_;
    TransferDetayPaneli *detay_ = nullptr;
    DepoBelirsizBandi *bant_ = nullptr;
    qint64 detayId_ = 0;
    IstasyonYeri *istasyon_;
};

} // namespace tarvix
