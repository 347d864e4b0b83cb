#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "app/ekranlar/kasa/gecmis/kasa_gecmis_kayitlari.h"

#include <qcoro/qcorotask.h>

class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class Kapsayici;
class KasaIadeDenetleyici;
class KasaUrunOnbellegi;

// The returns window's body: a thin view over KasaIadeDenetleyici with three views (the form, the
// pending return restored from disk, the result) and the footer buttons of each. It takes the
// controller over.
class KasaIadePenceresi : public QWidget {
    Q_OBJECT
public:
    explicit KasaIadePenceresi(KasaIadeDenetleyici *denetleyici, QWidget *ust = nullptr);

    KasaIadeDenetleyici *denetleyici() const { return d_; }
    // The footer buttons, for the window frame to take over.
    QList<QWidget *> eylemler() const;

private:
    void kur();
    QWidget *formKur();
    QWidget *bekleyenKur();
    void yenile();
    void formuYenile();
    void adaylariYenile();
    void satirlariYenile();
    void odemeyiYenile();
    void bekleyeniYenile();
    void sonucuYenile();
    void durumuYenile();
    void dugmeleriYenile();
    void kapat();

    KasaIadeDenetleyici *d_;
    QStackedWidget *sayfalar_ = nullptr;
    QScrollArea *formKaydirma_ = nullptr;
    QWidget *bekleyen_ = nullptr;
    QWidget *sonuc_ = nullptr;
    QVBoxLayout *sonucDizi_ = nullptr;

    QWidget *kipSatiri_ = nullptr;
    DpxDugme *fisliKip_ = nullptr;
    DpxDugme *fissizKip_ = nullptr;
    QWidget *fisBolumu_ = nullptr;
    QLineEdit *fisNo_ = nullptr;
    DpxDugme *getir_ = nullptr;
    QLabel *aramaMesaji_ = nullptr;
    QWidget *adaylar_ = nullptr;
    QLabel *fisBilgisi_ = nullptr;
    QWidget *urunBolumu_ = nullptr;
    QLineEdit *urun_ = nullptr;
    QWidget *satirlar_ = nullptr;
    QWidget *odeme_ = nullptr;
    QWidget *onayBolumu_ = nullptr;
    QLabel *onayNotu_ = nullptr;
    QLabel *onaylayanEtiketi_ = nullptr;
    QLabel *onaylayanYardimi_ = nullptr;
    QLineEdit *onaylayan_ = nullptr;
    QLineEdit *pin_ = nullptr;
    QLabel *fissizNotu_ = nullptr;
    QLineEdit *aciklama_ = nullptr;
    QScrollArea *durumAlani_ = nullptr;
    QLabel *durum_ = nullptr;

    QLabel *bekleyenSatiri_ = nullptr;
    QWidget *bekleyenPinBolumu_ = nullptr;
    QLabel *bekleyenOnaylayan_ = nullptr;
    QLabel *bekleyenPinYardimi_ = nullptr;
    QLineEdit *bekleyenPin_ = nullptr;
    QLabel *bekleyenMesaj_ = nullptr;
    QLabel *bekleyenHata_ = nullptr;

    DpxDugme *sol_ = nullptr;
    DpxDugme *birak_ = nullptr;
    DpxDugme *sag_ = nullptr;
    // What the rebuilt parts were drawn from, so they are rebuilt only when it changed.
    QString satirImzasi_, adayImzasi_, odemeImzasi_;
    bool sonucCizildi_ = false;
};

// Opens the returns window as a modal till window over baglam and finishes when it closes. From
// the sale screen with its product cache (receipt-less returns allowed), from the history with
// the receipt (baslangic). The window cannot close while the return is being sent or asked about.
QCoro::Task<> ksIadeAc(QWidget *baglam, Kapsayici &oturum, qint64 kasaId, const KasaFisDetayi *baslangic,
                       KasaUrunOnbellegi *onbellek);

// "İade et" of a receipt in the history, away from the sale screen: the returns window with that
// receipt and the till chosen on this computer for the company, without receipt-less returns.
QCoro::Task<> ksIadeAcFisle(QWidget *baglam, Kapsayici &oturum, KasaFisDetayi detay);

} // namespace tarvix
