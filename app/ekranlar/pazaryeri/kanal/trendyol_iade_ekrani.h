#pragma once

// The body of the hub's Trendyol "iadeler" tab: the five count tiles, search and filter chips,
// the sync, one card per return claim with its items, and for a package Trendyol rejected the
// band with its deadline, the send-back tracking number to copy, the label window and the mark
// as sent back (one action at a time across the tab).

#include "app/ekranlar/pazaryeri/kanal/kanal_sekme_yerleri.h"
#include "app/ekranlar/pazaryeri/pzm_sonraki_cizim.h"

#include <QDate>
#include <QWidget>

#include <functional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class DpxBos;
class DpxDugme;
class Kapsayici;
class SarmaliDuzen;
class TrendyolIadeDenetleyici;
struct TyIade;

class TrendyolIadelerSekmesi : public QWidget {
    Q_OBJECT
public:
    // bugun: the day the deadlines count from, unset this computer's.
    explicit TrendyolIadelerSekmesi(Kapsayici &oturum, QWidget *ust = nullptr,
                                    std::function<QDate()> bugun = {});
    ~TrendyolIadelerSekmesi() override;

    TrendyolIadeDenetleyici &denetleyici() { return *d_; }
    // The band's actions, each under the tab's lock: the mark (asked first) or unmark, and the
    // label window (the list read again when it printed).
    void gonderildi(const TyIade &iade, bool isaretle);
    void etiket(const TyIade &iade);

private:
    void cizBekle();
    void ciz();
    QWidget *kart(const TyIade &iade, bool yazabilir, bool mesgul);
    QWidget *redBant(const TyIade &iade, bool yazabilir, bool mesgul);

    Kapsayici &oturum_;
    TrendyolIadeDenetleyici *d_;
    PzmSonrakiCizim sonrakiCizim_;
    KanalSekmeIskeleti iskelet_;
    QWidget *kutular_, *cipler_, *liste_;
    QLabel *not_;
    DpxBos *bos_;
    SarmaliDuzen *kutuDuzeni_, *cipDuzeni_;
    QVBoxLayout *listeDuzeni_;
    DpxDugme *senkron_;
};

// The hub's tab body: the tab in a vertical scroll view.
QWidget *trendyolIadelerGovdesi(Kapsayici &oturum);

} // namespace tarvix
