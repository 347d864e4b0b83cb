#pragma once

// The hub's "finans" tab of one channel: month choice, money tiles, status cards, the daily
// chart, the table of days, the day drawer, CSV and the web panel; every figure the server's.

#include "app/ekranlar/pazaryeri/pzm_finans_denetleyici.h"
#include "app/ekranlar/pazaryeri/pzm_sonraki_cizim.h"

#include <QWidget>

#include <functional>

#include <qcoro/qcorotask.h>

class QScrollArea;

namespace tarvix {

class Kapsayici;

class PzmFinansSekmesi : public QWidget {
    Q_OBJECT
public:
    // siparisAc: opens an order number in the hub's orders tab.
    PzmFinansSekmesi(Kapsayici &oturum, PzmKanal kanal, QString tarih,
                     std::function<void(const QString &)> siparisAc, QWidget *ust = nullptr);

    PzmFinansDenetleyici &denetleyici() const { return *d_; }
    // Opens the day's drawer; an order chosen there goes to the orders tab.
    void _gunAc(const QString &tarih);
    bool cekmeceAcik() const { return cekmeceAcik_; }

protected:
    void showEvent(QShowEvent *olay) override;

private:
    static QCoro::Task<> gunAcGorevi(QPointer<PzmFinansSekmesi> ben, QString tarih);
    void planla();
    void ciz();
    QWidget *_toplamlar(const PzmFinansAyi &ay, QWidget *ust) const;
    QWidget *_durumKartlari(const PzmFinansTam &t, QWidget *ust) const;
    QWidget *gunlerKarti(const PzmFinansAyi &ay, QWidget *ust);
    void _csv(const PzmFinansAyi &ay);

    Kapsayici &oturum_;
    PzmFinansDenetleyici *d_;
    std::function<void(const QString &)> siparisAc_;
    QScrollArea *kaydirma_;
    QWidget *kart_ = nullptr;
    PzmSonrakiCizim sonrakiCizim_;
    bool gosterildi_ = false;
    bool cekmeceAcik_ = false;
};

// The comparison with the previous month.
class PzmOncekiAyKarti : public QWidget {
    Q_OBJECT
public:
    PzmOncekiAyKarti(double buAy, double oncekiAy, const QString &etiket, QWidget *ust = nullptr);
};

} // namespace tarvix
