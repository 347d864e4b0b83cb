#pragma once

// The orders tab of the channel screen: the month's turnover and profit, the toolbar with the
// month arrows, the search and the status chips, the table, the pages, and the channel's order
// settings card under it.

#include "app/ekranlar/pazaryeri/kanal/kanal_sekme_yerleri.h"

#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace tarvix {

class DpxBos;
class DpxDugme;
class DpxGirdi;
class DpxKpi;
class DpxSayfalama;
class DpxTablo;
class Kapsayici;
class KanalSiparisDenetleyici;
class SarmaliDuzen;

class KanalSiparisGovdesi : public QWidget {
    Q_OBJECT
public:
    KanalSiparisGovdesi(Kapsayici &oturum, KanalSiparisDenetleyici &d,
                        std::function<void(const QString &)> ac, QWidget *ust = nullptr);
    DpxTablo *tablo() const { return tablo_; }

private:
    void ciz();
    KanalSiparisDenetleyici &d_;
    std::function<void(const QString &)> ac_;
    KanalSekmeIskeleti iskelet_;
    QLabel *eski_;
    DpxKpi *ciro_, *kar_;
    QHBoxLayout *kpiler_;
    bool karEksi_ = false;
    QLabel *ay_;
    DpxGirdi *arama_;
    QWidget *cipler_;
    SarmaliDuzen *ciplerDuzeni_;
    DpxBos *bos_;
    DpxTablo *tablo_;
    DpxSayfalama *sayfalama_;
    QStringList satirNolari_;
};

} // namespace tarvix
