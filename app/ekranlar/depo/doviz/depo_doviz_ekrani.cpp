/*
 * Draws the exchange-rate page from a controller that holds its data. Each change signal leads to
 * yenile, which refreshes the header and the busy states, but rebuilds the body through icerikKur
 * only when the page version has moved on. Buttons and fields call back into the controller, whose
 * next signal closes the loop. The search field, and the settings card while its settings stay the
 * same, move from the old body to the new one; the rest of the body is built afresh.
 */
#include "app/ekranlar/depo/doviz/depo_doviz_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/doviz/doviz_ayar_karti.h"
#include "app/ekranlar/depo/doviz/doviz_denetleyici.h"
#include "app/ekranlar/depo/doviz/doviz_kartlari.h"
#include "app/ekranlar/depo/ortak/depo_baslik.h"
#include "app/ekranlar/depo/ortak/liste_parcalari.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/pencere_kisayolu.h"
#include "app/kit/sarmali_duzen.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QShortcut>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// One line of the brake's detail: the code, old → new, and the change in red (up) or green.
QWidget *frenSatiri(const FrenDetayi &f) {
    auto *w = new QWidget;
    auto *d = dpxYatayDuzen(w, 4);
    d->addWidget(depoEtiket(f.kod, 12.5, QFont::Bold, P::gri900));
    const auto kur = [](std::optional<double> x) {
        return x ? sayiTr(*x, 4) : QStringLiteral("—");
    };
    d->addWidget(
        depoEtiket(kur(f.eski) + QStringLiteral(" → ") + kur(f.yeni), 12.5, QFont::Normal, P::gri700));
    // A missing change counts as 0 and so gets the plus sign and the red. A negative number brings
    // its own minus, so no sign is put before it.
    const double degisim = f.degisim.value_or(0);
    d->addWidget(depoEtiket((degisim >= 0 ? QStringLiteral("+") : QString()) + sayiTr(degisim, 2) + u'%',
                            12.5, QFont::Bold, degisim >= 0 ? P::kirmizi600 : P::yesil700));
    return w;
}

QWidget *sutun(QList<QWidget *> kartlar) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 14);
    for (QWidget *k : kartlar)
        d->addWidget(k);
    // The stretch takes the spare height, so the cards of the shorter column stay at the top at
    // their own size.
    d->addStretch();
    return w;
}

} // namespace

DepoDovizEkrani::DepoDovizEkrani(Kapsayici &oturum, DovizSorgusu sorgu, QWidget *ust,
                                 const FiyatArayuzu *arayuz)
    : DepoEkrani(oturum, QStringLiteral("DepoDovizEkrani"), Qt::Vertical, ust) {
    denetleyici_ = new DovizDenetleyici(oturum, sorgu, this, arayuz, this);
    govdeDuzeni_ = govdeTutucusu();

    // The search field outlives the cards: it keeps its text and focus across every reload.
    DovizDenetleyici *dn = denetleyici_;
    arama_ = new DpxGirdi({.metin = sorgu.q,
                           .ipucu = QStringLiteral("Ürün adı, kod, barkod"),
                           .onEk = new IkonEtiketi(Ikon{0xf002}, 12, QColor::fromRgba(P::gri400)),
                           .degisti =
                               [dn](const QString &metin) {
                                   dn->aramaDegisti(metin);
                               }},
                          this);
    arama_->setObjectName(QStringLiteral("dovizArama"));
    // The field has no place until a page is drawn; until then it would float over the screen's
    // corner.
    arama_->hide();

    connect(pencereKisayolu(this, Qt::Key_F5), &QShortcut::activated, dn, &DovizDenetleyici::tazele);
    connect(dn, &DovizDenetleyici::degisti, this, &DepoDovizEkrani::yenile);
    // The first draw does not wait for a signal: it puts up the header and the spinner, or
    // whatever the controller already holds.
    yenile();
}

DepoDovizEkrani::~DepoDovizEkrani() = default;

void DepoDovizEkrani::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    const bool genis = width() - 36 >= kGenisEsik;
    // Only crossing the threshold rebuilds the body, not every step of a resize. Before the first
    // page just the flag is kept, and the first icerikKur reads it.
    if (genis != genis_) {
        genis_ = genis;
        if (denetleyici_->sonSayfa())
            icerikKur();
    }
}

void DepoDovizEkrani::basligiKur() {
    const DovizDenetleyici &d = *denetleyici_;
    // There are three states: no value before the first page, then false or true. The first two
    // show no buttons, and the header is rebuilt only when the state changes.
    const std::optional<bool> yazabilir = d.sonSayfa() ? std::optional<bool>(d.yazabilir()) : std::nullopt;
    if (!baslik_ || yazabilir != baslikYazabilir_) {
        baslikYazabilir_ = yazabilir;
        if (baslik_)
            baslik_->deleteLater();
        // Both buttons belong to the old header, so their pointers are cleared here; a user
        // without the right to write leaves them null.
        kurYenile_ = nullptr;
        guncelle_ = nullptr;
        QList<QWidget *> eylemler;
        if (yazabilir.value_or(false)) {
            kurYenile_ = new DpxDugme({.etiket = QStringLiteral("TCMB'den Yenile"), .simge = Ikon{0xf021}});
            kurYenile_->setObjectName(QStringLiteral("kurYenile"));
            guncelle_ = new DpxDugme({.etiket = QStringLiteral("Site Fiyatlarını Güncelle"),
                                      .simge = Ikon{0xf0ee},
                                      .birincil = true});
            guncelle_->setObjectName(QStringLiteral("siteGuncelle"));
            eylemler << kurYenile_ << guncelle_;
        }
        baslik_ = new DepoBaslik(oturum_, QStringLiteral("doviz"), eylemler);
        baslikYeri_->layout()->addWidget(baslik_);
    }
    DovizDenetleyici *dn = denetleyici_;
    const bool mesgul = d.mesgul();
    // While the controller is busy the buttons get an empty function, so a click has no second
    // write to start. This runs on every signal, also when the header itself is kept.
    if (kurYenile_)
        kurYenile_->setEylem(mesgul ? std::function<void()>()
                                    : std::function<void()>([dn] { dn->kurYenile(); }));
    if (guncelle_)
        guncelle_->setEylem(mesgul ? std::function<void()>()
                                   : std::function<void()>([dn] { dn->simdiGuncelle(); }));
}

void DepoDovizEkrani::yenile() {
    const DovizDenetleyici &d = *denetleyici_;
    basligiKur();
    // A load shows the bar only over a page already drawn, as the first load has its own spinner
    // card; a running write shows it either way.
    ilerleme_->setVisible((d.yukleniyor() && d.sonSayfa()) || d.mesgul());
    if (d.sonSayfa()) {
        // The same version means the same content, so the body stays and only the busy states
        // below are set on it.
        if (d.sayfaSurumu() != cizilenSurum_)
            icerikKur();
        DovizDenetleyici *dn = denetleyici_;
        if (frenOnay_)
            frenOnay_->setEylem(d.mesgul() ? std::function<void()>()
                                           : std::function<void()>([dn] { dn->frenOnay(); }));
        if (ayar_)
            ayar_->mesgulAyarla(d.mesgul());
        // With a page at hand the function ends here, so a later failed load leaves that page
        // standing and the error card is for a screen without one.
        return;
    }
    // Nothing to show yet: a card with the spinner, or the error card with "Tekrar dene".
    if (govde_) {
        govde_->deleteLater();
        govde_ = nullptr;
    }
    hataKarti_ = nullptr;
    if (d.hata()) {
        DovizDenetleyici *dn = denetleyici_;
        auto *hata = DpxDurumKarti::hata(
            depoHataMetni(d.hata()), [dn] { dn->tazele(); }, DpxDurumKarti::Cerceve::kart);
        hata->setObjectName(QStringLiteral("dovizHataKarti"));
        hataKarti_ = hata;
        govde_ = hata;
    } else {
        auto *yer = new QWidget;
        auto *yd = dpxDikeyDuzen(yer, -1, {0, 40, 0, 40});
        yd->addWidget(DpxDonenSimge::halka(yer), 0, Qt::AlignHCenter);
        govde_ = new DpxKart(yer);
    }
    govdeDuzeni_->addWidget(govde_);
}

void DepoDovizEkrani::icerikKur() {
    const DovizDenetleyici &d = *denetleyici_;
    const DovizSayfasi &p = *d.sonSayfa();
    cizilenSurum_ = d.sayfaSurumu();
    DovizDenetleyici *dn = denetleyici_;

    // The search field and a settings card of the same saved settings outlive the old content.
    const bool aramadaOdak = arama_->odakta();
    // Hiding a widget takes its focus away, so the focus is read before this and given back at the
    // end.
    arama_->hide();
    // The old body would destroy the field along with its other children; making the screen its
    // parent takes it out in time.
    arama_->setParent(this);
    const QString kimlik = DovizAyarKarti::kimlik(p.ayar);
    DovizAyarKarti *eskiAyar = ayar_;
    if (eskiAyar && kimlik == ayarKimligi_) {
        // The kept card leaves the old body for the same reason, then receives the new page's
        // data.
        eskiAyar->setParent(this);
        eskiAyar->sayfaAyarla(p);
    } else {
        delete eskiAyar;
        const bool yazabilir = p.yazabilir;
        DovizAyarKarti::Eylemler eylemler;
        // Without the right to write both actions stay empty functions, and the card is built with
        // nothing to call.
        if (yazabilir) {
            eylemler.otomatik = [dn](bool acik) {
                dn->otomatik(acik);
            };
            eylemler.kaydet = [dn](Json ayarlar) {
                dn->ayarKaydet(std::move(ayarlar));
            };
        }
        ayar_ = new DovizAyarKarti(p, d.mesgul(), std::move(eylemler), this);
        ayarKimligi_ = kimlik;
    }
    if (govde_) {
        // deleteLater acts only once control is back in the event loop, so the old body is hidden
        // now to keep it from showing beside the new one.
        govde_->hide();
        govde_->deleteLater(); // a part of it may be running the click that got here
    }
    auto *govde = new QWidget;
    govde_ = govde;
    auto *g = dpxDikeyDuzen(govde, 14);
    // These point into the old body and are set again only if their condition holds. yenile tests
    // frenOnay_ before using it, so a stale pointer here would be followed.
    hataKarti_ = nullptr;
    frenSeridi_ = nullptr;
    frenOnay_ = nullptr;
    hataSeridi_ = nullptr;

    if (p.ayar.frenBekliyor()) {
        // It stays null when the brake has no details, and the strip is then made without that
        // part.
        QWidget *detay = nullptr;
        if (!p.ayar.frenDetay.isEmpty()) {
            detay = new QWidget;
            auto *sarmal = new SarmaliDuzen(14, 6, false, detay);
            sarmal->setContentsMargins(0, 4, 0, 0);
            for (const FrenDetayi &f : p.ayar.frenDetay)
                sarmal->addWidget(frenSatiri(f));
        }
        // A user who may only read still sees the strip, but without the button. Its action is
        // chosen by the busy state here too, since a rebuild can happen during a write.
        if (p.yazabilir) {
            frenOnay_ = new DpxDugme(
                {.etiket = QStringLiteral("Onayla ve Güncelle"), .simge = Ikon{0xf00c}, .birincil = true});
            frenOnay_->setObjectName(QStringLiteral("frenOnay"));
            frenOnay_->setEylem(d.mesgul() ? std::function<void()>()
                                           : std::function<void()>([dn] { dn->frenOnay(); }));
        }
        frenSeridi_ = dovizSeridi(
            Ikon{0xf071}, {P::amber700, P::turuncu50, P::turuncu200},
            QStringLiteral("Kur değişimi onayınızı bekliyor"),
            QStringLiteral("Kurlardaki değişim belirlediğiniz %") + dovizTl(p.ayar.frenEsikYuzde) +
                QStringLiteral(" eşiğini aştı. Siz onaylayana kadar sitedeki dövizli fiyatlar "
                               "değiştirilmiyor."),
            detay, frenOnay_);
        frenSeridi_->setObjectName(QStringLiteral("frenSeridi"));
        g->addWidget(frenSeridi_);
    }
    if (!p.sonHata.isEmpty()) {
        hataSeridi_ = dovizSeridi(Ikon{0xf071}, {P::kirmizi600, P::kirmizi50, P::kirmizi200},
                                  QStringLiteral("TCMB kurları son denemede alınamadı"),
                                  p.sonHata + QStringLiteral(" · Son deneme ") + dovizTarihSaat(p.sonDeneme) +
                                      QStringLiteral(". Fiyatlar son alınan bültenle hesaplanıyor."));
        hataSeridi_->setObjectName(QStringLiteral("kurHataSeridi"));
        g->addWidget(hataSeridi_);
    }
    kurKartlari_ = new KurKartlari(p);
    g->addWidget(kurKartlari_);

    urunler_ =
        new DovizUrunlerKarti(p, d.sorgu(), arama_, [dn](const DovizSorgusu &s) { dn->sorguAyarla(s); });
    QWidget *bulten = bultenKarti(p);
    QWidget *gecmis = dovizGecmisKarti(p);
    // The right column is fixed at 340 and the left one takes the rest: a body 1000 wide leaves
    // 646 after the gap of 14.
    if (genis_) {
        auto *satir = dpxYatayDuzen(nullptr, 14);
        satir->addWidget(sutun({bulten, urunler_}), 1);
        QWidget *sag = sutun({ayar_, gecmis});
        sag->setFixedWidth(340);
        satir->addWidget(sag, 0);
        // The row was made without a parent; adding it hands the layout and the widgets in it to
        // the new body.
        g->addLayout(satir);
    } else {
        // One column, in the order of the wide view's left side and then its right. The casts give
        // the braced list a single element type, which the loop needs to deduce it.
        for (QWidget *k :
             {bulten, static_cast<QWidget *>(urunler_), static_cast<QWidget *>(ayar_.data()), gecmis})
            g->addWidget(k);
    }
    // setParent leaves a widget hidden, so a card carried over from the old body needs this to
    // appear again.
    ayar_->show();
    govdeDuzeni_->addWidget(govde);
    // Focus returns only if the field had it, so typing goes on across a reload and other reloads
    // take the focus from nobody.
    if (aramadaOdak)
        arama_->alan()->setFocus();
}

} // namespace tarvix
