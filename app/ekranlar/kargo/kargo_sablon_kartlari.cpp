/*
 * Draws two side cards of the automatic label screen: the firm-wide print settings with their save
 * actions, and a summary of the template in use with a preview. Both listen to the controller's
 * degisti signal and read its state afresh on each draw. The settings card rebuilds its whole
 * content, but only when a signature of what it depends on has changed; the summary card is built
 * once and just gets new data. Writes hold the controller's "firma" busy mark while the request
 * runs, which locks the inputs, and a successful write reloads the settings and the waiting
 * orders.
 */
#include "app/ekranlar/kargo/kargo_sablon_kartlari.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/kargo/etiket/etiket_onizleme.h"
#include "app/ekranlar/kargo/ke_cip.h"
#include "app/ekranlar/kargo/ke_parcalar.h"
#include "app/ekranlar/kargo/oto_baski_baglantisi.h"
#include "app/ekranlar/kargo/oto_etiket_denetleyici.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/sarmali_duzen.h"
#include "app/yazdirma/etiket/etiket_sablon_ayari.h"
#include "app/yazdirma/oto/baski_hata_metni.h"
#include "app/yazdirma/oto/baski_istemci.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// Wraps a body in a titled frame. The layouts take over body and labels as children of the frame,
// while the frame itself has no parent until the caller adds it to a layout. The style is bound to
// the object name so that it does not spread to frames inside the body.
QWidget *kart(const QString &baslik, const QString &alt, QWidget *govde) {
    auto *k = new QFrame;
    k->setObjectName(QStringLiteral("yanKart"));
    k->setStyleSheet(
        QStringLiteral("QFrame#yanKart { background: %2; border: 1px solid %1; border-radius: 10px; }")
            .arg(Tema::stilRengi(P::gri200), Tema::stilRengi(P::beyaz)));
    auto *l = dpxDikeyDuzen(k, 10, {16, 14, 16, 14});
    auto *ust = new QHBoxLayout;
    ust->addWidget(keYazi(baslik, 14, P::gri900, QFont::DemiBold));
    if (!alt.isEmpty())
        ust->addWidget(keYazi(alt, 11, P::gri500));
    ust->addStretch(1);
    l->addLayout(ust);
    l->addWidget(govde);
    return k;
}

} // namespace

// The layout must exist before the first ciz, which counts and clears its items. The session and
// the controller are kept as references, so both have to outlive the card.
FirmaAyarlariKarti::FirmaAyarlariKarti(Kapsayici &oturum, OtoEtiketDenetleyici &d, QWidget *ust)
    : QWidget(ust), oturum_(oturum), d_(d) {
    setObjectName(QStringLiteral("firmaAyarlari"));
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    connect(&d_, &OtoEtiketDenetleyici::degisti, this, &FirmaAyarlariKarti::ciz);
    ciz();
}

// Sums up what the card's look depends on, so that ciz can skip a signal that changes nothing
// here. Settings such as aktif or baslangicAt are not listed themselves: their changes reach the
// card through okumaNesli. The unsaved channels and days are included, so a tap alone is enough to
// cause a redraw. A new state that affects the drawing must be added here, or the card will keep
// its old look.
QString FirmaAyarlariKarti::imza() const {
    const auto &a = d_.ayarlar();
    QStringList l{QString::number(a.yukleniyor), QString::number(bool(a.deger)),
                  QString::number(bool(a.hata)), QString::number(d_.okumaNesli()),
                  QString::number(d_.mesgul(QStringLiteral("firma")))};
    if (a.deger)
        l << duzen_.kanallar(*a.deger) << QString::number(duzen_.gun(*a.deger));
    return l.join(u'\x1f');
}

void FirmaAyarlariKarti::ciz() {
    const QString yeni = imza();
    // The count lets the first call through, when there is nothing drawn yet. Callers that need a
    // redraw with unchanged inputs clear imza_ first.
    if (yeni == imza_ && layout()->count())
        return;
    imza_ = yeni;
    while (QLayoutItem *i = layout()->takeAt(0)) {
        if (QWidget *w = i->widget()) {
            // deleteLater waits for the event loop, so the old card is hidden at once and does not
            // show beside the new one. The layout item is a separate object and is deleted
            // directly.
            w->hide();
            w->deleteLater();
        }
        delete i;
    }
    auto *govde = new QWidget;
    auto *l = dpxDikeyDuzen(govde, 8);
    const auto &durum = d_.ayarlar();
    QString alt;
    // Without loaded settings there is only a message: the error with a retry button once loading
    // has ended, the loading text otherwise. If a value is present, the form is drawn from it even
    // when an error is set too.
    if (!durum.deger) {
        if (!durum.yukleniyor && durum.hata) {
            auto *satir = new QHBoxLayout;
            satir->addWidget(keYazi(baskiHataMetni(durum.hata), 12, P::kirmizi600), 1);
            satir->addWidget(new DpxDugme({.etiket = QStringLiteral("Tekrar dene"), .eylem = [this] {
                                               d_.ayarlariYenile();
                                           }}));
            l->addLayout(satir);
        } else {
            l->addWidget(keYazi(QStringLiteral("Firma ayarları alınıyor…"), 12, P::gri500));
        }
        layout()->addWidget(kart(QStringLiteral("Firma ayarları"), alt, govde));
        return;
    }
    // This reference serves the current draw only. The handlers below read d_.ayarlar() again when
    // they run, since a reload may have changed the settings by then.
    const BaskiAyarlari &a = *durum.deger;
    if (!a.yazabilir)
        alt = QStringLiteral("salt okunur");
    const bool mesgul = d_.mesgul(QStringLiteral("firma"));
    // Drives the switch, the chips and the day list together, so nothing can be edited while a
    // save is running.
    const bool duzenlenebilir = a.yazabilir && !mesgul;

    auto *anahtarSatiri = new QHBoxLayout;
    auto *metin = new QVBoxLayout;
    metin->addWidget(
        keYazi(QStringLiteral("Otomatik etiket yazdırma (tüm firma)"), 13, P::gri800, QFont::DemiBold));
    metin->addWidget(
        keYazi(a.baslangicAt.trimmed().isEmpty()
                   ? QStringLiteral("Açıldığı andan sonra gelen yeni siparişler sormadan basılır.")
                   : QStringLiteral("Başlangıç: ") + bsTarihSaat(a.baslangicAt) +
                         QStringLiteral(" — bundan önceki basılmamışlar onayla basılır."),
               11, P::gri500));
    anahtarSatiri->addLayout(metin, 1);
    // The switch shows the saved state and is no part of the unsaved edits: a flip goes straight
    // to aktifYap, which asks and saves at once.
    auto *anahtar = new DpxAnahtar(a.aktif, [this](bool v) { aktifYap(v); });
    anahtar->setObjectName(QStringLiteral("firmaAktif"));
    anahtar->setKilitli(!duzenlenebilir);
    anahtarSatiri->addWidget(anahtar, 0, Qt::AlignTop);
    l->addLayout(anahtarSatiri);

    l->addWidget(keYazi(QStringLiteral("Kanallar"), 12, P::gri700, QFont::DemiBold));
    if (a.tumKanallar.isEmpty()) {
        l->addWidget(keYazi(QStringLiteral("Etiket basılabilecek kanal bulunamadı."), 12, P::gri500));
    } else {
        // The chips wrap: the card is narrow beside this computer's card.
        auto *cipler = new QWidget;
        auto *cl = new SarmaliDuzen(6, 6, false, cipler);
        cl->setContentsMargins(0, 0, 0, 0);
        const QList<QString> secili = duzen_.kanallar(a);
        for (const auto &[kod, ad] : a.tumKanallar) {
            // The tap handler outlives this loop, so it holds its own copy of the code.
            const QString k = kod;
            // A locked chip gets an empty function instead of a handler and still shows whether
            // its channel is chosen.
            cl->addWidget(new KeCip(ad, secili.contains(kod),
                                    duzenlenebilir ? std::function<void()>([this, k] {
                                        if (d_.ayarlar().deger) {
                                            duzen_.kanalDegistir(k, *d_.ayarlar().deger);
                                            // Queued, so that the tap handler returns before ciz
                                            // removes the very chip that called it. The day list
                                            // and "Vazgeç" do the same.
                                            QMetaObject::invokeMethod(this, &FirmaAyarlariKarti::ciz,
                                                                      Qt::QueuedConnection);
                                        }
                                    })
                                                   : std::function<void()>()));
        }
        l->addWidget(cipler);
    }
    l->addWidget(
        keYazi(QStringLiteral("Hepsiburada etiketi paket hazırlanınca (kargo barkodu oluşunca) basılır."), 11,
               P::gri500));
    if (!a.durumEslemesiYok.isEmpty()) {
        QStringList adlar;
        for (const QString &kod : a.durumEslemesiYok) {
            // The code itself stands in for the name when the channel is not among the offered
            // ones.
            QString ad = kod;
            for (const auto &[k, n] : a.tumKanallar)
                if (k == kod)
                    ad = n;
            adlar << ad;
        }
        l->addWidget(keYazi(QStringLiteral("Durum eşlemesi olmayan kanallar seçilse de otomatik basılmaz: ") +
                                adlar.join(QStringLiteral(", ")) + u'.',
                            11, P::amber700));
    }
    l->addWidget(
        keYazi(QStringLiteral("Birikmiş siparişler için geriye dönük gün"), 12, P::gri700, QFont::DemiBold));
    auto *gunler = new QComboBox;
    gunler->setObjectName(QStringLiteral("geriGun"));
    for (const int g : duzen_.gunSecenekleri(a))
        gunler->addItem(QString::number(g) + QStringLiteral(" gün"), g);
    // findData always has a match, because gunSecenekleri puts the current days into the list.
    gunler->setCurrentIndex(gunler->findData(duzen_.gun(a)));
    gunler->setEnabled(duzenlenebilir);
    // activated fires on a user's choice only, so setting the index while drawing does not create
    // an edit.
    connect(gunler, &QComboBox::activated, this, [this, gunler](int i) {
        duzen_.gunSec(gunler->itemData(i).toInt());
        QMetaObject::invokeMethod(this, &FirmaAyarlariKarti::ciz, Qt::QueuedConnection);
    });
    l->addWidget(gunler, 0, Qt::AlignLeft);
    if (!a.yazabilir) {
        l->addWidget(
            keYazi(QStringLiteral("Bu ayarları değiştirmek için e-ticaret düzenleme yetkisi gerekir."), 11,
                   P::gri500));
    } else {
        auto *dugmeler = new QHBoxLayout;
        dugmeler->addStretch(1);
        // "Vazgeç" exists only while there are edits; "Kaydet" stays visible but is enabled only
        // for a dirty card with no save running.
        const bool kirli = duzen_.kirli(a);
        if (kirli) {
            auto *vazgec = new DpxDugme({.etiket = QStringLiteral("Vazgeç"), .eylem = [this] {
                                             duzen_.temizle();
                                             QMetaObject::invokeMethod(this, &FirmaAyarlariKarti::ciz,
                                                                       Qt::QueuedConnection);
                                         }});
            vazgec->setObjectName(QStringLiteral("firmaVazgec"));
            vazgec->setEnabled(!mesgul);
            dugmeler->addWidget(vazgec);
        }
        auto *kaydet =
            new DpxDugme({.etiket = mesgul ? QStringLiteral("Kaydediliyor") : QStringLiteral("Kaydet"),
                          .birincil = kirli,
                          .eylem = [this] {
                              // The local button pointer has the same name as the method, so the
                              // call needs this->.
                              this->kaydet();
                          }});
        kaydet->setObjectName(QStringLiteral("firmaKaydet"));
        kaydet->setEnabled(kirli && !mesgul);
        dugmeler->addWidget(kaydet);
        l->addLayout(dugmeler);
    }
    layout()->addWidget(kart(QStringLiteral("Firma ayarları"), alt, govde));
}

// Saves the firm-wide switch by itself: checks that a write is possible, asks, takes the busy
// mark, sends, then reloads. Unsaved channels and days are neither sent nor cleared.
QCoro::Task<> FirmaAyarlariKarti::aktifYap(bool deger) {
    if (!d_.ayarlar().deger || !d_.ayarlar().deger->yazabilir || d_.mesgul(QStringLiteral("firma")))
        co_return;
    // The card may be destroyed while the question or the request is open. This pointer turns null
    // then, and it is checked after each co_await before a member is touched.
    QPointer<FirmaAyarlariKarti> ben(this);
    const FirmaAnahtarSorusu s = firmaAnahtarSorusu(deger, *d_.ayarlar().deger);
    DpxOnayAyari ayar{.metin = s.metin, .maddeler = s.maddeler, .tehlike = s.tehlike};
    const bool evet = co_await dpxOnay(this, s.baslik, s.dugme, std::move(ayar));
    if (!ben)
        co_return;
    // The busy mark is taken after the answer, so an open question does not lock the card, and a
    // save begun meanwhile makes al fail. In both cases the flipped switch must go back to the
    // saved state; the signature has not changed, so it is cleared to force the redraw.
    if (!evet || !d_.al(QStringLiteral("firma"))) {
        imza_.clear();
        ciz();
        co_return;
    }
    OtoEtiketDenetleyici *d = &d_;
    // The exception is kept rather than handled in the catch block, so that success and failure
    // share the check for the card and the release of the busy mark.
    std::exception_ptr hata;
    try {
        co_await baskiIstemciProvider(oturum_).ayarKaydet(deger);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    d->birak(QStringLiteral("firma"));
    if (hata) {
        // Puts the switch back to the saved value before the error is shown.
        imza_.clear();
        ciz();
        dpxHata(this, QStringLiteral("Firma ayarı kaydedilemedi"), baskiHataMetni(hata));
        co_return;
    }
    d->ayarlariYenile();
    d->bekleyenleriYenile();
    otoBaskiBaglantisi(oturum_).yoklaSimdi();
    dpxBildirim(this, deger ? QStringLiteral("Otomatik etiket yazdırma açıldı")
                            : QStringLiteral("Otomatik etiket yazdırma kapatıldı"));
}

// Saves the channel and day edits without a question. A second call while the mark is held ends at
// al, before anything is sent.
QCoro::Task<> FirmaAyarlariKarti::kaydet() {
    if (!d_.ayarlar().deger || !d_.al(QStringLiteral("firma")))
        co_return;
    QPointer<FirmaAyarlariKarti> ben(this);
    OtoEtiketDenetleyici *d = &d_;
    // A copy, so that a reload during the request cannot change the settings the edits are
    // compared with.
    const BaskiAyarlari a = *d_.ayarlar().deger;
    std::exception_ptr hata;
    try {
        co_await duzen_.kaydet(baskiIstemciProvider(oturum_), a);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    d->birak(QStringLiteral("firma"));
    if (hata) {
        // The edits stay, so the user can try again.
        dpxHata(this, QStringLiteral("Firma ayarları kaydedilemedi"), baskiHataMetni(hata));
        co_return;
    }
    // Cleared only after success; edits left in place would go on covering the values the reload
    // brings.
    duzen_.temizle();
    d->ayarlariYenile();
    d->bekleyenleriYenile();
    otoBaskiBaglantisi(oturum_).yoklaSimdi();
    ciz();
    dpxBildirim(this, QStringLiteral("Firma ayarları kaydedildi"));
}

// Builds the fixed parts once and keeps pointers to the two that change, the preview and its
// title. ciz uses both pointers, so it is connected and called only at the end.
SablonOzetKarti::SablonOzetKarti(Kapsayici &oturum, OtoEtiketDenetleyici &d, QWidget *ust)
    : QWidget(ust), oturum_(oturum), d_(d) {
    setObjectName(QStringLiteral("sablonOzeti"));
    auto *govde = new QWidget;
    auto *l = dpxDikeyDuzen(govde, 8);
    l->addWidget(keYazi(
        QStringLiteral("Etiket şablonu \"Etiket Şablonu\" sekmesinde düzenlenir. Otomatik basımda firmanın "
                       "varsayılan şablonu kullanılır."),
        12, P::gri600));
    auto *dugmeler = new QHBoxLayout;
    auto *duzenle = new DpxDugme({.etiket = QStringLiteral("Şablonu düzenle"), .eylem = [this] {
                                      ekranaGit(oturum_, QStringLiteral("/kargo-etiket/sablon"));
                                  }});
    duzenle->setObjectName(QStringLiteral("sablonuDuzenle"));
    dugmeler->addWidget(duzenle);
    dugmeler->addWidget(new DpxDugme({.etiket = QStringLiteral("Web'de aç"), .eylem = [] {
                                          siteyiAc(QStringLiteral("/kargo-etiket"));
                                      }}));
    dugmeler->addStretch(1);
    l->addLayout(dugmeler);
    // Starts with empty data and an empty template; the ciz call at the end of the constructor
    // supplies the real ones.
    onizleme_ = new EtiketOnizleme({.veri = Json::object(),
                                    .sablon = Json::object(),
                                    .genislik = 280,
                                    .dpi = 203,
                                    .gecikme = std::chrono::milliseconds(0),
                                    .golge = true});
    l->addWidget(onizleme_, 0, Qt::AlignHCenter);
    baslik_ = keYazi(QString(), 12, P::gri700, QFont::DemiBold);
    baslik_->setAlignment(Qt::AlignHCenter);
    l->addWidget(baslik_);
    l->addWidget(keYazi(QStringLiteral("Önizlemedeki adres bilgileri örnektir."), 11, P::gri500));
    auto *d0 = dpxDikeyDuzen(this);
    d0->addWidget(kart(QStringLiteral("Şablon"), QString(), govde));
    connect(&d_, &OtoEtiketDenetleyici::degisti, this, &SablonOzetKarti::ciz);
    ciz();
}

// Passes the current template and label data to the preview. The first waiting order counts only
// when the service has no last printed label, since ornekEtiket prefers that label.
void SablonOzetKarti::ciz() {
    const OtomatikBaskiDurumu durum = d_.durum();
    const Json sablon = sablonSec(durum, d_.ayarlar().deger);
    const BekleyenGorunumu b = d_.bekleyenler();
    std::optional<BekleyenSiparis> ilk;
    // A new order goes before one from the backlog; with neither, ilk stays empty and the sample
    // is made of fixed example values.
    if (!b.yeni.isEmpty())
        ilk = b.yeni.first();
    else if (!b.birikmis.isEmpty())
        ilk = b.birikmis.first();
    // Equal inputs cost one signature check: the preview draws only when they changed.
    onizleme_->ayarla(ornekEtiket(durum, ilk), sablon, 203);
    baslik_->setText(sablonBasligi(sablon));
}

} // namespace tarvix
