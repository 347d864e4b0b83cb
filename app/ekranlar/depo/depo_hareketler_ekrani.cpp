/*
 * Puts together the movement list's screen and keeps its parts in step with one controller,
 * HareketlerDenetleyici. Typing, filtering and clearing go to the controller; its degisti signal
 * then leads to yenile(), which hands the new state to the header, the station, the filters and
 * the table. The parts keep no link to each other's state, so a change has to pass through the
 * controller to be seen everywhere. The constructor must have made all of them before its first
 * yenile(), which uses them without a null check.
 */
#include "app/ekranlar/depo/depo_hareketler_ekrani.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/depo_pencere_sonrasi.h"
#include "app/ekranlar/depo/hareket_panelleri.h"
#include "app/ekranlar/depo/hareketler_denetleyici.h"
#include "app/ekranlar/depo/istasyon/istasyon_yeri.h"
#include "app/ekranlar/depo/ortak/depo_baslik.h"
#include "app/ekranlar/depo/stok_hareketi_penceresi.h"
#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/kit/depo_form.h"
#include "app/kit/ikon_etiketi.h"

#include <QPointer>

namespace tarvix {

DepoHareketlerEkrani::DepoHareketlerEkrani(Kapsayici &oturum, HareketSorgusu sorgu, QWidget *ust)
    : DpxListeEkrani(ust), oturum_(oturum), denetleyici_(new HareketlerDenetleyici(oturum, sorgu, this)) {
    setObjectName(QStringLiteral("DepoHareketlerEkrani"));
    setFocusPolicy(Qt::StrongFocus);
    // A local copy lets the lambdas below capture the controller's pointer by value instead of the
    // whole screen.
    HareketlerDenetleyici *d = denetleyici_;
    tablo_ = new HareketTabloKarti;
    kartKoy(tablo_);

    arama_ = new DpxGirdi({.metin = sorgu.q,
                           .ipucu = QStringLiteral("Ürün adı, kod veya barkod"),
                           .onEk = new IkonEtiketi(Ikon{0xf002}, 12, QColor(Tema::Palet::gri400)),
                           .degisti = [d](const QString &metin) {
                               d->aramaDegisti(metin);
                           }});
    arama_->setObjectName(QStringLiteral("hareketArama"));
    // The way back from controller to box: typed text goes out through aramaDegisti, and a text
    // set by the controller comes in here.
    connect(d, &HareketlerDenetleyici::aramaMetni, arama_, &DpxGirdi::setMetin);
    // Takes the search box as an argument, so arama_ has to exist before this line.
    filtreler_ = new HareketFiltreleri(arama_,
                                       {.filtrele = [d](const HareketSorgusu &s) { d->filtrele(s); },
                                        .temizle =
                                            [d] {
                                                d->temizle();
                                            }},
                                       sayfa());
    ustuneEkle(filtreler_);
    // The barcode station: beside the list from 900 px, above the filters below that.
    istasyon_ = new IstasyonYeri(oturum, this, kok(), icerik(), 1, sayfa(),
                                 {.kaydedildi = [d] { d->tazele(); },
                                  .depoTanimla =
                                      [] {
                                          siteyiAc(QStringLiteral("/depo"));
                                      }});

    tazelemeAyarla([d] { d->tazele(); });
    connect(d, &HareketlerDenetleyici::degisti, this, &DepoHareketlerEkrani::yenile);
    // Draws the state the controller has now; the connection above only brings later changes.
    yenile();
}

DepoHareketlerEkrani::~DepoHareketlerEkrani() = default;

BarkodIstasyonu *DepoHareketlerEkrani::istasyon() const {
    return istasyon_->istasyon();
}

void DepoHareketlerEkrani::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    setFocus();
}

// Builds the header again only when the write right differs from the one it was built with, so an
// ordinary list refresh leaves the header and its button alone.
void DepoHareketlerEkrani::basligiKur() {
    const bool yazabilir = denetleyici_->yazabilir();
    // baslikKuruldu_ is needed beside the comparison: baslikYazabilir_ starts as false, so a user
    // without the right would otherwise match at the first call and get no header at all.
    if (baslikKuruldu_ && yazabilir == baslikYazabilir_)
        return;
    baslikKuruldu_ = true;
    baslikYazabilir_ = yazabilir;
    // Cleared first so that yeniHareket() gives null once the right is gone; with the right, the
    // new button takes its place below.
    yeniHareket_ = nullptr;
    QList<QWidget *> eylemler;
    if (yazabilir) {
        yeniHareket_ = new DpxDugme({.etiket = QStringLiteral("Stok Hareketi"),
                                     .simge = Ikon{0xf067},
                                     .birincil = true,
                                     .eylem = [this] {
                                         hareketEkle();
                                     }});
        yeniHareket_->setObjectName(QStringLiteral("stokHareketi"));
        eylemler.append(yeniHareket_);
    }
    baslikKoy(new DepoBaslik(oturum_, QStringLiteral("hareketler"), eylemler));
}

void DepoHareketlerEkrani::yenile() {
    const HareketlerDenetleyici &d = *denetleyici_;
    basligiKur();
    istasyon_->ayarla(d.yazabilir());
    // The refresh mark needs a list already on screen; during the first load there is none, and
    // the mark stays off.
    yenileniyorAyarla(d.yukleniyor() && d.sonListe().has_value());
    filtreler_->ayarla(d.sorgu(), d.secenekler(), d.sonListe() ? d.sonListe()->toplam : 0);
    // The table gets a pointer to the controller's own list, not a copy, so it holds good only
    // while the controller keeps that list; null stands for no list yet.
    tablo_->goster(listeGorunumu(*denetleyici_, {.hataMetni = depoHataMetni}),
                   d.sonListe() ? &*d.sonListe() : nullptr);
}

// The button's lambda drops the returned task. A QCoro task starts at once and goes on without its
// handle, so the window still runs to its end.
QCoro::Task<> DepoHareketlerEkrani::hareketEkle() {
    return degisirse(this, stokHareketiPenceresi(this, oturum_, std::nullopt),
                     [this] { denetleyici_->tazele(); });
}

} // namespace tarvix
