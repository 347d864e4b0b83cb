#pragma once

#include "app/yazdirma/oto/baski_kayitlari.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QProgressBar;
class QTimer;
class QVBoxLayout;

namespace tarvix {

class Kapsayici;
class OtoEtiketDenetleyici;

// The automatic label printing screen ("/kargo-etiket"): the service's strips (the backlog that
// waits, the printer's error), this computer's card, the orders waiting and the last automatic
// prints, over OtoEtiketDenetleyici. Actions run under a busy key each; a failure shows a box
// titled by the action. It redraws every 15 s while shown, so the ages stay true.
class OtomatikEtiketEkrani : public QWidget {
    Q_OBJECT
public:
    explicit OtomatikEtiketEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~OtomatikEtiketEkrani() override;

    OtoEtiketDenetleyici *denetleyici() const { return d_; }

    // The actions behind the buttons (tests start them as a click would).
    QCoro::Task<> birikmisYazdir(qint64 adet);
    QCoro::Task<> birikmisAtla(QList<BekleyenSiparis> siparisler);
    QCoro::Task<> tekrarDene(BaskiGecmisSatiri satir);
    QCoro::Task<> yaziciYap();
    QCoro::Task<> taniminiKaldir();
    QCoro::Task<> testYazdir();
    void otoBaslatDegistir(bool acik);
    void yaziciSec(const QString &ad);
    void kopyaSec(int kopya);

    // Runs the computer card's action under the key (nothing while the key is busy); a failure
    // shows a box with the title and the failure's text. The lists' rows use the row action.
    QCoro::Task<> is(QString anahtar, std::function<QCoro::Task<>()> eylem, QString hataBasligi);
    // A toast while the screen is shown.
    void bildir(const QString &metin, const QString &alt = {});

    // Draws the parts whose inputs changed.
    void yenile();

protected:
    void showEvent(QShowEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;

private:
    QWidget *seritler();
    QWidget *bekleyenKarti();
    QWidget *siparisTablosu(const QList<BekleyenSiparis> &siparisler);
    QWidget *gecmisKarti();
    QWidget *buBilgisayarKarti();
    QWidget *yaziciBilgisayarBolumu();
    QWidget *durumBilgisi();
    void bolumKoy(QWidget *yer, const QString &imza, QWidget *(OtomatikEtiketEkrani::*kur)());

    Kapsayici &oturum_;
    OtoEtiketDenetleyici *d_;
    QWidget *ilerlemeYeri_ = nullptr;
    QProgressBar *ilerleme_ = nullptr;
    QWidget *seritYeri_ = nullptr;
    QWidget *buBilgisayarYeri_ = nullptr;
    QWidget *bekleyenYeri_ = nullptr;
    QWidget *gecmisYeri_ = nullptr;
    QHash<QWidget *, QString> imzalar_;
    QTimer *zamanlayici_ = nullptr;
};

} // namespace tarvix
