#pragma once

#include "app/ekranlar/cari/cari_sorgusu.h"

#include "app/ekranlar/cari/cari_liste_veri.h"
#include "app/ekranlar/cari/cari_yetki.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class CariListeDenetleyici;
class CariListeCsv;
class DpxGirdi;
class Kapsayici;
struct CariListeEkraniParcalari;

// The screen of "/musteriler": header, summary cards, filters, one page of accounts with its
// selection strip and pager, or the empty state. A thin view over CariListeDenetleyici.
class CariListeEkrani : public QWidget {
    Q_OBJECT
public:
    CariListeEkrani(Kapsayici &kapsayici, CariSorgusu baslangic, QWidget *ust = nullptr);
    ~CariListeEkrani() override;

    CariListeDenetleyici &denetleyici() const { return *denetleyici_; }
    CariListeCsv &csv() const { return *csv_; }
    DpxGirdi *aramaAlani() const { return ara_; }

private:
    void ciz();

    CariListeDenetleyici *denetleyici_;
    CariListeCsv *csv_;
    QVBoxLayout *dizi_;
    DpxGirdi *ara_ = nullptr;
    QScrollArea *kaydirma_ = nullptr;
    std::unique_ptr<CariListeEkraniParcalari> p_;
    // What was drawn last, so that unchanged parts are not made anew.
    std::optional<CariYetki> sonYetki_;
    std::optional<CariOzet> sonOzet_;
    bool ozetCizildi_ = false;
    CariSorgusu sonSorgu_;
    bool sonEkAcik_ = false;
    bool filtreCizildi_ = false;
};

} // namespace tarvix
