/*
 * Runs the warehouse dashboard: it watches the panel provider, draws the header and body from its
 * data, and reloads on F5, on a timer and through its dialogs and station. Reloads of the panel
 * data go through tazele, and provider changes come back through yenile, which chooses between
 * content, spinner and error block. sonVeri_ keeps the last data taken and drives that choice:
 * once it is set, a later load or failure no longer empties the screen.
 */
#include "app/ekranlar/depo/panel/depo_paneli_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_pencere_sonrasi.h"
#include "app/ekranlar/depo/depo_saglayicilar.h"
#include "app/ekranlar/depo/istasyon/istasyon_yeri.h"
#include "app/ekranlar/depo/ortak/depo_baslik.h"
#include "app/ekranlar/depo/ortak/liste_parcalari.h"
#include "app/ekranlar/depo/panel/depo_formu_penceresi.h"
#include "app/ekranlar/depo/panel/depo_paneli_panelleri.h"
#include "app/ekranlar/depo/stok_hareketi_penceresi.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/pencere_kisayolu.h"
#include "app/tarvix_shared/core/api/api_exception.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QProgressBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// What the error block says: the server's or the transport's Turkish text.
QString panelHataMetni(const std::exception_ptr &hata) {
    // The pointer can be null: yenile also reaches the error block when the provider is idle with
    // neither a value nor an error.
    return hata ? api_hata::mesajOf(hata) : QStringLiteral("Bilinmeyen hata");
}

} // namespace

DepoPaneliEkrani::DepoPaneliEkrani(Kapsayici &oturum, QWidget *ust)
    : DepoEkrani(oturum, QStringLiteral("DepoPaneliEkrani"), Qt::Horizontal, ust) {
    QBoxLayout *kok = kokDuzeni();
    QWidget *sayfa = iskelet().sayfa;
    QVBoxLayout *icerik = iskelet().icerik;

    // Has to be set before the first yenile, which adds the spinner, error block or content to it.
    durumDuzeni_ = govdeTutucusu();

    // The barcode station: beside the dashboard from 900 px, above it below that.
    QPointer<DepoPaneliEkrani> ben(this);
    istasyon_ = new IstasyonYeri(oturum, this, kok, icerik, 1, sayfa,
                                 {.kaydedildi =
                                      [ben] {
                                          if (ben)
                                              ben->tazele();
                                      },
                                  .depoTanimla =
                                      [ben] {
                                          if (ben)
                                              ben->yeniDepo();
                                      }});

    connect(pencereKisayolu(this, Qt::Key_F5), &QShortcut::activated, this, &DepoPaneliEkrani::tazele);

    // Every minute while the screen lives, whether or not anything changed.
    zamanlayici_.setInterval(kYenilemeAraligi);
    connect(&zamanlayici_, &QTimer::timeout, this, &DepoPaneliEkrani::tazele);
    zamanlayici_.start();

    // Key 0 is the one tazele reloads; the two must stay the same for a reload to reach this
    // screen.
    izleme_ = depoPanelProvider(oturum_).izle(0);
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &DepoPaneliEkrani::yenile);
    // The signal reports only changes from now on, so the state already there is drawn once by
    // hand. istasyon_ must exist by this point, as yenile uses it.
    yenile();
}

DepoPaneliEkrani::~DepoPaneliEkrani() = default;

BarkodIstasyonu *DepoPaneliEkrani::istasyon() const {
    return istasyon_->istasyon();
}

void DepoPaneliEkrani::tazele() {
    depoPanelProvider(oturum_).yenile(0);
}

void DepoPaneliEkrani::basligiKur() {
    const std::optional<bool> yazabilir = sonVeri_ ? std::optional<bool>(sonVeri_->yazabilir) : std::nullopt;
    // yenile calls this on every provider change; rebuilding only when the permission differs
    // keeps the buttons in place. The baslik_ test lets the first call through, when both
    // permissions are still empty.
    if (baslik_ && yazabilir == baslikYazabilir_)
        return;
    baslikYazabilir_ = yazabilir;
    if (baslik_)
        baslik_->deleteLater();
    // The old buttons go with the old header. Without the reset, a header built for a read-only
    // user would leave these pointers dangling.
    yeniDepo_ = nullptr;
    stokHareketi_ = nullptr;
    QList<QWidget *> eylemler;
    if (yazabilir.value_or(false)) {
        yeniDepo_ =
            new DpxDugme({.etiket = QStringLiteral("Yeni Depo"), .simge = Ikon{0xf067}, .eylem = [this] {
                              yeniDepo();
                          }});
        yeniDepo_->setObjectName(QStringLiteral("yeniDepo"));
        stokHareketi_ = new DpxDugme({.etiket = QStringLiteral("Stok Hareketi"),
                                      .simge = Ikon{0xf067},
                                      .birincil = true,
                                      .eylem = [this] {
                                          stokHareketiAc();
                                      }});
        stokHareketi_->setObjectName(QStringLiteral("stokHareketi"));
        eylemler << yeniDepo_ << stokHareketi_;
    }
    baslik_ = new DepoBaslik(oturum_, QStringLiteral("panel"), eylemler);
    baslikYeri_->layout()->addWidget(baslik_);
}

void DepoPaneliEkrani::yenile() {
    const SaglayiciDurumu<DepoPanelVerisi> &durum = izleme_.durum();
    // A value alone does not mean a finished load, since it may be the old one during a reload or
    // after a failure.
    const bool yeniKayit = durum.deger && !durum.yukleniyor && !durum.hata;
    // The second case is a screen opened while the provider already holds a value but is reloading
    // or has failed: that value is shown at once, and the next finished load replaces it.
    if (yeniKayit || (durum.deger && !sonVeri_))
        sonVeri_ = durum.deger;
    basligiKur();
    istasyon_->ayarla(sonVeri_ && sonVeri_->yazabilir);
    ilerleme_->setVisible(durum.yukleniyor && sonVeri_.has_value());

    // This branch returns early, so a failed reload leaves the old figures standing without an
    // error block.
    if (sonVeri_) {
        if (hata_) {
            hata_->deleteLater();
            hata_ = nullptr;
        }
        if (donen_) {
            donen_->deleteLater();
            donen_ = nullptr;
        }
        // Created once and then updated in place; a change that only reports loading or an error
        // does not touch it.
        if (!icerik_) {
            QPointer<DepoPaneliEkrani> ben(this);
            icerik_ = new DepoPanelIcerik(oturum_, [ben](const DepoSatiri &r) {
                if (ben)
                    ben->depoDuzenle(r);
            });
            durumDuzeni_->addWidget(icerik_);
            icerik_->ayarla(*sonVeri_);
        } else if (yeniKayit) {
            icerik_->ayarla(*sonVeri_);
        }
        return;
    }
    // Nothing to show yet: the spinner while the first load runs, else the error block.
    if (durum.yukleniyor) {
        if (hata_) {
            // Deferred deletion, because the block's own retry button may have started this load
            // and its handler may still be running.
            hata_->deleteLater();
            hata_ = nullptr;
        }
        // An existing spinner is kept, so repeated loading signals do not restart it.
        if (!donen_) {
            auto *yer = new QWidget;
            auto *d = dpxDikeyDuzen(yer, -1, {0, 80, 0, 0});
            d->addWidget(DpxDonenSimge::halka(yer), 0, Qt::AlignHCenter);
            donen_ = yer;
            durumDuzeni_->addWidget(donen_);
        }
        return;
    }
    if (donen_) {
        donen_->deleteLater();
        donen_ = nullptr;
    }
    // Replaced on each failure, so the text is that of the latest one.
    if (hata_)
        hata_->deleteLater();
    hata_ = new PanelHatasi(panelHataMetni(durum.hata), [this] { tazele(); });
    durumDuzeni_->addWidget(hata_);
}

QCoro::Task<> DepoPaneliEkrani::yeniDepo() {
    return degisirse(this, depoFormuPenceresi(this, oturum_, std::nullopt), [this] { depolarDegisti(); });
}

// Takes the row by value: the content's own row may be replaced by a timed reload while the dialog
// is open.
QCoro::Task<> DepoPaneliEkrani::depoDuzenle(DepoSatiri depo) {
    return degisirse(this, depoFormuPenceresi(this, oturum_, std::move(depo)), [this] { depolarDegisti(); });
}

// The station's lists have a provider of their own, which tazele does not reload.
void DepoPaneliEkrani::depolarDegisti() {
    tazele();
    istasyonListeleriProvider(oturum_).yenile();
}

QCoro::Task<> DepoPaneliEkrani::stokHareketiAc() {
    return degisirse(this, stokHareketiPenceresi(this, oturum_, std::nullopt), [this] { tazele(); });
}

} // namespace tarvix
