#pragma once

// The "Siparişler" tab of a channel: the filter bar, the month summary, the list in one of its two
// views with its heading, band, progress line and footer, and the open order beside the list
// (470 px) or, on a narrow tab, in its place. A thin view over PzmSiparislerDenetleyici.

#include "app/ekranlar/pazaryeri/pzm_kanal.h"
#include "app/ekranlar/pazaryeri/pzm_sip_denetleyici.h"

#include <QWidget>

class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class QHBoxLayout;

namespace tarvix {

class DpxDahaYukle;

class DpxGirdi;
class Kapsayici;
class PzmSiparisListesiWeb;
class PzmSiparisOzetiPaneli;
class PzmSiparisTablosu;
class PzmSiparisToplu;
class SarmaliDuzen;

class PzmSiparislerSekmesi : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDetay = 470;

    PzmSiparislerSekmesi(Kapsayici &oturum, PzmKanal kanal, PzmIzinler izinler, PzmSiparisSorgusu sorgu,
                         QString acilacak, PzmSiparislerAyari ayar = {}, QWidget *ust = nullptr);
    ~PzmSiparislerSekmesi() override;

    PzmSiparislerDenetleyici &denetleyici() { return *d_; }
    PzmSiparisTablosu *tablo() const { return tablo_; }
    PzmSiparisListesiWeb *web() const { return web_; }
    PzmSiparisOzetiPaneli *ozet() const { return ozet_; }
    QWidget *detayYeri() const { return detay_; }
    QWidget *listeBolumu() const { return liste_; }
    PzmSiparisToplu *toplu() const { return toplu_; }

protected:
    void resizeEvent(QResizeEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;

private:
    void suzgecleriKur(QVBoxLayout *d);
    void suzgecleriCiz();
    void listeyiCiz();
    void secimiCiz();
    void detayiCiz();
    void yerlesimiCiz();
    void ozetiCiz();
    void ozelTarihSor();
    void cubuguCiz();
    bool tus(QKeyEvent *olay);
    PzmSiparislerDenetleyici::Odak odakYeri() const;
    void odakla(PzmSiparislerDenetleyici::OdakIstegi yer);

    Kapsayici &oturum_;
    PzmKanal kanal_;
    PzmSiparislerDenetleyici *d_;
    PzmSiparisToplu *toplu_;
    DpxDahaYukle *daha_ = nullptr;
    QWidget *cubukYeri_;
    QScrollArea *kaydirma_;
    QWidget *liste_, *detay_, *ayirici_, *listeBlogu_;
    SarmaliDuzen *cipYeri_;
    SarmaliDuzen *ikinciYeri_;
    DpxGirdi *ara_;
    PzmSiparisOzetiPaneli *ozet_;
    QLabel *baslik_, *toplam_, *altBilgi_;
    QWidget *bant_, *ilerleme_;
    QStackedWidget *alan_;
    QWidget *listeAlani_;
    QWidget *durum_ = nullptr;
    PzmSiparisTablosu *tablo_ = nullptr;
    PzmSiparisListesiWeb *web_ = nullptr;
    QString detayNo_;
    QWidget *detayKarti_ = nullptr;
};

} // namespace tarvix
