#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

class QBoxLayout;

namespace tarvix {

class DpxAnahtar;
class DpxGirdi;
class DpxOnayKutusu;
class ElleYazdirDenetleyici;
class Kapsayici;

// The manual label printing screen ("/kargo-etiket/elle", "kanal" the channel to show first):
// the scan card (print each scan at once, or a queue printed together), the new orders of a
// channel to choose and print, and the print history with its reprints. Every print goes through
// the label print dialog; the lists are read again when it comes back with a result.
class ElleYazdirEkrani : public QWidget {
    Q_OBJECT
public:
    ElleYazdirEkrani(Kapsayici &oturum, QString kanal, QWidget *ust = nullptr);
    ~ElleYazdirEkrani() override;

    ElleYazdirDenetleyici *denetleyici() const { return d_; }
    DpxGirdi *barkodAlani() const { return barkod_; }
    DpxGirdi *aramaAlani() const { return arama_; }

    void okutuldu();
    QCoro::Task<> kuyruguYazdir();
    QCoro::Task<> seciliYazdir(QString kanal, QList<QString> nolar, int oncekiBasilan);
    QCoro::Task<> hemenBasDegistir(bool acik);

    // Draws the parts whose inputs changed.
    void yenile();

protected:
    void showEvent(QShowEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    QCoro::Task<> hemenBasYazdir(QString no);
    QWidget *cipler();
    QWidget *yeniGovde();
    QWidget *yeniAlt();
    QWidget *kuyrukParcasi();
    QWidget *gecmisCipleri();
    QWidget *gecmisGovde();
    void bolumKoy(QWidget *yer, const QString &imza, QWidget *(ElleYazdirEkrani::*kur)());
    void duzenle();

    Kapsayici &oturum_;
    ElleYazdirDenetleyici *d_;
    QWidget *ilerleme_ = nullptr;
    QWidget *icerik_ = nullptr;
    QBoxLayout *kartSirasi_ = nullptr;
    QWidget *yeniKart_ = nullptr;
    QWidget *barkodKart_ = nullptr;
    DpxGirdi *barkod_ = nullptr;
    DpxGirdi *arama_ = nullptr;
    DpxOnayKutusu *yalniz_ = nullptr;
    DpxAnahtar *hemenBas_ = nullptr;
    QWidget *hemenBasMetni_ = nullptr;
    QWidget *ciplerYeri_ = nullptr;
    QWidget *yeniGovdeYeri_ = nullptr;
    QWidget *yeniAltYeri_ = nullptr;
    QWidget *kuyrukYeri_ = nullptr;
    QWidget *gecmisCiplerYeri_ = nullptr;
    QWidget *gecmisGovdeYeri_ = nullptr;
    QHash<QWidget *, QString> imzalar_;
    bool yanYana_ = true;
};

} // namespace tarvix
