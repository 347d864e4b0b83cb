#pragma once

// "/raporlar/pazaryeri-giderleri": what the marketplaces charged in a period (incoming invoices,
// net expense, turnover, the breakdown by category, advertising with its effective source), the
// match suggestions and the advertising spends entered or pasted, with the four writes on the
// uncertain-write flow (PazarGiderDenetleyici). While a write runs its buttons are disabled and
// show their busy labels; a write whose outcome is open stays in a band offering only "stored"
// or the same write again.

#include "app/ekranlar/muhasebe/raporlar/pazar_gider_denetleyici.h"
#include "app/ekranlar/muhasebe/raporlar/pazar_gider_pencereleri.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

class QLabel;
class QProgressBar;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class Kapsayici;

class PazarGiderEkrani : public QWidget {
    Q_OBJECT
public:
    PazarGiderEkrani(Kapsayici &oturum, QString bas, QString bit, QWidget *ust = nullptr);
    ~PazarGiderEkrani() override;

    PazarGiderDenetleyici &denetleyici() { return *denetleyici_; }
    QString donemEtiketi() const;

    QCoro::Task<> eslestir(PgOneri oneri);
    // Asks first.
    QCoro::Task<> harcamaSil(PgHarcama harcama);
    QCoro::Task<> harcamaEkle();
    QCoro::Task<> topluAktar();
    QCoro::Task<> donemSec();

    // The confirmation and the error window (dpxOnay and dpxHata); tests answer them.
    std::function<QCoro::Task<bool>(QString baslik, QString metin)> onayla;
    std::function<QCoro::Task<>(QString baslik, QString metin)> hataGoster;

protected:
    void showEvent(QShowEvent *olay) override;

private:
    void ciz();
    void basligiKur();
    QWidget *icerik(const PgGiderVerisi &v);
    QCoro::Task<> hataBildir(QString baslik, QString metin);
    QCoro::Task<> sonucBildir(PazarGiderDenetleyici::Sonuc s, QString baslik);
    // A dialog's send: the controller's write of its body, then its outcome told under
    // hataBasligi (a refusal the dialog shows itself, beside the fields).
    using Yazma = QCoro::Task<PazarGiderDenetleyici::Sonuc> (PazarGiderDenetleyici::*)(Json);
    PgGonder gonderici(Yazma yaz, QString hataBasligi);

    Kapsayici &oturum_;
    PazarGiderDenetleyici *denetleyici_;
    QVBoxLayout *sayfa_;
    QWidget *baslikYeri_;
    QProgressBar *cubuk_;
    QLabel *hataYazisi_;
    QWidget *bant_;
    QWidget *govde_;
    QString cizilenBaslik_;
    bool yuklendi_ = false;
};

} // namespace tarvix
