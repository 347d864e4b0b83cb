/*
 * Draws the handed-out products screen from the state of ZimmetDenetleyici and sends user actions
 * back to it. The controller asks for dialogs, confirmations and messages through callbacks that
 * the constructor supplies. Its degisti signal leads to yenile, which updates the header, the
 * progress bar and one of three stacked views. Header and body are redrawn only when their own key
 * or version has changed, so repeated signals cost little.
 */
#include "app/ekranlar/depo/zimmet/depo_zimmet_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/ortak/depo_baslik.h"
#include "app/ekranlar/depo/ortak/liste_parcalari.h"
#include "app/ekranlar/depo/zimmet/zimmet_denetleyici.h"
#include "app/ekranlar/depo/zimmet/zimmet_panelleri.h"
#include "app/ekranlar/depo/zimmet/zimmet_pencereleri.h"
#include "app/kit/depo_form.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/pencere_kisayolu.h"

#include <QProgressBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// The texts and settings are taken by value so that they live in the coroutine's frame while the
// question is open; references to the caller's locals could end sooner.
QCoro::Task<bool> onaySor(QWidget *baglam, QString baslik, QString onay, DpxOnayAyari ayar) {
    const bool evet = co_await dpxOnay(baglam, std::move(baslik), std::move(onay), std::move(ayar));
    co_return evet;
}

} // namespace

DepoZimmetEkrani::DepoZimmetEkrani(Kapsayici &oturum, ZimmetSorgusu sorgu, QWidget *ust)
    : DepoEkrani(oturum, QStringLiteral("DepoZimmetEkrani"), Qt::Vertical, ust) {
    // Copied out before sorgu is moved into the controller below; the search box needs it
    // afterwards.
    const QString ilkArama = sorgu.q;
    ZimmetDenetleyici::Sorular s;
    // These callbacks hold the screen itself, which is also the controller's parent, so dialogs
    // and messages open over this screen.
    s.hata = [this](const QString &baslik, const QString &detay) {
        dpxHata(this, baslik, detay);
    };
    s.bildirim = [this](const QString &mesaj) {
        dpxBildirim(this, mesaj);
    };
    s.onay = [this](QString baslik, QString onay, DpxOnayAyari ayar) {
        return onaySor(this, std::move(baslik), std::move(onay), std::move(ayar));
    };
    s.yeniZimmet = [this](QList<IdAd> depolar, QList<Personel> personeller) {
        return yeniZimmetPenceresi(this, oturum_, std::move(depolar), std::move(personeller));
    };
    s.iadeAl = [this](QList<IdAd> depolar, ZimmetSatiri satir) {
        return iadeAlPenceresi(this, oturum_, std::move(depolar), std::move(satir));
    };
    s.iadeBarkod = [this] {
        return iadeBarkodPenceresi(this, oturum_);
    };
    // The controller must exist before the widgets, because their callbacks capture its pointer.
    denetleyici_ = new ZimmetDenetleyici(oturum, std::move(sorgu), std::move(s), this);
    ZimmetDenetleyici *d = denetleyici_;

    QWidget *sayfa = iskelet().sayfa;
    QVBoxLayout *icerik = iskelet().icerik;

    // The text is in place before the listener, so the route's search causes no read of its own.
    arama_ = new DpxGirdi({.metin = ilkArama,
                           .onEk = new IkonEtiketi(Ikon{0xf002}, 12, QColor::fromRgba(Tema::Palet::gri400)),
                           .degisti = [d](const QString &metin) {
                               d->aramaDegisti(metin);
                           }});
    arama_->setObjectName(QStringLiteral("zimmetArama"));
    // The opposite direction to the box's own listener: the controller can set the text, for
    // example when it changes the search itself.
    connect(d, &ZimmetDenetleyici::aramaMetni, arama_, &DpxGirdi::setMetin);

    // The order of the three ekle calls fixes the numbers that yenile and gorunum use: 0 loading,
    // 1 failed, 2 the body. A view inserted between them would shift those numbers.
    durumlar_ = new DepoYigin(sayfa);
    durumlar_->ekle(DpxDurumKarti::yukleniyor(DpxDurumKarti::Cerceve::kart));
    // An empty holder with a layout, filled by yenile only once a load has failed.
    hataYeri_ = new QWidget;
    hataYeri_->setLayout(new QVBoxLayout);
    hataYeri_->layout()->setContentsMargins(0, 0, 0, 0);
    durumlar_->ekle(hataYeri_);
    govde_ = new ZimmetGovdesi(arama_, {.filtrele = [d](const ZimmetSorgusu &q) { d->sorguyaGec(q); },
                                        .kisiAc = [d](const QString &k) { d->kisiAc(k); },
                                        .kisiIade = [d](const QString &k, const QString &ad,
                                                        qint64 kalem) { d->kisiIade(k, ad, kalem); },
                                        .yeniZimmet = [d] { d->yeniZimmet(); },
                                        .iadeAl =
                                            [d](const ZimmetSatiri &z) {
                                                d->iadeAl(z);
                                            }});
    durumlar_->ekle(govde_);
    icerik->addWidget(durumlar_);
    icerik->addStretch();

    connect(pencereKisayolu(this, Qt::Key_F5), &QShortcut::activated, d, &ZimmetDenetleyici::tazele);
    connect(d, &ZimmetDenetleyici::degisti, this, &DepoZimmetEkrani::yenile);
    // Draws the current state once by hand, since a change made before the connection above would
    // not have been seen; it also builds the first header.
    yenile();
}

DepoZimmetEkrani::~DepoZimmetEkrani() = default;

int DepoZimmetEkrani::gorunum() const {
    return durumlar_->gosterilen();
}

void DepoZimmetEkrani::basligiKur() {
    const ZimmetDenetleyici &d = *denetleyici_;
    const bool kisiAcik = !d.sorgu().kisi.isEmpty();
    const bool yazabilir = d.yazabilir();
    // One digit for each condition that decides the buttons: a person open without the write right
    // gives 10, the plain list with the right gives 01. The same key keeps the existing header, so
    // its buttons are not replaced on every signal.
    const QString anahtar = QString::number(kisiAcik) + QString::number(yazabilir);
    if (baslik_ && anahtar == baslikAnahtari_)
        return;
    baslikAnahtari_ = anahtar;
    // Deferred deletion keeps the old header and its buttons alive until control is back in the
    // event loop, in case a click on one of them led here.
    if (baslik_)
        baslik_->deleteLater();
    // Cleared before rebuilding, so the accessors return null for a button that is no longer
    // offered instead of pointing into the old header.
    tumKisiler_ = yeni_ = iade_ = nullptr;
    ZimmetDenetleyici *dn = denetleyici_;
    QList<QWidget *> eylemler;
    if (kisiAcik) {
        tumKisiler_ =
            new DpxDugme({.etiket = QStringLiteral("Tüm Kişiler"), .simge = Ikon{0xf060}, .eylem = [dn] {
                              dn->listeyeDon();
                          }});
        tumKisiler_->setObjectName(QStringLiteral("tumKisiler"));
        eylemler << tumKisiler_;
    }
    // Both writing actions depend on the header right alone. With a person open as well, the order
    // is Tüm Kişiler, Yeni Zimmet, İade Al.
    if (yazabilir) {
        yeni_ = new DpxDugme(
            {.etiket = QStringLiteral("Yeni Zimmet"), .simge = Ikon{0xf067}, .birincil = true, .eylem = [dn] {
                 dn->yeniZimmet();
             }});
        yeni_->setObjectName(QStringLiteral("yeniZimmet"));
        iade_ = new DpxDugme({.etiket = QStringLiteral("İade Al"), .simge = Ikon{0xf02a}, .eylem = [dn] {
                                  dn->iadeAlBarkod();
                              }});
        iade_->setObjectName(QStringLiteral("iadeAlBarkod"));
        eylemler << yeni_ << iade_;
    }
    baslik_ = new DepoBaslik(oturum_, QStringLiteral("zimmet"), eylemler);
    baslikYeri_->layout()->addWidget(baslik_);
}

void DepoZimmetEkrani::yenile() {
    const ZimmetDenetleyici &d = *denetleyici_;
    basligiKur();
    // Shown only while a page is already on screen; the first load has the loading card instead.
    ilerleme_->setVisible(d.yukleniyor() && d.sonSayfa().has_value());
    // A page that has arrived comes before an error, so a failed reload leaves the last rows on
    // view and the failure card appears only when there is no page at all.
    if (d.sonSayfa()) {
        // The body is refilled once per version. The drawn version starts at -1, so versions
        // counted from 0 upwards always draw the first page.
        if (d.surum() != cizilenSurum_) {
            cizilenSurum_ = d.surum();
            govde_->ayarla(*d.sonSayfa(), d.sorgu());
        }
        durumlar_->goster(2);
        return;
    }
    // With no page and an error, the card's action calls tazele on the controller, and the next
    // degisti brings the screen back through here.
    if (std::exception_ptr hata = d.hata()) {
        ZimmetDenetleyici *dn = denetleyici_;
        depoHataKartiKoy(hataYeri_, hataMetni_, depoHataMetni(hata), [dn] { dn->tazele(); });
        durumlar_->goster(1);
        return;
    }
    durumlar_->goster(0);
}

} // namespace tarvix
