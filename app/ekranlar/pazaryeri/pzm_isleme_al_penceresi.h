#pragma once

// The İşleme Al window: the request sent once under one id through the hub's write flow, the
// per-order outcome, and after a lost answer the status check that reads every order back.
// pzmIslemeAl is the one entry every screen calls: clean, limit, confirm, then this window.

#include "app/ekranlar/pazaryeri/pzm_detay.h"
#include "app/ekranlar/pazaryeri/pzm_yazma_akisi.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class Kapsayici;

class PzmIslemeAlPenceresi : public QWidget {
    Q_OBJECT
public:
    PzmIslemeAlPenceresi(Kapsayici &oturum, QString kanal, QList<QString> nolar, QWidget *ust = nullptr);
    ~PzmIslemeAlPenceresi() override;

    PzmYazmaAkisi<PzmIslemeAlSonucu> &akis() { return *akis_; }
    // Starts the send once (the window does it itself right after it is shown).
    void baslat();
    DpxDugme *kapat() const { return kapat_; }
    DpxDugme *tekrar() const { return tekrar_; }
    DpxDugme *sorgula() const { return sorgula_; }
    QWidget *govde() const { return govde_; }
    // Escape and an outside click close only while nothing is in flight.
    bool kapatilabilir() const { return akis_->kapatilabilir(); }

protected:
    void showEvent(QShowEvent *olay) override;

private:
    void ciz();
    QWidget *sonucGovdesi(const PzmIslemeAlSonucu &s);

    QString kanal_;
    QList<QString> nolar_;
    PzmYazmaAkisi<PzmIslemeAlSonucu> *akis_;
    QWidget *govde_ = nullptr;
    QVBoxLayout *govdeYeri_;
    QScrollArea *kaydirma_;
    DpxDugme *sorgula_ = nullptr;
    DpxDugme *tekrar_, *kapat_;
    bool basladi_ = false;
};

// Clean the numbers, refuse a list over azami, confirm, show the window and wait for it; then the
// hub reloads. The answer of a successful send, or none.
QCoro::Task<std::optional<PzmIslemeAlSonucu>> pzmIslemeAl(QWidget *baglam, Kapsayici &oturum, QString kanal,
                                                          QList<QString> nolar, qint64 azami = 100,
                                                          QString onayBasligi = {});

} // namespace tarvix
