#pragma once

#include "app/ekranlar/depo/hareket_sorgusu.h"
#include "app/kit/dpx_liste_ekrani.h"

#include <qcoro/qcorotask.h>

namespace tarvix {

class BarkodIstasyonu;
class DpxDugme;
class IstasyonYeri;
class DpxGirdi;
class HareketFiltreleri;
class HareketTabloKarti;
class HareketlerDenetleyici;
class Kapsayici;

// "/depo/hareketler": the stock movements of every warehouse, 50 a page, with search, filters and
// a pager under the warehouse header, on the kit's list frame over the paged list
// (HareketlerDenetleyici); a user who may write records a movement by hand from here.
class DepoHareketlerEkrani : public DpxListeEkrani {
    Q_OBJECT
public:
    DepoHareketlerEkrani(Kapsayici &oturum, HareketSorgusu sorgu, QWidget *ust = nullptr);
    ~DepoHareketlerEkrani() override;

    HareketlerDenetleyici &denetleyici() const { return *denetleyici_; }
    DpxGirdi *arama() const { return arama_; }
    HareketFiltreleri *filtreler() const { return filtreler_; }
    HareketTabloKarti *tablo() const { return tablo_; }
    // The header's "Stok Hareketi", null without the write right.
    DpxDugme *yeniHareket() const { return yeniHareket_; }
    // The barcode station, null without the write right.
    BarkodIstasyonu *istasyon() const;

protected:
    void showEvent(QShowEvent *olay) override;

private:
    void yenile();
    void basligiKur();
    QCoro::Task<> hareketEkle();

    Kapsayici &oturum_;
    HareketlerDenetleyici *denetleyici_;
    DpxDugme *yeniHareket_ = nullptr;
    bool baslikYazabilir_ = false;
    bool baslikKuruldu_ = false;
    DpxGirdi *arama_;
    HareketFiltreleri *filtreler_;
    HareketTabloKarti *tablo_;
    IstasyonYeri *istasyon_ = nullptr;
};

} // namespace tarvix
