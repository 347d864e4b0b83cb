#pragma once

#include "app/ekranlar/depo/depo_ekrani.h"
#include "app/ekranlar/depo/sayim_sorgusu.h"

#include <QWidget>

class QProgressBar;

namespace tarvix {

class DepoBelirsizBandi;
class DepoYigin;
class DpxDugme;
class DpxGirdi;
class Kapsayici;
class SayimDenetleyici;
class SayimGovdesi;

// "/depo/sayim": one stock count at a time with the open or the completed counts beside it. Staff
// start a count for a warehouse, scan products (each scan adds one), correct counted quantities,
// and complete the count (the differences become correction movements) or cancel it. A thin view
// over SayimDenetleyici.
class DepoSayimEkrani : public DepoEkrani {
    Q_OBJECT
public:
    DepoSayimEkrani(Kapsayici &oturum, SayimSorgusu sorgu, QWidget *ust = nullptr);
    ~DepoSayimEkrani() override;

    SayimDenetleyici &denetleyici() const { return *denetleyici_; }
    SayimGovdesi *govde() const { return govde_; }
    DepoBelirsizBandi *belirsizBandi() const { return bant_; }
    DpxGirdi *okutmaAlani() const { return okutma_; }
    // The header's actions, null when not offered.
    DpxDugme *yeniSayimDugmesi() const { return yeni_; }
    DpxDugme *tamamlaDugmesi() const { return tamamla_; }
    DpxDugme *iptalDugmesi() const { return iptal_; }
    // 0 loading, 1 failed, 2 the body.
    int gorunum() const;
    QString hataMetni() const;

private:
    void yenile();
    void basligiKur();

    SayimDenetleyici *denetleyici_;
    DepoBelirsizBandi *bant_ = nullptr;
    QWidget *baslik_ = nullptr;
    QString baslikAnahtari_;
    DpxDugme *yeni_ = nullptr;
    DpxDugme *tamamla_ = nullptr;
    DpxDugme *iptal_ = nullptr;
    DepoYigin *durumlar_;
    QWidget *hataYeri_;
    QString hataMetni_;
    DpxGirdi *okutma_;
    SayimGovdesi *govde_;
};

} // namespace tarvix
