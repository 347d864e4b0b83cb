#pragma once

// The hub's "urun_satis_detay" tab: sales per product of a month with the summary and risk
// tiles, search and order-number filters, the product table and its CSV.

#include "app/ekranlar/pazaryeri/pzm_urun_satis.h"
#include "app/ekranlar/pazaryeri/pzm_sonraki_cizim.h"

#include <QWidget>

class QScrollArea;

namespace tarvix {

class DpxGirdi;
class Kapsayici;

class PzmUrunSatisSekmesi : public QWidget {
    Q_OBJECT
public:
    PzmUrunSatisSekmesi(Kapsayici &oturum, PzmKanal kanal, QWidget *ust = nullptr);

    PzmUrunSatisDenetleyici &denetleyici() const { return *d_; }

private:
    void planla();
    void ciz();
    QWidget *govde(const PzmUrunSatis &s, QWidget *ust);
    void _csv();

    PzmUrunSatisDenetleyici *d_;
    DpxGirdi *arama_;
    DpxGirdi *no_;
    QWidget *arac_;
    QScrollArea *kaydirma_;
    PzmSonrakiCizim sonrakiCizim_;
};

} // namespace tarvix
