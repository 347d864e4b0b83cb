/*
 * Shows the stock count page and passes what the user does on to the controller, which holds the
 * state. The constructor gives the controller a set of questions, the windows and messages it may
 * open over this screen, and gives the body a set of actions that call back into the controller.
 * After that the flow is a circle: an action changes the controller, it emits degisti, and
 * yenile() redraws the header, the band, the scan field and one of three states from what the
 * controller then reports. Apart from the header's key and the error text, the screen keeps no
 * state of its own, so a new feature belongs in the controller first.
 */
#include "app/ekranlar/depo/sayim/depo_sayim_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_belirsiz_bandi.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/ortak/depo_baslik.h"
#include "app/ekranlar/depo/ortak/liste_parcalari.h"
#include "app/ekranlar/depo/sayim/sayim_denetleyici.h"
#include "app/ekranlar/depo/sayim/sayim_panelleri.h"
#include "app/ekranlar/depo/sayim/sayim_pencereleri.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/depo_form.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/pencere_kisayolu.h"

#include <QPointer>
#include <QProgressBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// Asks before a count is cancelled and returns the answer to the controller through iptalOnayi.
// The heading is taken by value because the coroutine outlives the call that started it, and after
// the wait only its own local is used.
QCoro::Task<bool> iptalSor(QWidget *baglam, SayimBasligi sayim) {
    DpxOnayAyari ayar;
    ayar.metin = sayim.ad() + QStringLiteral(" kapanacak.");
    ayar.maddeler = {QStringLiteral("Hiçbir düzeltme hareketi yazılmaz, stoklara dokunulmaz."),
                     QStringLiteral("Okutulan satırlar tarihçe için durur."),
                     QStringLiteral("Bu işlem geri alınamaz.")};
    ayar.tehlike = true;
    QString baslik = QStringLiteral("Sayım iptal edilsin mi?");
    QString onay = QStringLiteral("Evet, iptal et");
    const bool evet = co_await dpxOnay(baglam, std::move(baslik), std::move(onay), std::move(ayar));
    co_return evet;
}

} // namespace

// The order matters: the questions are moved into the controller, the field and the body's actions
// capture the controller, and the body takes the field. The first yenile() needs all of them.
DepoSayimEkrani::DepoSayimEkrani(Kapsayici &oturum, SayimSorgusu sorgu, QWidget *ust)
    : DepoEkrani(oturum, QStringLiteral("DepoSayimEkrani"), Qt::Vertical, ust) {
    SayimDenetleyici::Sorular s;
    s.hata = [this](const QString &baslik, const QString &detay) {
        dpxHata(this, baslik, detay);
    };
    s.bildirim = [this](const QString &mesaj) {
        dpxBildirim(this, mesaj);
    };
    s.adaySec = [this](QList<DepoKarti> adaylar) {
        return adaySecPenceresi(this, std::move(adaylar));
    };
    s.miktarDuzelt = [this](SayimSatiri satir) {
        return miktarDuzeltPenceresi(this, std::move(satir));
    };
    s.tamamla = [this](SayimBasligi sayim, SayimOzeti ozet, qint64 tahmin) {
        return sayimTamamlaPenceresi(this, std::move(sayim), std::move(ozet), tahmin);
    };
    s.iptalOnayi = [this](SayimBasligi sayim) {
        return iptalSor(this, std::move(sayim));
    };
    s.yeniSayim = [this](QList<IdAd> depolar) {
        return yeniSayimPenceresi(this, oturum_, std::move(depolar));
    };
    denetleyici_ = new SayimDenetleyici(oturum, std::move(sorgu), std::move(s), this);
    // The lambdas below capture this pointer by value, so those that only forward to the
    // controller need not capture the screen.
    SayimDenetleyici *d = denetleyici_;

    QWidget *sayfa = iskelet().sayfa;
    QVBoxLayout *icerik = iskelet().icerik;

    // Enter in the field and the body's own okut action both end in the controller's okut(), so a
    // scan takes the same path either way.
    okutma_ = new DpxGirdi({.ipucu = QStringLiteral("Barkod okutun..."),
                            .esAralikli = true,
                            .onEk = new IkonEtiketi(Ikon{0xf02a}, 13, QColor::fromRgba(Tema::Palet::gri500)),
                            .degisti = [d](const QString &m) { d->okutmaMetniDegisti(m); },
                            .enter = [d] { d->okut(); },
                            .otomatikOdak = true});
    okutma_->setObjectName(QStringLiteral("sayimOkutma"));
    SayimGovdesi::Eylemler e;
    e.okut = [d] {
        d->okut();
    };
    e.satir = [d](qint64 kartId, double miktar, QString mod) {
        d->satir(kartId, miktar, std::move(mod));
    };
    e.duzelt = [d](const SayimSatiri &satir) {
        d->satirDuzelt(satir);
    };
    e.sec = [d](qint64 id) {
        d->sayimSec(id);
    };
    e.listeSec = [d](const QString &liste) {
        d->listeSec(liste);
    };
    e.yeniSayim = [d] {
        d->yeniSayim();
    };
    e.hata = [this](const QString &baslik, const QString &detay) {
        dpxHata(this, baslik, detay);
    };

    // Over the count: an ending whose outcome is open, until it is settled.
    bant_ = new DepoBelirsizBandi([d] { d->kaydedildiSay(); }, [d] { d->yenidenGonder(); }, sayfa);
    icerik->addWidget(bant_);
    // As tall as the state shown: a stacked widget would keep the count's height under a short
    // failure card and push its retry below the window.
    durumlar_ = new DepoYigin(sayfa);
    // The order of the ekle calls fixes the numbers used by goster() and gorunum(): 0 loading, 1
    // failure, 2 the body. A state added between them would shift the later ones.
    durumlar_->ekle(DpxDurumKarti::yukleniyor(DpxDurumKarti::Cerceve::kart));
    // An empty holder without margins. The failure card is put into it by yenile(), when there is
    // an error text to show.
    hataYeri_ = new QWidget;
    hataYeri_->setLayout(new QVBoxLayout);
    hataYeri_->layout()->setContentsMargins(0, 0, 0, 0);
    durumlar_->ekle(hataYeri_);
    govde_ = new SayimGovdesi(okutma_, std::move(e));
    durumlar_->ekle(govde_);
    icerik->addWidget(durumlar_);
    // Takes the spare height, so a short state stays at the top of the page.
    icerik->addStretch();

    connect(pencereKisayolu(this, Qt::Key_F5), &QShortcut::activated, d, &SayimDenetleyici::tazele);
    connect(d, &SayimDenetleyici::degisti, this, &DepoSayimEkrani::yenile);
    connect(d, &SayimDenetleyici::odakIstendi, this, [this] {
        // Not while a window is open over the screen (a refused scan's error): the field would
        // take the keys from it, and the Enter that closes it would send the barcode put back in
        // the field again. The window gives the focus back to the field when it closes.
        QTimer::singleShot(0, this, [this] {
            // Both tests run when the event loop reaches the timer, after the current handlers
            // have finished, so they see the state of that moment. With the screen as its context,
            // the call is dropped if the screen is destroyed first.
            if (okutma_->isVisible() && !DpxDiyalogKatmani::enUstteki(this))
                okutma_->setFocus();
        });
    });
    // Draws the starting state at once instead of waiting for the first degisti.
    yenile();
}

DepoSayimEkrani::~DepoSayimEkrani() = default;

int DepoSayimEkrani::gorunum() const {
    return durumlar_->gosterilen();
}

QString DepoSayimEkrani::hataMetni() const {
    return hataMetni_;
}

// Rebuilds the header only when something it depends on has changed.
void DepoSayimEkrani::basligiKur() {
    const SayimDenetleyici &d = *denetleyici_;
    // Null while there is no page; both flags are then false and the header has no buttons.
    const SayimSayfasi *s = d.sayfa();
    const bool yazabilir = s && s->yazabilir;
    const bool acik = s && s->aktif && s->aktif->acik();
    // One digit each for may write, count open and busy: "110" is a writer with an open count and
    // nothing running, which gives three working buttons, and "100" leaves just the one that
    // starts a count. Anything new that the header depends on must join this key, or the old
    // header stays.
    const QString anahtar = QString::number(yazabilir) + QString::number(acik) + QString::number(d.mesgul());
    if (baslik_ && anahtar == baslikAnahtari_)
        return;
    baslikAnahtari_ = anahtar;
    // Deleted later rather than at once, since this refresh may be running inside a click on one
    // of the old header's buttons.
    if (baslik_)
        baslik_->deleteLater();
    // The old buttons go with their header, so the pointers are cleared first; those not made
    // again below stay null for the accessors.
    yeni_ = tamamla_ = iptal_ = nullptr;
    QList<QWidget *> eylemler;
    if (yazabilir) {
        SayimDenetleyici *dn = denetleyici_;
        const bool mesgul = d.mesgul();
        // While the controller is busy each button is built without an action. The busy flag is
        // part of the key, so the header is built again with working buttons when it clears.
        const auto eylem = [mesgul](std::function<void()> f) {
            return mesgul ? std::function<void()>() : f;
        };
        // Still offered while a count is open, but then not as the primary button, as that place
        // goes to completing the count.
        yeni_ = new DpxDugme({.etiket = QStringLiteral("Yeni Sayım Başlat"),
                              .simge = Ikon{0xf067},
                              .birincil = !acik,
                              .eylem = eylem([dn] { dn->yeniSayim(); })});
        yeni_->setObjectName(QStringLiteral("yeniSayim"));
        eylemler << yeni_;
        if (acik) {
            tamamla_ = new DpxDugme({.etiket = QStringLiteral("Sayımı Tamamla"),
                                     .simge = Ikon{0xf00c},
                                     .birincil = true,
                                     .eylem = eylem([dn] { dn->tamamla(); })});
            tamamla_->setObjectName(QStringLiteral("sayimiTamamla"));
            iptal_ = new DpxDugme({.etiket = QStringLiteral("İptal Et"),
                                   .simge = Ikon{0xf00d},
                                   .eylem = eylem([dn] { dn->iptal(); })});
            iptal_->setObjectName(QStringLiteral("sayimiIptal"));
            eylemler << tamamla_ << iptal_;
        }
    }
    baslik_ = new DepoBaslik(oturum_, QStringLiteral("sayim"), eylemler);
    baslikYeri_->layout()->addWidget(baslik_);
}

void DepoSayimEkrani::yenile() {
    const SayimDenetleyici &d = *denetleyici_;
    basligiKur();
    const auto &durum = d.durum();
    // For a reload over data already there. The first load has no value yet and shows the loading
    // card instead.
    ilerleme_->setVisible(durum.yukleniyor && durum.deger.has_value());
    // Written only on a difference, such as the controller clearing the field or putting a barcode
    // back. Text the user has just typed, once the controller holds it too, is not set over the
    // field again.
    if (okutma_->metin() != d.okutmaMetni())
        okutma_->setMetin(d.okutmaMetni());
    // The count is held while the band over it shows (the editor's rule).
    DpxFormDurumu::govdeIcin(govde_, bant_);
    // Comes before the branches, which return early, so the band is brought up to date in all
    // three states.
    bant_->goster(d.belirsizMetni(), d.mesgul());
    // Tested before the error: as long as the controller has a page, a failed reload leaves the
    // count on the screen.
    if (const SayimSayfasi *s = d.sayfa()) {
        govde_->ayarla(*s, d.sorgu(), d.sonOkutma(), d.mesgul());
        durumlar_->goster(2);
        return;
    }
    if (durum.hata) {
        SayimDenetleyici *dn = denetleyici_;
        // Retry calls the same tazele() as F5, and hataMetni_ is what hataMetni() returns.
        depoHataKartiKoy(hataYeri_, hataMetni_, depoHataMetni(durum.hata), [dn] { dn->tazele(); });
        durumlar_->goster(1);
        return;
    }
    // Neither a page nor an error, so the first answer is still awaited.
    durumlar_->goster(0);
}

} // namespace tarvix
