#pragma once

#include "app/ekranlar/kargo/etiket/etiket_yazdir_denetleyici.h"

#include <QHash>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QProgressBar;
class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class DpxKapatDugmesi;
class Kapsayici;
class KeSiparisKarti;

// Opens the label print dialog for a channel's order numbers, or for barcodes (tracking or order
// numbers whose channel the server finds). Without the print right an error dialog tells so and
// nothing opens; with nothing left after cleaning nothing opens either. Gives the printed orders
// and whether all were reported, or none when nothing was printed.
QCoro::Task<std::optional<EtiketYazdirSonucu>> etiketYazdirPenceresi(QWidget *baglam, Kapsayici &oturum,
                                                                     QString kanal, QList<QString> nolar,
                                                                     QString baslikEk = {});
QCoro::Task<std::optional<EtiketYazdirSonucu>>
barkodlaYazdirPenceresi(QWidget *baglam, Kapsayici &oturum, QList<QString> barkodlar, bool hemenBas = false);

// The dialog's box over its controller: header, progress, the body (strips, the choice and the
// order cards) and the bottom bar (printer, copies, template, the paper note, status, buttons).
// It closes only through kapat (the header's "×", "Kapat"/"Vazgeç", Escape before anything was
// printed), never while a run is going on.
class EtiketYazdirPenceresi : public QWidget {
    Q_OBJECT
public:
    EtiketYazdirPenceresi(EtiketYazdirDenetleyici *denetleyici, QWidget *ust = nullptr);

    EtiketYazdirDenetleyici *denetleyici() const { return d_; }
    // The result once it closed.
    const std::optional<EtiketYazdirSonucu> &sonuc() const { return sonuc_; }
    bool kapandi() const { return kapandi_; }
    void kapat();
    // The header's "×" and "Kapat": with printed orders whose report the server has not taken,
    // asks first (they stay owed on this computer and go again later).
    QCoro::Task<> kapatIstendi();
    // The print button's action: the question when the run is risky, then the run.
    QCoro::Task<> yazdirIstendi();

    QString altBaslik() const;
    QString yazdirEtiketi() const;
    QList<KeSiparisKarti *> kartlar() const;

    // At most 900 wide and 90 % of the window's height, never below 420.
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

Q_SIGNALS:
    void kapatildi();

protected:
    void resizeEvent(QResizeEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;

private:
    void yenile();
    void govdeyiKur();
    void izgarayiKur();
    void kartlariGuncelle();
    void yerlestir();
    void altiGuncelle();

    EtiketYazdirDenetleyici *d_;
    std::optional<EtiketYazdirSonucu> sonuc_;
    bool kapandi_ = false;
    QLabel *altBaslik_ = nullptr;
    DpxKapatDugmesi *kapatX_ = nullptr;
    QProgressBar *ilerleme_ = nullptr;
    QScrollArea *kaydirma_ = nullptr;
    QWidget *govde_ = nullptr;
    QVBoxLayout *govdeDuzeni_ = nullptr;
    QWidget *yukleniyor_ = nullptr;
    QLabel *yukleniyorMetni_ = nullptr;
    QWidget *seritler_ = nullptr;
    QWidget *secimSatiri_ = nullptr;
    QLabel *secimMetni_ = nullptr;
    QList<QWidget *> secimBaglantilari_;
    QScrollArea *izgaraKaydirma_ = nullptr;
    QWidget *izgara_ = nullptr;
    QList<KeSiparisKarti *> kartlar_;
    QString kurulanIs_;
    QString kurulanSablon_;
    QComboBox *yazici_ = nullptr;
    QLabel *yaziciIpucu_ = nullptr;
    DpxDugme *yenileDugmesi_ = nullptr;
    QList<DpxDugme *> kopyalar_;
    QWidget *sablonAlani_ = nullptr;
    QComboBox *sablon_ = nullptr;
    QLabel *not_ = nullptr;
    QLabel *durum_ = nullptr;
    DpxDugme *kapatDugmesi_ = nullptr;
    DpxDugme *yazdirDugmesi_ = nullptr;
    QString seritImzasi_;
};

} // namespace tarvix
