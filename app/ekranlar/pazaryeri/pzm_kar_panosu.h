#pragma once

// "/eticaret/kar-panosu": the profit board over every marketplace channel and the web store, a
// month day by day with period cards, channel chips, the change and average boxes and the
// threshold rule kept on this computer.

#include "app/ekranlar/pazaryeri/pzm_kar_denetleyici.h"
#include "app/ekranlar/pazaryeri/pzm_sonraki_cizim.h"

#include <QWidget>

#include <optional>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class DpxGirdi;
class DpxOnayKutusu;
class DpxDugme;
template <class T> class DpxSecici;
class Kapsayici;

class KarPanosuEkrani : public QWidget {
    Q_OBJECT
public:
    KarPanosuEkrani(Kapsayici &oturum, const QString &ay, QWidget *ust = nullptr,
                    std::optional<QDate> bugun = std::nullopt,
                    std::shared_ptr<KpAyarDeposu> depo = kpAyarDeposuProvider());

    KarPanosuDenetleyici &denetleyici() const { return *d_; }

private:
    void planla();
    void ciz();
    void kutulariDoldur();
    QWidget *donemKartlari(QWidget *ust) const;
    QWidget *cipler(QWidget *ust);
    QWidget *sagGrup(const KpTablo &t, QWidget *ust) const;
    void ayMenusu();

    KarPanosuDenetleyici *d_;
    QVBoxLayout *kolon_ = nullptr;
    QWidget *donemYeri_ = nullptr;
    QWidget *kilit_ = nullptr;
    QWidget *sagYeri_ = nullptr;
    QWidget *ciplerYeri_ = nullptr;
    QWidget *tabloYeri_ = nullptr;
    QLabel *lejant_ = nullptr;
    DpxDugme *onceki_ = nullptr;
    DpxDugme *sonraki_ = nullptr;
    DpxDugme *aySecici_ = nullptr;
    DpxOnayKutusu *isaretle_ = nullptr;
    DpxOnayKutusu *yalniz_ = nullptr;
    DpxSecici<QString> *olcut_ = nullptr;
    DpxGirdi *esik_ = nullptr;
    DpxGirdi *bordo_ = nullptr;
    DpxGirdi *yesil_ = nullptr;
    QLabel *sayac_ = nullptr;
    PzmSonrakiCizim sonrakiCizim_;
};

} // namespace tarvix
