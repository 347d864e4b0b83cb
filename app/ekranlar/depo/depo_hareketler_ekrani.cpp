#include "app/ekranlar/depo/depo_hareketler_ekrani.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/depo/hareket_panelleri.h"
#include "app/ekranlar/depo/hareketler_denetleyici.h"
#include "app/ekranlar/depo/istasyon/istasyon_yeri.h"
#include "app/ekranlar/depo/ortak/depo_baslik.h"
#include "app/ekranlar/depo/ortak/liste_parcalari.h"
#include "app/ekranlar/depo/stok_hareketi_penceresi.h"
#include "app/kit/depo_form.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/pencere_kisayolu.h"

#include <QPointer>
#include <QProgressBar>
#include <QShortcut>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tarvix {

DepoHareketlerEkrani::DepoHareketlerEkrani(Kapsayici &oturum, HareketSorgusu sorgu, QWidget *ust)
    : QWidget(ust), oturum_(oturum), denetleyici_(new HareketlerDenetleyici(oturum, sorgu, this)) {
    setObjectName(QStringLiteral("DepoHareketlerEkrani"));
    setFocusPolicy(Qt::StrongFocus);
    HareketlerDenetleyici *d = denetleyici_;

    auto *kok = new QHBoxLayout(this);
    kok->setContentsMargins(0, 0, 0, 0);
    kok->setSpacing(0);
    const DepoSayfasi iskelet = depoSayfasiKur(this, kok);
    QWidget *sayfa = iskelet.sayfa;
    QVBoxLayout *icerik = iskelet.icerik;
    baslikYeri_ = iskelet.baslikYeri;
    ilerleme_ = iskelet.ilerleme;

    arama_ = new DpxGirdi({.metin = sorgu.q,
                           .ipucu = QStringLiteral("Ürün adı, kod veya barkod"),
                           .onEk = new IkonEtiketi(Ikon{0xf002}, 12, QColor(Tema::Palet::gri400)),
                           .degisti = [d](const QString &metin) {
                               d->aramaDegisti(metin);
                           }});
    arama_->setObjectName(QStringLiteral("hareketArama"));
    connect(d, &HareketlerDenetleyici::aramaMetni, arama_, &DpxGirdi::setMetin);
    filtreler_ = new HareketFiltreleri(arama_,
                                       {.filtrele = [d](const HareketSorgusu &s) { d->filtrele(s); },
                                        .temizle =
                                            [d] {
                                                d->temizle();
                                            }},
                                       sayfa);
    icerik->addWidget(filtreler_);
    tablo_ =
        new HareketTabloKarti([d](const HareketSorgusu &s) { d->filtrele(s); }, [d] { d->tazele(); }, sayfa);
    icerik->addWidget(tablo_);
    icerik->addStretch();
    // The barcode station: beside the list from 900 px, above the filters below that.
    istasyon_ = new IstasyonYeri(oturum, this, kok, icerik, 1, sayfa,
                                 {.kaydedildi = [d] { d->tazele(); },
                                  .depoTanimla = [] { siteyiAc(QStringLiteral("/depo")); }});

    connect(pencereKisayolu(this, Qt::Key_F5), &QShortcut::activated, d, &HareketlerDenetleyici::tazele);

    connect(d, &HareketlerDenetleyici::degisti, this, &DepoHareketlerEkrani::yenile);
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

void DepoHareketlerEkrani::basligiKur() {
    const bool yazabilir = denetleyici_->yazabilir();
    if (baslikKuruldu_ && yazabilir == baslikYazabilir_)
        return;
    baslikKuruldu_ = true;
    baslikYazabilir_ = yazabilir;
    if (baslik_)
        baslik_->deleteLater();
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
    baslik_ = new DepoBaslik(oturum_, QStringLiteral("hareketler"), eylemler);
    baslikYeri_->layout()->addWidget(baslik_);
}

void DepoHareketlerEkrani::yenile() {
    const HareketlerDenetleyici &d = *denetleyici_;
    basligiKur();
    istasyon_->ayarla(d.yazabilir());
    ilerleme_->setVisible(d.yukleniyor() && d.sonListe().has_value());
    filtreler_->ayarla(d.sorgu(), d.secenekler(), d.sonListe() ? d.sonListe()->toplam : 0);
    tablo_->ayarla({.liste = d.sonListe() ? &*d.sonListe() : nullptr,
                    .sorgu = d.sorgu(),
                    .hata = d.hata(),
                    .yukleniyor = d.ilkYukleme()});
}

QCoro::Task<> DepoHareketlerEkrani::hareketEkle() {
    QPointer<DepoHareketlerEkrani> ben(this);
    const bool kaydedildi = co_await stokHareketiPenceresi(this, oturum_, std::nullopt);
    if (ben && kaydedildi)
        denetleyici_->tazele();
}

} // namespace tarvix
