/*
 * Builds two boxes for the product card: the price and stock settings form, and the column of
 * action buttons. The form keeps the picks of its selectors in members and its texts in the
 * fields, gathers both in girdi, checks them and hands them to the controller, with kaydediliyor_
 * barring a second save meanwhile. The action buttons hold no state and just call the controller
 * with the widget they were given.
 */
#include "app/ekranlar/depo/kart/kart_duzenle_sekmesi.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/kart/kart_kurallari.h"
#include "app/ekranlar/depo/kart/kart_ozet_parcalari.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_secici.h"

#include <QVBoxLayout>

namespace tarvix {

namespace P = Tema::Palet;

AyarKarti::AyarKarti(UrunKartiDenetleyici &denetleyici, const UrunKarti &kart, bool yazabilir, QWidget *ust)
    : QWidget(ust), denetleyici_(&denetleyici), anahtar_(ayarAnahtari(kart)), yazabilir_(yazabilir) {
    setObjectName(QStringLiteral("ayarKarti"));
    const AyarBaslangici a = ayarBaslangici(kart);
    kdv_ = a.kdv;
    pb_ = a.pb;
    // Keeps the values the form started with, beside kdv_ and pb_, which change with the user's
    // picks.
    ilk_ = {.maliyet = a.maliyet, .minStok = a.minStok, .kdv = a.kdv, .pb = a.pb};
    const auto alan = [yazabilir](const QString &metin) {
        DpxGirdi::Ayar ayar;
        ayar.metin = metin;
        // Both amount fields are numeric and turn read-only when the user may not write.
        ayar.sayisal = true;
        ayar.saltOkunur = !yazabilir;
        return new DpxGirdi(std::move(ayar));
    };
    maliyet_ = alan(a.maliyet);
    maliyet_->setObjectName(QStringLiteral("birimMaliyet"));
    minStok_ = alan(a.minStok);
    minStok_->setObjectName(QStringLiteral("minStok"));
    // A read-only card's selectors show the stored values and take no choice.
    pbSecici_ = new DpxSecici<QString>(pb_, a.pbSecenekleri, [this, yazabilir](const QString &pb) {
        // A refused pick is undone by putting the kept value back into the selector, so what it
        // shows and what girdi returns stay the same.
        if (yazabilir)
            pb_ = pb;
        else
            pbSecici_->setDeger(pb_);
    });
    pbSecici_->setObjectName(QStringLiteral("paraBirimi"));
    kdvSecici_ = new DpxSecici<int>(kdv_, a.kdvSecenekleri, [this, yazabilir](const int &kdv) {
        if (yazabilir)
            kdv_ = kdv;
        else
            kdvSecici_->setDeger(kdv_);
    });
    kdvSecici_->setObjectName(QStringLiteral("kdv"));
    pbSecici_->setEnabled(yazabilir);
    kdvSecici_->setEnabled(yazabilir);

    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 12);
    d->addWidget(new DpxIkili(new DpxAlan(QStringLiteral("Birim Maliyet"), false, maliyet_),
                              new DpxAlan(QStringLiteral("Para Birimi"), false, pbSecici_)));
    d->addWidget(new DpxIkili(new DpxAlan(QStringLiteral("Uyarı Adedi"), false, minStok_,
                                          QStringLiteral("Stok bunun altına inince kritik sayılır.")),
                              new DpxAlan(QStringLiteral("KDV"), false, kdvSecici_)));
    // Without the right to write no button is made; dugmeyiYenile allows for that.
    if (yazabilir) {
        dugme_ = new DpxDugme({.etiket = QStringLiteral("Kaydet"), .simge = Ikon{0xf00c}, .birincil = true});
        dugme_->setObjectName(QStringLiteral("ayarKaydet"));
        d->addWidget(dugme_, 0, Qt::AlignLeft);
        // This call also gives the button its action; until then a press would do nothing.
        dugmeyiYenile();
    }
    auto *dis = dpxDikeyDuzen(this);
    dis->addWidget(kartKutusu(Ikon{0xf1de}, P::zumrut500, QStringLiteral("Fiyat & Stok Ayarları"), govde));
}

UrunKartiDenetleyici::AyarGirdisi AyarKarti::girdi() const {
    return {.maliyet = maliyet_->metin(), .minStok = minStok_->metin(), .kdv = kdv_, .pb = pb_};
}

void AyarKarti::dugmeyiYenile() {
    if (!dugme_)
        return;
    // Label, icon and action all follow kaydediliyor_, so this has to run after each change of the
    // flag. While saving, the empty function takes the action away.
    dugme_->setEtiket(kaydediliyor_ ? QStringLiteral("Kaydediliyor") : QStringLiteral("Kaydet"));
    dugme_->setSimge(kaydediliyor_ ? Ikon{} : Ikon{0xf00c});
    QPointer<AyarKarti> ben(this);
    dugme_->setEylem(kaydediliyor_ ? std::function<void()>() : [ben] {
        if (ben)
            ben->kaydet();
    });
}

QCoro::Task<> AyarKarti::kaydet() {
    // Card and controller can both go during a wait, so each is held by a QPointer for the length
    // of the coroutine.
    QPointer<AyarKarti> ben(this);
    QPointer<UrunKartiDenetleyici> d = denetleyici_;
    if (kaydediliyor_ || !d)
        co_return;
    const UrunKartiDenetleyici::AyarGirdisi g = girdi();
    // The checks come before the saving flag: their box leaves the button as it was.
    if (const std::optional<KartHatasi> h = ayarHatasi(g.maliyet, g.minStok)) {
        QCoro::Task<> kutu = d->arayuz().sozler().hata(this, h->baslik, h->metin);
        co_await std::move(kutu);
        co_return;
    }
    // Raised before the write starts, so a second call during the wait returns at the check above.
    kaydediliyor_ = true;
    dugmeyiYenile();
    QCoro::Task<bool> kayit = d->ayarlariKaydet(this, g);
    // The outcome is not looked at here: the button comes back after a failed save as well as
    // after a good one.
    co_await std::move(kayit);
    // The card may have been destroyed during the write, and then there is no flag or button left
    // to reset.
    if (!ben)
        co_return;
    kaydediliyor_ = false;
    dugmeyiYenile();
}

// The busy flag is read once, while the buttons are made; a card built as busy stays without
// actions, so a change of state needs a new card.
QWidget *eylemKarti(UrunKartiDenetleyici &denetleyici, const UrunKarti &kart, bool mesgul, QWidget *baglam) {
    QPointer<UrunKartiDenetleyici> d(&denetleyici);
    QPointer<QWidget> yer(baglam);
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, 8);
    // The helper captures by reference and is used just within this function. The click handler
    // inside it runs later and so copies d, yer and is.
    const auto dugme = [&](const QString &ad, const QString &etiket, Ikon simge, bool birincil,
                           std::function<void(UrunKartiDenetleyici &, QWidget *)> is) {
        auto *b = new DpxDugme({.etiket = etiket, .simge = simge, .birincil = birincil});
        b->setObjectName(ad);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        if (!mesgul)
            b->setEylem([d, yer, is] {
                // A click does nothing once the controller or the widget that the dialogs open
                // from is gone.
                if (d && yer)
                    is(*d, yer);
            });
        dizi->addWidget(b);
    };
    dugme(QStringLiteral("stokHareketi"), QStringLiteral("Stok Hareketi"), Ikon{0xf362}, true,
          [](UrunKartiDenetleyici &x, QWidget *b) { x.stokHareketi(b); });
    dugme(QStringLiteral("urunGorseli"), QStringLiteral("Ürün Görseli"), Ikon{0xf03e, IkonStili::Cizgi},
          false, [](UrunKartiDenetleyici &x, QWidget *b) { x.gorselDuzenle(b); });
    // Label and icon name the change, not the present state: durum 1 offers "Pasife Al", durum 0
    // offers "Aktife Al".
    dugme(QStringLiteral("durumDegistir"),
          kart.durum != 0 ? QStringLiteral("Pasife Al") : QStringLiteral("Aktife Al"),
          kart.durum != 0 ? Ikon{0xf28b, IkonStili::Cizgi} : Ikon{0xf144, IkonStili::Cizgi}, false,
          [](UrunKartiDenetleyici &x, QWidget *b) { x.durumDegistir(b); });
    auto *kart_ = kartKutusu(Ikon{0xf0e7}, P::amber600, QStringLiteral("İşlemler"), govde);
    kart_->setObjectName(QStringLiteral("eylemKarti"));
    return kart_;
}

} // namespace tarvix
