/*
 * Builds the favourites editor as a stack of a waiting page, the editor page and a status card,
 * and redraws it from the state of its controller. Both constructors make the controller first and
 * then run kur, which builds the pages, connects the signals and applies the current rights. Input
 * goes from the search box, the lists and the save button to the controller; its guncellendi
 * signal comes back to ciz, which picks the page and fills the columns.
 */
#include "app/ekranlar/kasa/urun_yonetimi/kasa_favori_gorunumu.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_okuyucu_seridi.h"
#include "app/ekranlar/kasa/kasa_yetki.h"
#include "app/ekranlar/kasa/ks_durum_karti.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_favori_listesi.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_yonetim_parcalari.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_yazi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kKilit{0xF023};
constexpr Ikon kTik{0xF00C};

// The frame's own shape is left unset: sekil just decides which side is fixed at 1 px, and the
// style sheet's background makes the line visible.
QFrame *cizgi(QFrame::Shape sekil, QWidget *ust) {
    auto *c = new QFrame(ust);
    if (sekil == QFrame::VLine)
        c->setFixedWidth(1);
    else
        c->setFixedHeight(1);
    c->setStyleSheet(
        QStringLiteral("background: %1; border: none;").arg(Tema::stilRengi(Tema::Palet::gri200)));
    return c;
}

// The label starts without text; ciz writes the title and the row count into it.
QLabel *sutunBasligi(QWidget *ust) {
    auto *b = dpxDuzEtiket(QString(), ust);
    b->setFont(dpxYazi(11.2, QFont::Bold));
    b->setStyleSheet(QStringLiteral("color: %1; background: %2; padding: 8px 12px;")
                         .arg(Tema::stilRengi(Tema::Palet::gri500), Tema::stilRengi(Tema::Palet::gri50)));
    return b;
}

} // namespace

KasaFavoriGorunumu::KasaFavoriGorunumu(Kapsayici &kapsayici, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici) {
    KasaFavoriSorulari s;
    s.uyari = [this](QString baslik, QString mesaj) {
        dpxHata(this, std::move(baslik), std::move(mesaj));
    };
    s.bildirim = [this](QString mesaj, QString alt) {
        dpxBildirim(this, mesaj, DpxBildirimAyari{.alt = alt});
    };
    // The controller must exist before kur, which connects its signal and ends in ciz, where it is
    // dereferenced.
    denetleyici_ = new KasaFavoriDenetleyici(kasaIstemciProvider(kapsayici), std::move(s), this);
    kur();
}

KasaFavoriGorunumu::KasaFavoriGorunumu(Kapsayici &kapsayici, KasaFavoriSorulari sorular, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici) {
    denetleyici_ = new KasaFavoriDenetleyici(kasaIstemciProvider(kapsayici), std::move(sorular), this);
    kur();
}

// Both pages must be built before the rights are applied at the end, since yetkiUygula calls ciz
// and ciz writes to their widgets. The rights signal is connected before yukle starts the load, so
// a change it reports reaches the view; the closing call applies the value already known, without
// waiting for a signal.
void KasaFavoriGorunumu::kur() {
    yigin_ = new QStackedLayout(this);
    bekleme_ = new QWidget(this);
    auto *beklemeDizisi = new QVBoxLayout(bekleme_);
    auto *gosterge = new KasaMesgulGostergesi(bekleme_);
    gosterge->calisiyorAyarla(true);
    beklemeDizisi->addWidget(gosterge, 0, Qt::AlignCenter);
    yigin_->addWidget(bekleme_);
    duzenleyici_ = duzenleyiciKur();
    yigin_->addWidget(duzenleyici_);
    connect(denetleyici_, &KasaFavoriDenetleyici::guncellendi, this, &KasaFavoriGorunumu::ciz);
    KasaYetkiNotifier &yetki = kasaYetkiProvider(kapsayici_);
    connect(&yetki, &KasaYetkiNotifier::degisti, this, &KasaFavoriGorunumu::yetkiUygula);
    kasaSunucuYetkiProvider(kapsayici_).yukle();
    yetkiUygula(yetki.deger());
}

QWidget *KasaFavoriGorunumu::duzenleyiciKur() {
    auto *w = new QWidget(this);
    auto *dizi = dpxDikeyDuzen(w, 10);

    auto *ust = new QHBoxLayout;
    ara_ = new DpxGirdi({.ipucu = QStringLiteral("Ürün adı, kod ya da barkod ara"),
                         .degisti =
                             [this](const QString &m) {
                                 denetleyici_->aramaAyarla(m);
                             }},
                        w);
    ara_->setObjectName(QStringLiteral("ks-fav-ara"));
    kaydet_ = new DpxDugme({.etiket = QStringLiteral("Kaydet"),
                            .simge = kTik,
                            .birincil = true,
                            .eylem =
                                [this] {
                                    denetleyici_->kaydet();
                                }},
                           w);
    kaydet_->setObjectName(QStringLiteral("ks-fav-kaydet"));
    ust->addWidget(ara_, 1);
    ust->addWidget(kaydet_);
    dizi->addLayout(ust);
    dizi->addWidget(cizgi(QFrame::HLine, w));

    auto *sutunlar = new QHBoxLayout;
    sutunlar->setSpacing(0);
    // Sets the pointer members passed by reference, so the title and list of each side get their
    // value here. Both columns have a stretch of 1 and share the width around the 1 px line, which
    // is why the spacing is zero.
    const auto sutun = [&](QLabel *&baslik, KasaFavoriListesi *&liste, bool favoriler, const QString &bos) {
        auto *kutu = new QVBoxLayout;
        kutu->setSpacing(0);
        baslik = sutunBasligi(w);
        liste = new KasaFavoriListesi(favoriler, bos, w);
        liste->setObjectName(favoriler ? QStringLiteral("ks-fav-sag") : QStringLiteral("ks-fav-sol"));
        kutu->addWidget(baslik);
        kutu->addWidget(liste, 1);
        sutunlar->addLayout(kutu, 1);
    };
    sutun(solBaslik_, sol_, false, QStringLiteral("Aramayla eşleşen ürün yok."));
    sutunlar->addWidget(cizgi(QFrame::VLine, w));
    sutun(sagBaslik_, sag_, true, QStringLiteral("Henüz favori yok. Soldan ürün ekleyin."));
    dizi->addLayout(sutunlar, 1);
    // The lists move no rows themselves: a click hands the product id to the controller, and the
    // columns change when ciz next runs.
    connect(sol_, &KasaFavoriListesi::secildi, denetleyici_, &KasaFavoriDenetleyici::ekle);
    connect(sag_, &KasaFavoriListesi::secildi, denetleyici_, &KasaFavoriDenetleyici::cikar);
    return w;
}

// The list is read from here once, when the manage right is first seen. If the right arrives as
// no, yes, no, yes, listeyiOku runs at the second step alone, while ciz runs at all four. yetkili_
// is set first because ciz decides on it.
void KasaFavoriGorunumu::yetkiUygula(const KasaYetki &yetki) {
    yetkili_ = yetki.yonetim;
    if (yetkili_ && !basladi_) {
        basladi_ = true;
        denetleyici_->listeyiOku();
    }
    ciz();
}

void KasaFavoriGorunumu::kartKoy(QWidget *kart) {
    ksKartDegistir(yigin_, kart_, kart);
}

// The states are tested in order of rank: missing right, error, pending read, editor. An error
// therefore hides a read that is still pending, and without the right the controller is not asked
// at all.
void KasaFavoriGorunumu::ciz() {
    if (!yetkili_) {
        // A card already up for this state is kept, so repeated updates do not rebuild it; a null
        // kart_ calls for a new one.
        if (hal_ != Hal::yetkisiz || !kart_) {
            hal_ = Hal::yetkisiz;
            kartKoy(ksYetkisizKarti(
                kKilit, QStringLiteral("Favori yönetimi için kasa ürün yönetimi yetkisi gerekir."), this));
        }
        return;
    }
    const KasaFavoriDenetleyici &d = *denetleyici_;
    if (d.sonHata()) {
        if (hal_ != Hal::hataKarti || !kart_) {
            hal_ = Hal::hataKarti;
            // The retry callback lives in the card, so it holds a guarded pointer and does nothing
            // once the controller is gone.
            QPointer<KasaFavoriDenetleyici> den(denetleyici_);
            kartKoy(ksHataKarti(
                *d.sonHata(),
                [den] {
                    if (den)
                        den->listeyiOku();
                },
                QStringLiteral("/kasa-satis/favori-yonetimi"), this));
        }
        return;
    }
    // Neither of the remaining states uses a card, so null goes in before a page is made current.
    kartKoy(nullptr);
    if (d.okumaBekleniyor()) {
        hal_ = Hal::yukleniyor;
        yigin_->setCurrentWidget(bekleme_);
        return;
    }
    hal_ = Hal::duzenleyici;
    yigin_->setCurrentWidget(duzenleyici_);
    const QList<KasaYonetimUrun> sol = d.solSutun();
    const QList<KasaYonetimUrun> sag = d.sagSutun();
    // The numbers count the rows handed to the lists just below: five products on the left give
    // "Satışa açık ürünler (5)".
    solBaslik_->setText(QStringLiteral("Satışa açık ürünler (") + QString::number(sol.size()) + u')');
    sagBaslik_->setText(QStringLiteral("Favoriler (") + QString::number(sag.size()) + u')');
    sol_->modeli()->ayarla(sol);
    sag_->modeli()->ayarla(sag);
    kaydet_->setEtiket(d.kaydediliyor() ? QStringLiteral("Kaydediliyor") : QStringLiteral("Kaydet"));
    // Saving needs a change and no save under way. With both degisti and kaydediliyor true the
    // button stays off, so a second press cannot start another save.
    ksDugmeKullanilabilir(kaydet_, d.degisti() && !d.kaydediliyor());
}

} // namespace tarvix
