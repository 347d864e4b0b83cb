#pragma once

#include "app/ekranlar/depo/depo_ekrani.h"
#include "app/ekranlar/depo/panel/panel_saglayicilar.h"

#include <QTimer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

class QProgressBar;
class QVBoxLayout;

namespace tarvix {

class BarkodIstasyonu;
class DepoPanelIcerik;
class DpxDugme;
class IstasyonYeri;
class Kapsayici;
class PanelHatasi;

// "/depo": the whole stock at a glance under the warehouse header, reloaded every minute while it
// is shown and on F5, the barcode station beside it (above it on narrow windows). A user who may
// write creates and edits warehouses and records movements from here.
class DepoPaneliEkrani : public DepoEkrani {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kYenilemeAraligi{60000};

    explicit DepoPaneliEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~DepoPaneliEkrani() override;

    // The last record received: kept on screen while a newer one loads or after a reload failed.
    const std::optional<DepoPanelVerisi> &sonVeri() const { return sonVeri_; }
    std::chrono::milliseconds yenilemeAraligi() const { return zamanlayici_.intervalAsDuration(); }
    void yenilemeAraligiAyarla(std::chrono::milliseconds aralik) { zamanlayici_.setInterval(aralik); }

    DepoPanelIcerik *icerik() const { return icerik_; }
    PanelHatasi *hata() const { return hata_; }
    QWidget *donenSimge() const { return donen_; }
    // The header's "Yeni Depo" and "Stok Hareketi", null without data or the write right.
    DpxDugme *yeniDepoDugmesi() const { return yeniDepo_; }
    DpxDugme *stokHareketiDugmesi() const { return stokHareketi_; }
    // The barcode station, null without data or the write right.
    BarkodIstasyonu *istasyon() const;
    IstasyonYeri *istasyonYeri() const { return istasyon_; }

    void tazele();
    QCoro::Task<> yeniDepo();
    QCoro::Task<> depoDuzenle(DepoSatiri depo);
    QCoro::Task<> stokHareketiAc();

private:
    // A warehouse added or edited: the page and the stations' lists read again.
    void depolarDegisti();
    void yenile();
    void basligiKur();

    DepoPaneliSaglayici::Izleme izleme_;
    std::optional<DepoPanelVerisi> sonVeri_;
    QTimer zamanlayici_;
    QWidget *baslik_ = nullptr;
    std::optional<bool> baslikYazabilir_; // none before the first record
    DpxDugme *yeniDepo_ = nullptr;
    DpxDugme *stokHareketi_ = nullptr;
    QVBoxLayout *durumDuzeni_;
    QWidget *donen_ = nullptr;
    PanelHatasi *hata_ = nullptr;
    DepoPanelIcerik *icerik_ = nullptr;
    IstasyonYeri *istasyon_ = nullptr;
};

} // namespace tarvix
