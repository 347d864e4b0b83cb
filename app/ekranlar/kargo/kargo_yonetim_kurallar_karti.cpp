/*
 * Draws the shipping rules form and ties each input straight to a field of the controller's form
 * object. The controller's degisti signal leads to ciz, which throws the old card away and builds
 * a new one from the current state. Inputs write into the fields themselves; those that change the
 * layout call ciz again, the others just basligiYenile, so typing does not lose its input widget.
 * Since widgets hold pointers into the form, a refill of the form has to be followed by a redraw.
 */
#include "app/ekranlar/kargo/kargo_yonetim_kurallar_karti.h"

#include "app/core/tema.h"
#include "app/ekranlar/kargo/kargo_yonetim_kurallar.h"
#include "app/ekranlar/kargo/kargo_yonetim_parcalari.h"
#include "app/core/siteyi_ac.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kKamyon{0xf0d1};

QLabel *etiket(const QString &metin, QRgb renk = Tema::Palet::gri700, int piksel = 13,
               QFont::Weight agirlik = QFont::Normal) {
    return kyYazi(metin, renk, piksel, agirlik);
}

// Builds the drop-down's choices and notes on the way whether the current value is among them. An
// empty value adds no entry.
QList<DpxSecenek<QString>> secenekler(const QList<std::pair<QString, QString>> &tablo, const QString &deger) {
    QList<DpxSecenek<QString>> l;
    bool var = false;
    for (const auto &[k, e] : tablo) {
        l.append({k, e});
        var = var || k == deger;
    }
    // A value the site holds but the table lacks stays chosen and goes back unchanged.
    if (!var && !deger.isEmpty())
        l.prepend({deger, deger});
    return l;
}

// For display only: cuts one leading scheme, in any letter case, and leaves text without one as it
// is.
QString semasiz(QString url) {
    for (const char *on : {"https://", "http://"})
        if (url.startsWith(QLatin1String(on), Qt::CaseInsensitive))
            return url.mid(int(qstrlen(on)));
    return url;
}

} // namespace

KgKurallarKarti::KgKurallarKarti(AzIstemci &istemci, bool yazabilir, std::function<void()> kaydedildi,
                                 QWidget *ust)
    : QWidget(ust), yazabilir_(yazabilir) {
    setObjectName(QStringLiteral("kk-kart"));
    // The callbacks go to the controller, whose coroutines may resume late, so they hold a guarded
    // pointer instead of the bare this.
    QPointer<KgKurallarKarti> ben(this);
    KgKurallarDenetleyici::Sorular s;
    s.hata = [ben](const QString &b, const QString &m) {
        if (ben)
            dpxHata(ben, b, m);
    };
    s.bildirim = [ben](const QString &m) {
        if (ben)
            dpxBildirim(ben, m);
    };
    // Not a coroutine itself: it passes on the task dpxOnay returns, so no captured value has to
    // live on in a coroutine frame of this lambda.
    s.onay = [ben](QString b, QString dugme, QString m, bool tehlike) -> QCoro::Task<bool> {
        DpxOnayAyari o;
        o.metin = std::move(m);
        o.tehlike = tehlike;
        return dpxOnay(ben, std::move(b), std::move(dugme), std::move(o));
    };
    s.kaydedildi = std::move(kaydedildi);
    d_ = new KgKurallarDenetleyici(istemci, std::move(s), this);
    // The layout must exist before the first ciz, which adds the card to it, and the signal must
    // be connected before yukle, which emits it at once. That first ciz has no data yet and just
    // hides the widget.
    dizi_ = dpxDikeyDuzen(this);
    connect(d_, &KgKurallarDenetleyici::degisti, this, &KgKurallarKarti::ciz);
    ciz();
    // The returned task is dropped on purpose of form: a QCoro task starts at once and runs on
    // without its handle. The result arrives through degisti.
    d_->yukle();
}

void KgKurallarKarti::yazabilirAyarla(bool yazabilir) {
    if (yazabilir == yazabilir_)
        return;
    // The right to edit is built into the widgets, as enabled states, handlers and the two header
    // buttons, so a change needs a full redraw. An unchanged value returns early and spares the
    // inputs.
    yazabilir_ = yazabilir;
    ciz();
}

// Runs after every keystroke as well as at the end of ciz. The pointers are guarded because a card
// without the right to edit has neither the count nor the buttons. Both buttons work only with
// something to save and no save under way.
void KgKurallarKarti::basligiYenile() {
    const bool acik = d_->form().farklar().sayi > 0 && !d_->kaydediliyor();
    if (degisiklik_)
        degisiklik_->setText(d_->degisiklikMetni());
    for (DpxDugme *b : {vazgec_.data(), kaydet_.data()})
        if (b)
            b->setEnabled(acik);
}

// Chooses between three views: nothing, an error with a retry button, or the form. The error view
// appears only while no data has ever been loaded; if a later read fails, the form stays.
void KgKurallarKarti::ciz() {
    if (kart_)
        kart_->deleteLater();
    kart_ = nullptr;
    const KgKurallarFormu &f = d_->form();
    const bool hataVar = !d_->yuklemeHatasi().isEmpty();
    // Hidden in two cases: nothing is loaded and no error is known, as during the first read, or
    // the data came and says the store is not connected.
    if ((!f.dolu() && !hataVar) || (f.dolu() && !hataVar && !f.bagli())) {
        hide();
        return;
    }
    QWidget *sondaki = nullptr;
    if (yazabilir_ && f.dolu()) {
        // Created empty, with the text and the buttons' states set by basligiYenile once the card
        // is complete.
        degisiklik_ = etiket(QString(), Tema::Palet::gri500, 12);
        KgKurallarDenetleyici *d = d_;
        vazgec_ = new DpxDugme({.etiket = QStringLiteral("Vazgeç"), .eylem = [d] {
                                    d->vazgec();
                                }});
        vazgec_->setObjectName(QStringLiteral("kk-vazgec"));
        kaydet_ = new DpxDugme({.etiket = QStringLiteral("Kaydet"), .birincil = true, .eylem = [d] {
                                    d->kaydet();
                                }});
        kaydet_->setObjectName(QStringLiteral("kk-kaydet"));
        sondaki = kySatir({degisiklik_, vazgec_, kaydet_});
    }
    QWidget *govde = nullptr;
    if (hataVar && !f.dolu()) {
        govde = new QWidget;
        auto *d = dpxDikeyDuzen(govde, -1, {16, 12, 16, 14});
        d->addWidget(etiket(d_->yuklemeHatasi(), Tema::hata));
        // The retry clears the error before it reads, so the redraw it sets off finds neither data
        // nor error and the card disappears until the answer is in.
        KgKurallarDenetleyici *dp = d_;
        auto *tekrar = new DpxDugme({.etiket = QStringLiteral("Yeniden dene"), .eylem = [dp] {
                                         dp->yukle();
                                     }});
        d->addWidget(kySatir({tekrar}));
    } else {
        govde = form();
    }
    auto *b = new DpxKartBasligi(kKamyon, QColor::fromRgba(Tema::birincil),
                                 QStringLiteral("Sitenin kargo kuralları"), {}, sondaki);
    kart_ = new DpxKart(b, govde, QMargins(0, 0, 0, 12));
    dizi_->addWidget(kart_);
    basligiYenile();
    show();
}

// Needs loaded data, since f.veri() reads an optional without a test; ciz calls it only then. The
// small helpers capture by reference and are used during this call alone, while the handlers they
// install live on and therefore copy their pointers. Those point at fields of the controller's own
// form object, which stays in place.
QWidget *KgKurallarKarti::form() {
    KgKurallarFormu &f = d_->form();
    const bool y = yazabilir_;
    QPointer<KgKurallarKarti> ben(this);
    // A flag that shows or hides part of the form draws it again; a text only moves the count.
    const auto yapiDegisti = [ben] {
        if (ben)
            ben->ciz();
    };
    const auto metinDegisti = [ben] {
        if (ben)
            ben->basligiYenile();
    };
    // Each flag made here redraws the card when it changes, and the redraw also renews the count.
    // Without the right to edit the box is disabled and gets no handler.
    const auto onay = [&](bool *bayrak, const QString &metin, const QString &anahtar) {
        auto *k = new DpxOnayKutusu(*bayrak, metin);
        if (!anahtar.isEmpty())
            k->setObjectName(anahtar);
        k->setEnabled(y);
        if (y)
            k->setDegisti([bayrak, yapiDegisti](bool v) {
                *bayrak = v;
                yapiDegisti();
            });
        return k;
    };
    // Stores the text exactly as typed; it becomes a number only when the differences are worked
    // out. A half-typed amount is therefore kept and is refused, if at all, on saving.
    const auto tutarAlani = [&](QString *metin, const QString &anahtar, bool acik) {
        DpxGirdi::Ayar a;
        a.metin = *metin;
        a.sayisal = true;
        a.saltOkunur = !acik;
        a.degisti = [metin, metinDegisti](const QString &m) {
            *metin = m;
            metinDegisti();
        };
        auto *g = new DpxGirdi(a);
        g->setObjectName(anahtar);
        g->setFixedWidth(200);
        return g;
    };
    // Another style does not alter the layout, so the count alone is renewed and the drop-down
    // stays in place.
    const auto stilSecici = [&](QString *deger, const QList<std::pair<QString, QString>> &tablo) {
        auto *s = new DpxSecici<QString>(*deger, secenekler(tablo, *deger), {});
        s->setFixedWidth(200);
        s->setEnabled(y);
        if (y)
            s->setDegisti([deger, metinDegisti](const QString &v) {
                *deger = v;
                metinDegisti();
            });
        return s;
    };
    const auto baslik = [](const QString &m) {
        return etiket(m, Tema::Palet::gri900, 13, QFont::Bold);
    };
    const auto not_ = [&f](const char *blok, const QString &ad) {
        return etiket(ad + QStringLiteral(" okunamadı: ") + f.blokHatasi(blok), Tema::hata, 12);
    };

    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 8, {16, 12, 16, 14});
    d->addWidget(etiket(QStringLiteral("Kaydedince ") + semasiz(azS(azAlan(f.veri(), "url"))) +
                            QStringLiteral(" sitesine hemen uygulanır."),
                        Tema::Palet::gri500, 12));
    d->addWidget(baslik(QStringLiteral("Kargo ücreti")));
    if (!f.kuralVar()) {
        d->addWidget(not_("kural", QStringLiteral("Kargo kuralları")));
    } else {
        d->addWidget(
            onay(&f.sistem, QStringLiteral("Sitede kargo ücreti alınsın"), QStringLiteral("kk-sistem")));
        auto *sabit = new DpxSecici<bool>(
            f.sabit, {{true, QStringLiteral("Sabit ücret")}, {false, QStringLiteral("Ürüne göre")}}, {});
        sabit->setObjectName(QStringLiteral("kk-sabit"));
        sabit->setFixedWidth(200);
        // The kind of fee can be changed only while charges are on. The free shipping part further
        // down does not depend on that switch.
        sabit->setEnabled(y && f.sistem);
        if (y && f.sistem)
            sabit->setDegisti([&f, yapiDegisti](const bool &v) {
                f.sabit = v;
                yapiDegisti();
            });
        QList<QWidget *> ikili{sabit};
        // Desi mode shows the fee even with per-product charging, because it is the fallback named
        // in the note below. Hiding the field removes just the widget: the amount stays in the
        // form and still goes out with the rules.
        if (f.sabit || f.desiSistemi())
            ikili << tutarAlani(&f.ucret, QStringLiteral("kk-ucret"), y && f.sistem);
        d->addWidget(kySatir(ikili));
        d->addWidget(
            etiket(f.sabit ? QStringLiteral("Sepette kaç ürün olursa olsun tek seferlik kargo ücreti alınır.")
                           : QStringLiteral("Her ürünün kendi kargo ücreti sepette toplanır."),
                   Tema::Palet::gri500, 12));
        if (f.desiSistemi())
            d->addWidget(
                etiket(QStringLiteral(
                           "Desi modu açık: sepet kargosu desi tablosundan hesaplanır. Sabit ücret yalnız "
                           "sepeti hiçbir kargo taşıyamazsa uygulanır."),
                       Tema::Palet::gri500, 12));
    }
    d->addWidget(baslik(QStringLiteral("Ücretsiz kargo")));
    if (f.kuralVar()) {
        d->addWidget(onay(&f.limitAcik, QStringLiteral("Belirli tutarın üzerinde kargo bedava"),
                          QStringLiteral("kk-limit-ac")));
        if (f.limitAcik) {
            d->addWidget(kySatir({etiket(QStringLiteral("Sepet tutarı en az (₺)")),
                                  tutarAlani(&f.limit, QStringLiteral("kk-limit"), y)}));
            d->addWidget(onay(&f.urunDetay, QStringLiteral("Ürün sayfasında eşiği göster"), {}));
        }
    }
    // A missing block is reported whether or not the threshold is on. The settings themselves show
    // only with the threshold on, and hiding them leaves their values as they are.
    if (!f.gosterimVar()) {
        d->addWidget(not_("gosterim", QStringLiteral("Sepet gösterim ayarları")));
    } else if (f.limitAcik) {
        d->addWidget(onay(&f.sepet, QStringLiteral("Sepette \"ücretsiz kargoya kalan\" şeridi"), {}));
        if (f.sepet)
            d->addWidget(
                kySatir({stilSecici(&f.sepetRenk, kgStiller()), stilSecici(&f.sepetBoyut, kgBoyutlar())}));
        d->addWidget(onay(&f.sayac, QStringLiteral("Sipariş özetinde \"X ₺ daha ekleyin\" sayacı"), {}));
        if (f.sayac)
            d->addWidget(kySatir({stilSecici(&f.sayacRenk, kgStiller())}));
    }
    auto *firmaBaslik = baslik(QStringLiteral("Kargo firmaları"));
    auto *panel = new DpxBaglanti(QStringLiteral("Logo, sıra, yeni firma"),
                                  [] { siteyiAc(QStringLiteral("/eticaret/site/vitrin/kargo-firma")); });
    d->addWidget(kySatir({firmaBaslik, panel}));
    if (!f.firmalarVar())
        d->addWidget(not_("firmalar", QStringLiteral("Kargo firmaları")));
    else if (f.firmalar.isEmpty())
        d->addWidget(etiket(QStringLiteral("Sitede kargo firması yok."), Tema::Palet::gri500, 12));
    // Iterates by non-const reference so that fp points at the list's own element, not at a copy.
    // These pointers hold until the list is replaced; the controller emits degisti after each
    // doldur and tabanAl, which rebuilds the rows.
    for (KgFirma &firma : f.firmalar) {
        const QString id = QString::number(firma.id);
        // A company without a title is shown by its number, for example "#12".
        auto *k =
            new DpxOnayKutusu(firma.durum, firma.baslik.isEmpty() ? QStringLiteral("#") + id : firma.baslik);
        k->setObjectName(QStringLiteral("kk-firma-") + id);
        k->setFixedWidth(240);
        k->setEnabled(y);
        KgFirma *fp = &firma;
        if (y)
            k->setDegisti([fp, metinDegisti](bool v) {
                fp->durum = v;
                metinDegisti();
            });
        DpxGirdi::Ayar a;
        a.metin = firma.takip;
        a.ipucu = QStringLiteral("Takip adresi (https://…)");
        a.saltOkunur = !y;
        a.degisti = [fp, metinDegisti](const QString &m) {
            fp->takip = m;
            metinDegisti();
        };
        auto *takip = new DpxGirdi(a);
        takip->setObjectName(QStringLiteral("kk-takip-") + id);
        auto *satir = new QWidget;
        auto *s = dpxYatayDuzen(satir, 10);
        s->addWidget(k);
        s->addWidget(takip, 1);
        d->addWidget(satir);
    }
    return w;
}

} // namespace tarvix
