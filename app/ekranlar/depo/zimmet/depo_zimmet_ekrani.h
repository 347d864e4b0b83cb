#pragma once

#include "app/ekranlar/depo/depo_ekrani.h"
#include "app/ekranlar/depo/zimmet_sorgusu.h"

#include <QWidget>

class QProgressBar;

namespace tarvix {

class DepoYigin;
class DpxDugme;
class DpxGirdi;
class Kapsayici;
class ZimmetDenetleyici;
class ZimmetGovdesi;

// "/depo/zimmet": the products handed out from the warehouses to people — who holds what, what is
// overdue, what came back — with handing out, single returns, a holder's whole return and returns
// by barcode. A thin view over ZimmetDenetleyici.
class DepoZimmetEkrani : public DepoEkrani {
    Q_OBJECT
public:
    DepoZimmetEkrani(Kapsayici &oturum, ZimmetSorgusu sorgu, QWidget *ust = nullptr);
    ~DepoZimmetEkrani() override;

    ZimmetDenetleyici &denetleyici() const { return *denetleyici_; }
    ZimmetGovdesi *govde() const { return govde_; }
    DpxGirdi *aramaAlani() const { return arama_; }
    // The header's actions, null when not offered.
    DpxDugme *tumKisilerDugmesi() const { return tumKisiler_; }
    DpxDugme *yeniZimmetDugmesi() const { return yeni_; }
    DpxDugme *iadeAlDugmesi() const { return iade_; }
    // 0 loading, 1 failed, 2 the body.
    int gorunum() const;

private:
    void yenile();
    void basligiKur();

    ZimmetDenetleyici *denetleyici_;
    QWidget *baslik_ = nullptr;
    QString baslikAnahtari_;
    DpxDugme *tumKisiler_ = nullptr;
    DpxDugme *yeni_ = nullptr;
    DpxDugme *iade_ = nullptr;
    DepoYigin *durumlar_;
    QWidget *hataYeri_;
    QString hataMetni_;
    DpxGirdi *arama_;
    ZimmetGovdesi *govde_;
    int cizilenSurum_ = -1;
};

} // namespace tarvix
