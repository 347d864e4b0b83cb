/*
 * Draws the barcode panel and passes what the user does to one IstasyonDenetleyici, which holds
 * the texts, the product and the saves. Widgets call the controller's parts (baslik, tarama,
 * satir, yazim); its degisti signal comes back to yenile, which goes down through listeYenile and
 * govdeYenile to the refresh of the header, the result, the product line and the last saves.
 * Fields and boxes are compared with the controller's state before they are written. Whether the
 * panel is open, narrow or closed is kept in a provider of the session, so the buttons here change
 * that provider and the panel follows it.
 */
#include "app/ekranlar/depo/istasyon/barkod_istasyonu.h"
#include "app/ekranlar/depo/depo_belirsiz_bandi.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"

#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/istasyon/istasyon_parcalari.h"
#include "app/ekranlar/depo/ortak/depo_parcalari.h"
#include "app/ekranlar/depo/urun_kayit/yeni_urun_penceresi.h"
#include "app/kit/depo_form.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_sor.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

constexpr Ikon kBarkod = kIstasyonBarkodIkonu;

// A caption over a field.
QWidget *alan(const QString &baslik, QWidget *girdi, bool zorunlu = false) {
    return new DpxAlan(baslik, zorunlu, girdi);
}

// The two header groups cast this widget's layout to QVBoxLayout, so it has to stay a vertical
// box.
QWidget *grupKutusu(QWidget *ust) {
    auto *w = new QWidget(ust);
    dpxDikeyDuzen(w, 10);
    return w;
}

// The account type as people say it; a type this build does not know is shown as it came.
QString cariTipiAdi(const QString &tip) {
    if (tip == u"tedarikci")
        return QStringLiteral("Tedarikçi");
    if (tip == u"musteri")
        return QStringLiteral("Müşteri");
    if (tip == u"her_ikisi")
        return QStringLiteral("Müşteri ve tedarikçi");
    return tip;
}

} // namespace

// By the time ustte_ is set the parameter ayar has been moved from, so the value is read from
// ayar_. This holds only while ayar_ is declared before ustte_ in the class, because members are
// initialised in the order of their declaration.
BarkodIstasyonu::BarkodIstasyonu(Kapsayici &oturum, Ayar ayar, QWidget *ust)
    : QWidget(ust), oturum_(oturum), ayar_(std::move(ayar)), ustte_(ayar_.ustte) {
    setObjectName(QStringLiteral("BarkodIstasyonu"));
    // These callbacks are the controller's way to the user: notices, errors, the question for a
    // place name and the new product window are all opened on this panel, so the controller needs
    // no widget of its own for them.
    IstasyonDenetleyici::Sorular s;
    QPointer<BarkodIstasyonu> ben(this);
    s.bildirim = [this](const QString &m, const QString &alt, bool hata) {
        dpxBildirim(this, m, {.alt = alt, .hata = hata});
    };
    s.hata = [this](const QString &baslik, const QString &detay) {
        dpxHata(this, baslik, detay);
    };
    s.verilisYeriAdi = [this]() {
        DpxSorAyari a;
        a.metin = QStringLiteral("Malın nereye verildiğini tanımlayın (şantiye, şube, atölye…).");
        a.bosHata = QStringLiteral("Veriliş yeri adı boş olamaz.");
        return dpxSor(this, QStringLiteral("Yeni veriliş yeri"), QStringLiteral("Örn: Merkez Şube"),
                      std::move(a));
    };
    s.yeniUrun = [this](QString barkod) -> QCoro::Task<std::optional<qint64>> {
        // A yeniUrun given by the owner replaces the standard window completely. The belirsiz
        // callback below belongs to the standard window only, so an owner's version has to report
        // its own uncertain saves.
        if (ayar_.yeniUrun)
            return ayar_.yeniUrun(this, std::move(barkod));
        // The window can report an uncertain save at a moment when the panel is already gone. The
        // guarded pointer turns that late call into nothing instead of a use of a dead object.
        QPointer<BarkodIstasyonu> b(this);
        YeniUrunSecenekleri secenekler{.barkod = std::move(barkod), .belirsiz = [b] {
                                           if (b && b->ayar_.kaydedildi)
                                               b->ayar_.kaydedildi();
                                       }};
        return yeniUrunPenceresi(this, oturum_, std::move(secenekler));
    };
    s.kaydedildi = [this] {
        if (ayar_.kaydedildi) {
            // The callback is copied before it is called: the owner may react by replacing the
            // settings or deleting the panel, and a std::function must not be destroyed while it
            // runs.
            const auto k = ayar_.kaydedildi;
            k();
        }
    };
    // The controller has to exist before kur, because the widgets built there copy its pointer
    // into their callbacks. The settings' callbacks move into it here, so s is not used again.
    denetleyici_ = new IstasyonDenetleyici(oturum, ayar_.transfer, std::move(s), this);
    kur();
    // Connected only after kur, so that no signal can reach a refresh method before the widgets it
    // writes to exist.
    connect(denetleyici_, &IstasyonDenetleyici::degisti, this, &BarkodIstasyonu::yenile);
    connect(denetleyici_, &IstasyonDenetleyici::odakIstendi, this, &BarkodIstasyonu::odakla);
    connect(denetleyici_, &IstasyonDenetleyici::gorunurYapIstendi, this, &BarkodIstasyonu::gorunurYap);
    connect(&istasyonDurumuProvider(oturum_), &IstasyonDurumuNotifier::degisti, this,
            &BarkodIstasyonu::yenile);
    yenile();
}

BarkodIstasyonu::~BarkodIstasyonu() = default;

// Only the first show moves the focus. When yenile hides the panel and shows it again later, the
// focus stays where the user put it.
void BarkodIstasyonu::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    if (ilkGosterim_)
        return;
    ilkGosterim_ = true;
    // At the first frame the scan field takes the focus, unless a text field of the page has it.
    QTimer::singleShot(0, this, [this] {
        // The scan field is not visible while the panel is narrow or closed, or while the card
        // shows the loading, error or no warehouse page; the focus is then left alone. The test
        // runs in the timer, not at once, because the show has finished by then.
        if (barkod_->isVisible() && !istasyonMetinAlaniOdakta())
            barkod_->setFocus();
    });
}

// Counts the paints of whichever result box is on screen. Both kinds of box install this filter
// when they are built, and events are only observed: the base class returns false, so the box
// still gets each one.
bool BarkodIstasyonu::eventFilter(QObject *nesne, QEvent *olay) {
    if ((nesne == sonucIcerik_ || nesne == bulundu_) && olay->type() == QEvent::Paint)
        ++sonucBoyamasi_;
    return QWidget::eventFilter(nesne, olay);
}

// Fills the root layout from top to bottom: the rail at index 0, the scroll area, then the gap.
// yerlestir counts on this order when it inserts the card at index 1.
void BarkodIstasyonu::kur() {
    kok_ = dpxDikeyDuzen(this, 0);
    ray_ = rayKur();
    kok_->addWidget(ray_);
    kart_ = kartKur();
    // The card stands at the top of its place and is as tall as its content.
    kap_ = new QWidget(this);
    auto *kap = dpxDikeyDuzen(kap_);
    kap->addWidget(kart_);
    kap->addStretch();
    kaydirma_ = dpxDikeyKaydirma(this);
    kaydirma_->setObjectName(QStringLiteral("istasyonKaydirma"));
    // Without this the scroll area would paint its own background around the card instead of
    // letting the page's show through.
    kaydirma_->viewport()->setAutoFillBackground(false);
    kok_->addWidget(kaydirma_, 1);
    bosluk_ = new QWidget(this);
    bosluk_->setFixedHeight(14);
    kok_->addWidget(bosluk_);
    // Has to come last: yerlestir ends with yenile, which touches the rail, the host, the scroll
    // area, the gap and, when the panel is open, the card's content.
    yerlestir();
}

// Moves the one card between its two homes instead of building two, so typed texts, the focusable
// fields and the result box survive a change of the page's width.
void BarkodIstasyonu::yerlestir() {
    // Inline the card stands in the page and scrolls with it; beside the page it scrolls alone.
    if (ustte_) {
        // takeWidget gives the host back without deleting it. On the first call the host is not in
        // the scroll area yet, so the test skips this step.
        if (kaydirma_->widget() == kap_)
            kaydirma_->takeWidget();
        // Index 1 is right after the rail and before the scroll area, which stays in the layout
        // but is hidden while the card is inline. Inserting it also makes the host a child of the
        // panel again.
        kok_->insertWidget(1, kap_);
    } else {
        // On the first call the host is not in this layout and removing it changes nothing. Later
        // it must leave the layout before the scroll area takes it over, or two owners would place
        // the same widget.
        kok_->removeWidget(kap_);
        kaydirma_->setWidget(kap_);
    }
    // Inline it is as tall as what it shows: the page's spare height goes to the page's lists,
    // not into empty room under the card or the button.
    setSizePolicy(QSizePolicy::Preferred, ustte_ ? QSizePolicy::Maximum : QSizePolicy::Preferred);
    // Inline it narrows to its "Hızlı İşlem" button above the page, beside the page to its rail.
    if (daralt_)
        daralt_->setSimge(ustte_ ? Ikon{0xf077} : Ikon{0xf101});
    // What is shown depends on ustte_, and taking a widget out of its parent hides it, so the
    // visibility of all parts is worked out again after each move.
    yenile();
}

void BarkodIstasyonu::ustteAyarla(bool ustte) {
    if (ustte == ustte_)
        return;
    // Stored before yerlestir runs, since that method and the yenile at its end both read the
    // field, not the parameter.
    ustte_ = ustte;
    yerlestir();
}

// An empty value means ordinary goods in and out, where the type buttons and the header show; a
// value brings the transfer note instead. Nothing is redrawn here: the panel waits for the
// controller's degisti.
void BarkodIstasyonu::transferAyarla(std::optional<TransferKipi> transfer) {
    denetleyici_->baslik().transferAyarla(std::move(transfer));
}

// The rail holds both of its looks at once, the button for the place above the page and the card
// for the place beside it. yenile shows one of them according to ustte_.
QWidget *BarkodIstasyonu::rayKur() {
    auto *w = new QWidget(this);
    auto *d = dpxDikeyDuzen(w);
    // The callbacks keep the notifier's address and not the panel's, so the notifier has to live
    // at least as long as the rail. Opening is a request to it; the rail changes no state of its
    // own.
    IstasyonIstegiNotifier *istek = &istasyonIstegiProvider(oturum_);
    auto *dugme = new DpxDugme({.etiket = QStringLiteral("Hızlı İşlem"), .simge = kBarkod, .eylem = [istek] {
                                    istek->ac();
                                }});
    dugme->setObjectName(QStringLiteral("istasyonRayDugmesi"));
    rayDugmesi_ = dugme;
    d->addWidget(dugme, 0, Qt::AlignLeft);
    rayKarti_ = new IstasyonRayKarti([istek] { istek->ac(); }, w);
    rayKarti_->setObjectName(QStringLiteral("istasyonRayi"));
    d->addWidget(rayKarti_, 0, Qt::AlignTop);
    d->addStretch();
    return w;
}

// Builds the title row and a stack with one page for each state of the lists. Only the pages'
// frames are made here; listeYenile picks the page and writes the error text.
QWidget *BarkodIstasyonu::kartKur() {
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 12, {14, 12, 14, 14});

    auto *ust = dpxYatayDuzen(nullptr, 6);
    ust->addWidget(new IkonEtiketi(kBarkod, 14, QColor::fromRgba(P::mavi600)));
    auto *baslik = depoEtiket(QStringLiteral("Barkod ile Hızlı İşlem"), 13.5, QFont::Bold, P::gri900);
    ust->addWidget(baslik, 1);
    IstasyonDurumuNotifier *durum = &istasyonDurumuProvider(oturum_);
    // The two title buttons only write the new state to the provider. Its degisti signal then runs
    // yenile, so the panel follows in the same way when the state is changed somewhere else.
    daralt_ = new DpxDugme({.simge = Ikon{0xf101},
                            .eylem = [durum] { durum->ayarla(IstasyonDurumu::dar); },
                            .ipucu = QStringLiteral("Daralt"),
                            .ic = {7, 5, 7, 5}});
    daralt_->setObjectName(QStringLiteral("istasyonDaralt"));
    auto *kapat = new DpxDugme({.simge = Ikon{0xf00d},
                                .eylem = [durum] { durum->ayarla(IstasyonDurumu::kapali); },
                                .ipucu = QStringLiteral("Kapat"),
                                .ic = {7, 5, 7, 5}});
    kapat->setObjectName(QStringLiteral("istasyonKapat"));
    ust->addWidget(daralt_);
    ust->addWidget(kapat);
    d->addLayout(ust);

    // The order in which pages are added is their index: 0 loading, 1 failed, 2 no warehouse, 3
    // body. listeYenile and listeMetni use these numbers, so a new page belongs at the end, or
    // both methods must change with it.
    durumlar_ = new QStackedWidget;
    // 0: loading
    auto *yukleniyor = new QWidget;
    auto *yd = new QVBoxLayout(yukleniyor);
    yd->addWidget(new DpxDonenSimge(14, P::mavi600), 0, Qt::AlignCenter);
    durumlar_->addWidget(yukleniyor);
    // 1: failed
    auto *hata = new QWidget;
    auto *hd = new QVBoxLayout(hata);
    listeHatasi_ = depoEtiket(QString(), 12, QFont::Normal, P::kirmizi600);
    listeHatasi_->setAlignment(Qt::AlignCenter);
    listeHatasi_->setWordWrap(true);
    hd->addWidget(listeHatasi_);
    hd->addWidget(new DpxDugme({.etiket = QStringLiteral("Tekrar dene"),
                                .eylem =
                                    [this] {
                                        denetleyici_->baslik().listeleriYenile();
                                    }}),
                  0, Qt::AlignCenter);
    durumlar_->addWidget(hata);
    // 2: no warehouse
    auto *bos = new QWidget;
    auto *bd = new QVBoxLayout(bos);
    bd->setSpacing(8);
    bd->addWidget(new IkonEtiketi(Ikon{0xf494}, 22, QColor::fromRgba(P::gri400)), 0, Qt::AlignCenter);
    auto *bosMetin = depoEtiket(QStringLiteral("Henüz aktif depo yok."), 12, QFont::Normal, P::gri500);
    bosMetin->setAlignment(Qt::AlignCenter);
    bd->addWidget(bosMetin);
    bd->addWidget(new DpxDugme({.etiket = QStringLiteral("Depo Tanımla"),
                                .birincil = true,
                                .eylem =
                                    [this] {
                                        // Without a depoTanimla the button does nothing. As with
                                        // kaydedildi, a copy is called, because the owner's action
                                        // may take this panel away while it runs.
                                        if (ayar_.depoTanimla) {
                                            const auto eylem = ayar_.depoTanimla;
                                            eylem();
                                        }
                                    }}),
                  0, Qt::AlignCenter);
    durumlar_->addWidget(bos);
    // 3: the body
    govde_ = govdeKur();
    durumlar_->addWidget(govde_);
    d->addWidget(durumlar_);

    auto *kart = new DpxKart(govde);
    kart->setObjectName(QStringLiteral("istasyonKarti"));
    // Wrapped texts inside need the height their width gives them, more than the card's own hint.
    kart->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return kart;
}

// Builds the parts for goods in, goods out and transfers in one go, in the order they stand on
// screen. Later refreshes show, hide and fill them, so changing the movement type rebuilds none of
// these fields.
QWidget *BarkodIstasyonu::govdeKur() {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 12);

    IstasyonDenetleyici *c = denetleyici_;
    // The spinner's place is kept while it is hidden: showing it must not lay the panel out anew.
    auto *donenYeri = new QWidget;
    donenYeri->setFixedSize(16, 16);
    barkodDonen_ = new DpxDonenSimge(11, P::mavi600, donenYeri);
    barkodDonen_->setGeometry(0, 0, 16, 16);
    // Each edit goes to the controller's scan part, which keeps the text; govdeYenile writes it
    // back only when the two differ, for example after the controller has cleared it.
    auto *barkod =
        new IstasyonBarkodGirdisi({.ipucu = QStringLiteral("Barkod okutun..."),
                                   .esAralikli = true,
                                   .onEk = new IkonEtiketi(kBarkod, 13, QColor::fromRgba(P::gri500)),
                                   .sonEk = donenYeri,
                                   .degisti = [c](const QString &m) { c->tarama().degisti(m); },
                                   .enter =
                                       [c] {
                                           c->tarama().enter();
                                       }});
    barkod->setObjectName(QStringLiteral("istasyonBarkod"));
    barkod_ = barkod;
    auto *halka = new IstasyonOdakHalkasi(barkod, w);
    halka->setObjectName(QStringLiteral("istasyonBarkodHalkasi"));
    auto *barkodAlani = new QWidget;
    auto *ba = dpxDikeyDuzen(barkodAlani, 3);
    ba->addWidget(new DpxEtiket(QStringLiteral("Barkod Okut")));
    ba->addWidget(halka);
    d->addWidget(barkodAlani);
    // The ring is the context object of the connection, so Qt drops it when the ring is destroyed
    // and the callback cannot reach a dead widget.
    connect(c, &IstasyonDenetleyici::degisti, halka, [halka, c] { halka->parlamaAyarla(c->parlama()); });

    // The movement type and the header, or the transfer's note.
    turlar_ = new QWidget;
    auto *td = dpxYatayDuzen(turlar_, 8);
    // A click only reports the type. Which button looks chosen is set in govdeYenile from the
    // controller, so the two buttons cannot both stay lit.
    girisDugmesi_ = new IstasyonTurDugmesi(
        Ikon{0xf090}, QStringLiteral("Mal Girişi"), P::yesil700, P::yesil50,
        [c] { c->baslik().tipSec(QStringLiteral("giris")); }, turlar_);
    girisDugmesi_->setObjectName(QStringLiteral("istasyonGiris"));
    cikisDugmesi_ = new IstasyonTurDugmesi(
        Ikon{0xf08b}, QStringLiteral("Mal Çıkışı"), P::kirmizi600, P::kirmizi50,
        [c] { c->baslik().tipSec(QStringLiteral("cikis")); }, turlar_);
    cikisDugmesi_->setObjectName(QStringLiteral("istasyonCikis"));
    td->addWidget(girisDugmesi_, 1);
    td->addWidget(cikisDugmesi_, 1);
    d->addWidget(turlar_);
    d->addWidget(baslikKutusuKur());

    // Built without colours or texts: govdeYenile sets both, since they depend on whether a
    // transfer is chosen and still open.
    transferNotu_ = new DepoKutu({});
    transferNotu_->setObjectName(QStringLiteral("istasyonTransferNotu"));
    auto *tn = dpxDikeyDuzen(transferNotu_, 3, {12, 10, 12, 10});
    transferBaslik_ = depoEtiket(QString(), 12, QFont::Bold, P::mavi700);
    transferMetin_ = depoEtiket(QString(), 11.5, QFont::Normal, P::mavi700);
    transferMetin_->setWordWrap(true);
    tn->addWidget(transferBaslik_);
    tn->addWidget(transferMetin_);
    d->addWidget(transferNotu_);

    // An empty holder at first. sonucYenile puts the box in and hides the holder while there is no
    // result, so the space between the parts does not show an empty row.
    sonuc_ = new QWidget;
    sonuc_->setObjectName(QStringLiteral("istasyonSonuc"));
    sonucDuzeni_ = dpxDikeyDuzen(sonuc_);
    d->addWidget(sonuc_);

    satir_ = satirKur();
    d->addWidget(satir_);

    // Under the save button, so what it pushes down is only the list of the last saves.
    bant_ = new DepoBelirsizBandi([c] { c->yazim().kaydedildiSay(); }, [c] { c->yazim().yenidenGonder(); },
                                  nullptr, QStringLiteral("Aynı işlemle yeniden gönder"));
    d->addWidget(bant_);

    sonlar_ = new QWidget;
    sonlar_->setObjectName(QStringLiteral("istasyonSonlar"));
    sonlarDuzeni_ = dpxDikeyDuzen(sonlar_, 6);
    d->addWidget(sonlar_);
    d->addStretch();
    return w;
}

// The header has two faces in one box, the form and its one-paragraph summary, and baslikYenile
// shows exactly one of them.
QWidget *BarkodIstasyonu::baslikKutusuKur() {
    IstasyonDenetleyici *c = denetleyici_;
    baslikKutusu_ = new DepoKutu({.zemin = P::gri50, .kenar = P::gri200, .kose = 12});
    baslikKutusu_->setObjectName(QStringLiteral("istasyonBaslikKutusu"));
    auto *d = dpxDikeyDuzen(baslikKutusu_, 10, {12, 12, 12, 12});

    form_ = new QWidget;
    form_->setObjectName(QStringLiteral("istasyonBaslikFormu"));
    auto *f = dpxDikeyDuzen(form_, 10);
    auto *ust = dpxYatayDuzen(nullptr, 6);
    ust->addWidget(new IkonEtiketi(Ikon{0xf46d}, 12, QColor::fromRgba(P::gri600)));
    formBaslik_ = depoEtiket(QString(), 12.5, QFont::Bold, P::gri800);
    ust->addWidget(formBaslik_, 1);
    ust->addWidget(depoEtiket(QStringLiteral("bir kez doldurun"), 11, QFont::Normal, P::gri400));
    f->addLayout(ust);
    // Both groups are built now and kept. Switching between goods in and goods out only swaps
    // their visibility, so what was typed in the other group is still there.
    girisGrubu_ = girisGrubuKur();
    cikisGrubu_ = cikisGrubuKur();
    f->addWidget(girisGrubu_);
    f->addWidget(cikisGrubu_);

    // The warehouse: its name alone when there is one, a choice otherwise.
    tekDepoKutusu_ = new DepoKutu({.zemin = P::gri100, .kenar = P::gri200});
    auto *tk = dpxYatayDuzen(tekDepoKutusu_, 8, {10, 8, 10, 8});
    tk->addWidget(new IkonEtiketi(Ikon{0xf1ad}, 12, QColor::fromRgba(P::gri500)));
    tekDepo_ = depoEtiket(QString(), 12.5, QFont::Normal, P::gri700);
    tk->addWidget(tekDepo_, 1);
    // Starts with no value, unlike the place and project choices below, which start at 0. A
    // warehouse has no "none" entry, so there is nothing for 0 to point at.
    depo_ = new DpxSecici<qint64>(std::nullopt, {}, [c](const qint64 &id) { c->baslik().depoSec(id); });
    depo_->setObjectName(QStringLiteral("istasyonDepo"));
    auto *depoAlani = new QWidget;
    auto *da = dpxDikeyDuzen(depoAlani, 3);
    da->addWidget(new DpxEtiket(QStringLiteral("Depo")));
    da->addWidget(tekDepoKutusu_);
    da->addWidget(depo_);
    f->addWidget(depoAlani);
    auto *kapat = new DpxDugme({.etiket = QStringLiteral("Başlığı Kapat, Okutmaya Başla"),
                                .simge = Ikon{0xf00c},
                                .birincil = true,
                                .eylem = [c] {
                                    // Closing goes through the controller itself and not through
                                    // its header part, while opening from the summary box calls
                                    // the header part directly.
                                    c->baslikKapat();
                                }});
    kapat->setObjectName(QStringLiteral("istasyonBaslikKapat"));
    f->addWidget(kapat);
    d->addWidget(form_);

    ozet_ = new DepoKutu({.zemin = P::mavi50, .kenar = P::mavi200, .tikla = [c] {
                              c->baslik().ac();
                          }});
    ozet_->setObjectName(QStringLiteral("istasyonBaslikOzeti"));
    auto *od = dpxYatayDuzen(ozet_, 8, {10, 8, 10, 8});
    od->addWidget(new IkonEtiketi(Ikon{0xf044}, 12, QColor::fromRgba(P::mavi600)), 0, Qt::AlignTop);
    ozetMetni_ = depoEtiket(QString(), 12, QFont::Normal, P::mavi700);
    ozetMetni_->setWordWrap(true);
    od->addWidget(ozetMetni_, 1);
    d->addWidget(ozet_);
    return baslikKutusu_;
}

// Builds the fields of goods in: the supplier search, the invoice (picked or typed by hand) and
// the cost switch. The client pointer is copied into the search callbacks, so it has to outlive
// these fields.
QWidget *BarkodIstasyonu::girisGrubuKur() {
    IstasyonDenetleyici *c = denetleyici_;
    DepoIstemci *istemci = &depoIstemciProvider(oturum_);
    QWidget *w = grupKutusu(nullptr);
    auto *d = static_cast<QVBoxLayout *>(w->layout());
    DpxOtomatik<CariSecenegi>::Ayar ca;
    ca.ipucu = QStringLiteral("Tedarikçi adı yazın...");
    ca.ara = [istemci](QString q) {
        return istemci->cariAra(std::move(q));
    };
    ca.satir = [](const CariSecenegi &cari) {
        return DpxAcSatiri{.baslik = cari.ad, .altBaslik = cariTipiAdi(cari.cariTipi)};
    };
    ca.secildi = [c](const CariSecenegi &cari) {
        c->baslik().cariSec(cari);
    };
    // Each edit is reported without its text: it is read from the field.
    ca.degisti = [this] {
        // cari_ is read when the callback runs, not when it is made: the field is created a few
        // lines below. For the same reason the text cannot be passed in from here.
        denetleyici_->baslik().cariMetniDegisti(cari_->girdi()->metin());
    };
    ca.enAzUzunluk = 2;
    ca.bekleme = std::chrono::milliseconds(280);
    cari_ = new DpxOtomatik<CariSecenegi>(std::move(ca));
    cari_->setObjectName(QStringLiteral("istasyonCari"));
    d->addWidget(alan(QStringLiteral("Tedarikçi"), cari_));

    // The two keys are also the values the controller keeps. baslikYenile compares with "elle" to
    // choose between the search field and the plain number field, so a renamed key must be changed
    // there too.
    faturaModu_ = new DpxMiniSecim<QString>(QStringLiteral("sec"),
                                            {{QStringLiteral("sec"), QStringLiteral("Gelen faturadan seç")},
                                             {QStringLiteral("elle"), QStringLiteral("Elle no gir")}},
                                            [c](const QString &m) { c->baslik().faturaModuSec(m); });
    faturaModu_->setObjectName(QStringLiteral("istasyonFaturaModu"));
    DpxOtomatik<FaturaSecenegi>::Ayar fa;
    fa.ipucu = QStringLiteral("Fatura no veya tedarikçi...");
    fa.ara = [istemci](QString q) {
        return istemci->faturaAra(std::move(q));
    };
    fa.satir = [](const FaturaSecenegi &f) {
        QStringList alt;
        // Empty parts are left out before joining, so no lone separator appears: a supplier "Ak"
        // without a date gives "Ak", and with one gives "Ak · " followed by the date.
        for (const QString &p : {f.cariAd, f.issueDate})
            if (!p.isEmpty())
                alt << p;
        return DpxAcSatiri{.baslik = f.faturaNo.isEmpty() ? QStringLiteral("(no yok)") : f.faturaNo,
                           .altBaslik = alt.join(QStringLiteral(" · "))};
    };
    fa.secildi = [c](const FaturaSecenegi &f) {
        c->baslik().faturaSec(f);
    };
    fa.degisti = [this] {
        // The same arrangement as the supplier field: fatura_ is set after this callback is
        // written and looked up only when an edit happens.
        denetleyici_->baslik().faturaMetniDegisti(fatura_->girdi()->metin());
    };
    fa.enAzUzunluk = 2;
    fa.bekleme = std::chrono::milliseconds(280);
    fatura_ = new DpxOtomatik<FaturaSecenegi>(std::move(fa));
    fatura_->setObjectName(QStringLiteral("istasyonFatura"));
    belgeNo_ =
        new DpxGirdi({.ipucu = QStringLiteral("Fatura / irsaliye no"), .degisti = [c](const QString &m) {
                          c->baslik().belgeNoDegisti(m);
                      }});
    belgeNo_->setObjectName(QStringLiteral("istasyonBelgeNo"));
    auto *faturaAlani = new QWidget;
    auto *fd = dpxDikeyDuzen(faturaAlani, 5);
    fd->addWidget(new DpxEtiket(QStringLiteral("Fatura")));
    fd->addWidget(faturaModu_, 0, Qt::AlignLeft);
    fd->addWidget(fatura_);
    fd->addWidget(belgeNo_);
    d->addWidget(faturaAlani);

    // The initial true is only a starting look; baslikYenile replaces it whenever the controller's
    // own setting differs.
    maliyet_ = new DpxOnayKutusu(
        true, QStringLiteral("Ürün kartı maliyetini de güncelle"),
        QStringLiteral("Girilen alış fiyatı kartın maliyeti olur — kâr hesapları bunu kullanır."),
        [c](bool evet) { c->baslik().maliyetGuncelleAyarla(evet); });
    maliyet_->setObjectName(QStringLiteral("istasyonMaliyet"));
    d->addWidget(maliyet_);
    return w;
}

// Builds the fields of goods out. Only the reason is marked as required; the mark is a matter of
// the caption, and the check itself is not made in this method.
QWidget *BarkodIstasyonu::cikisGrubuKur() {
    IstasyonDenetleyici *c = denetleyici_;
    QWidget *w = grupKutusu(nullptr);
    auto *d = static_cast<QVBoxLayout *>(w->layout());
    neden_ = new DpxGirdi(
        {.ipucu = QStringLiteral("Örn: proje kullanımı, arıza, satış"), .degisti = [c](const QString &m) {
             c->baslik().nedenDegisti(m);
         }});
    neden_->setObjectName(QStringLiteral("istasyonNeden"));
    d->addWidget(alan(QStringLiteral("Neden"), neden_, true));
    kime_ =
        new DpxGirdi({.ipucu = QStringLiteral("Kişi / departman / firma"), .degisti = [c](const QString &m) {
                          c->baslik().kimeVerildiDegisti(m);
                      }});
    kime_->setObjectName(QStringLiteral("istasyonKime"));
    d->addWidget(alan(QStringLiteral("Kime Verildi"), kime_));

    // The selector needs a real value for "not chosen", so 0 stands for it here, while the
    // controller works with an empty optional. Picking id 12 sends 12 and picking 0 sends nullopt;
    // baslikYenile turns nullopt back into 0.
    verilis_ = new DpxSecici<qint64>(qint64(0), {}, [c](const qint64 &id) {
        c->baslik().verilisYeriSec(id > 0 ? std::optional<qint64>(id) : std::nullopt);
    });
    verilis_->setObjectName(QStringLiteral("istasyonVerilis"));
    // Goes to the writing part of the controller, not to the header part that handles the choice
    // next to it, because it creates a new place and does not pick an existing one.
    auto *yeniYer = new DpxDugme({.simge = Ikon{0xf067},
                                  .eylem = [c] { c->yazim().yeniVerilisYeri(); },
                                  .ipucu = QStringLiteral("Yeni veriliş yeri"),
                                  .ic = {10, 7, 10, 7}});
    yeniYer->setObjectName(QStringLiteral("istasyonYeniVerilis"));
    auto *verilisSatiri = new QWidget;
    auto *vs = dpxYatayDuzen(verilisSatiri, 6);
    vs->addWidget(verilis_, 1);
    vs->addWidget(yeniYer);
    d->addWidget(alan(QStringLiteral("Nereye Verildi"), verilisSatiri));

    // Uses the same rule as the place above: entry 0 is "Yok" and reaches the controller as an
    // empty optional.
    proje_ = new DpxSecici<qint64>(qint64(0), {}, [c](const qint64 &id) {
        c->baslik().projeSec(id > 0 ? std::optional<qint64>(id) : std::nullopt);
    });
    proje_->setObjectName(QStringLiteral("istasyonProje"));
    teslim_ = new DpxGirdi({.ipucu = QStringLiteral("İmza sahibi"), .degisti = [c](const QString &m) {
                                c->baslik().teslimAlanDegisti(m);
                            }});
    teslim_->setObjectName(QStringLiteral("istasyonTeslim"));
    d->addWidget(
        new DpxIkili(alan(QStringLiteral("Proje"), proje_), alan(QStringLiteral("Teslim Alan"), teslim_)));
    return w;
}

// Builds the product line: quantity, unit, price, stock warning and the save button. It stays
// hidden until a product is found, because satirYenile ties its visibility to satir().urun().
QWidget *BarkodIstasyonu::satirKur() {
    IstasyonDenetleyici *c = denetleyici_;
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("istasyonSatir"));
    auto *d = dpxDikeyDuzen(w, 10);

    // The stepper: "−", the quantity, "+"; the buttons leave the focus where it was.
    auto *adim = new QWidget;
    adim->setFixedHeight(38);
    auto *ad = dpxYatayDuzen(adim, 4);
    // Each click starts from the controller's number, not from the text in the field: at 3 the
    // buttons ask for 2 or 4. Limits are left to miktarAyarla, so this code has no lower bound of
    // its own.
    auto *eksi = new DpxDugme({.simge = Ikon{0xf068},
                               .eylem = [c] { c->satir().miktarAyarla(c->satir().miktar() - 1); },
                               .ic = {9, 7, 9, 7}});
    auto *arti = new DpxDugme({.simge = Ikon{0xf067},
                               .eylem = [c] { c->satir().miktarAyarla(c->satir().miktar() + 1); },
                               .ic = {9, 7, 9, 7}});
    eksi->setObjectName(QStringLiteral("istasyonEksi"));
    arti->setObjectName(QStringLiteral("istasyonArti"));
    for (DpxDugme *b : {eksi, arti}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedWidth(32);
    }
    QFont kalin = dpxYazi(13.5, QFont::Bold);
    // Enter here, Enter in the price field and the save button all end in the same kaydet call, so
    // a rule for saving has to be put there and not in one of the three.
    miktar_ = new DpxGirdi({.sayisal = true,
                            .degisti = [c](const QString &m) { c->satir().miktarMetniDegisti(m); },
                            .enter = [c] { c->yazim().kaydet(); },
                            .stil = DpxGirdiYazisi{kalin, QColor::fromRgba(P::gri900)}});
    miktar_->setObjectName(QStringLiteral("istasyonMiktar"));
    miktar_->alan()->setAlignment(Qt::AlignCenter);
    ad->addWidget(eksi);
    ad->addWidget(miktar_, 1);
    ad->addWidget(arti);
    auto *birimKutusu = new DepoKutu({.zemin = P::gri100, .kenar = P::gri200});
    birimKutusu->setFixedHeight(38);
    auto *bk = dpxYatayDuzen(birimKutusu, -1, {10, 0, 10, 0});
    birim_ = depoEtiket(QString(), 12.5, QFont::Normal, P::gri700);
    bk->addWidget(birim_);
    d->addWidget(
        new DpxIkili(alan(QStringLiteral("Miktar"), adim), alan(QStringLiteral("Birim"), birimKutusu), 7, 5));

    // Kept as one group so that satirYenile can hide caption, field, tax choice and note together
    // when goods go out.
    fiyatGrubu_ = new QWidget;
    auto *fd = dpxDikeyDuzen(fiyatGrubu_, 3);
    fiyatBaslik_ = new DpxEtiket(QStringLiteral("Alış Fiyatı"));
    fd->addWidget(fiyatBaslik_);
    auto *fs = dpxYatayDuzen(nullptr, 6);
    fiyat_ = new DpxGirdi({.ipucu = QStringLiteral("0,00"),
                           .sayisal = true,
                           .degisti = [c](const QString &m) { c->satir().fiyatMetniDegisti(m); },
                           .enter =
                               [c] {
                                   c->yazim().kaydet();
                               }});
    fiyat_->setObjectName(QStringLiteral("istasyonFiyat"));
    // false means the price is without tax and true that it includes it; the value is handed to
    // kdvDahilAyarla unchanged.
    kdv_ = new DpxMiniSecim<bool>(false, {{false, QStringLiteral("Hariç")}, {true, QStringLiteral("Dahil")}},
                                  [c](const bool &dahil) { c->satir().kdvDahilAyarla(dahil); });
    kdv_->setObjectName(QStringLiteral("istasyonKdv"));
    fs->addWidget(fiyat_, 1);
    fs->addWidget(kdv_, 0, Qt::AlignVCenter);
    fd->addLayout(fs);
    fiyatNotu_ = new DepoKisaNot(11, P::gri500);
    fiyatNotu_->setObjectName(QStringLiteral("istasyonFiyatNotu"));
    fd->addWidget(fiyatNotu_);
    d->addWidget(fiyatGrubu_);

    uyariKutusu_ = new DepoKutu({.zemin = P::turuncu50, .kenar = P::turuncu200});
    auto *uk = dpxDikeyDuzen(uyariKutusu_, -1, {10, 8, 10, 8});
    uyari_ = depoEtiket(QString(), 12, QFont::Normal, P::turuncu700);
    uyari_->setObjectName(QStringLiteral("istasyonUyari"));
    uyari_->setWordWrap(true);
    // With rich text switched on, anything that looks like a tag is read as markup. Text put into
    // this label must therefore be escaped first, as satirYenile does.
    uyari_->setTextFormat(Qt::RichText);
    uk->addWidget(uyari_);
    d->addWidget(uyariKutusu_);

    // The button is stored in a field of a wider type, so satirYenile casts it back. The widget
    // created here has to remain an IstasyonKaydetDugmesi for that cast to be valid.
    kaydet_ = new IstasyonKaydetDugmesi([c] { c->yazim().kaydet(); }, w);
    d->addWidget(kaydet_);
    ipucu_ = depoEtiket(QString(), 11, QFont::Normal, P::gri400);
    ipucu_->setAlignment(Qt::AlignCenter);
    d->addWidget(ipucu_);
    return w;
}

// The single entry for redrawing, run after each change of the controller, of the panel's state or
// of its place. It settles what is visible first and fills the content only when the panel is
// open.
void BarkodIstasyonu::yenile() {
    const IstasyonDurumu durum = istasyonDurumuProvider(oturum_).durum();
    // The lists are watched only while the panel is open. This comes before the content is drawn,
    // because listeYenile reads the state that watching provides.
    denetleyici_->baslik().listeleriIzle(durum == IstasyonDurumu::acik);
    // Closed, the panel takes no room; it shows again only where it was hidden here.
    if (durum == IstasyonDurumu::kapali && !isHidden()) {
        // isHidden tells about an explicit hide and not about being off screen. A panel on a page
        // that is not shown yet is therefore hidden here too, and the flag lets it come back
        // later.
        gizlendi_ = true;
        hide();
    } else if (durum != IstasyonDurumu::kapali && gizlendi_) {
        gizlendi_ = false;
        show();
    }
    // Which parts show follows from state and place. Narrow and inline: the rail with its button,
    // and the gap. Narrow and beside the page: the rail with its card. Open and inline: the card's
    // host and the gap. Open and beside the page: the host inside the scroll area.
    ray_->setVisible(durum == IstasyonDurumu::dar);
    rayDugmesi_->setVisible(ustte_);
    rayKarti_->setVisible(!ustte_);
    const bool acik = durum == IstasyonDurumu::acik;
    kap_->setVisible(acik);
    // Inline the scroll area is empty, because the host sits directly in the layout. Left visible,
    // it would still claim the stretch given to it in kur.
    kaydirma_->setVisible(acik && !ustte_);
    bosluk_->setVisible(ustte_ && durum != IstasyonDurumu::kapali);
    // Content that nobody sees is left as it was. Opening changes the provider, which runs this
    // method again and then brings the body up to date.
    if (!acik)
        return;
    listeYenile();
}

// Picks the card's page from the state of the warehouse lists. Each early return leaves the body
// alone, so govdeYenile can count on loaded lists with at least one warehouse.
void BarkodIstasyonu::listeYenile() {
    const auto *d = denetleyici_->baslik().listeDurumu();
    // With no list state at all, the stack stays on the page it already shows.
    if (!d)
        return;
    // The value is tested before the error, so lists that are already there keep the body on
    // screen even if the state also carries an error. Only without a value does the error page or
    // the spinner appear.
    if (!d->deger) {
        if (d->hata) {
            listeHatasi_->setText(depoHataMetni(d->hata));
            durumlar_->setCurrentIndex(1);
        } else {
            durumlar_->setCurrentIndex(0);
        }
        return;
    }
    if (d->deger->depolar.isEmpty()) {
        durumlar_->setCurrentIndex(2);
        return;
    }
    durumlar_->setCurrentIndex(3);
    govdeYenile();
}

// Gives the text of the page on show for the failed and the no warehouse state, and an empty
// string for loading and the body. The second text repeats the label made in kartKur, so the two
// must be changed together.
QString BarkodIstasyonu::listeMetni() const {
    switch (durumlar_->currentIndex()) {
    case 1:
        return listeHatasi_->text();
    case 2:
        return QStringLiteral("Henüz aktif depo yok.");
    default:
        return {};
    }
}

// Fills the body from the controller, in either transfer mode or ordinary mode, and then refreshes
// the parts both share: result, product line, band and last saves.
void BarkodIstasyonu::govdeYenile() {
    const IstasyonDenetleyici &c = *denetleyici_;
    // Usually the text came from this very field. Writing it again while the user types could move
    // the cursor, so it is set only when the controller holds something else.
    if (barkod_->metin() != c.tarama().metin())
        barkod_->setMetin(c.tarama().metin());
    barkodDonen_->setVisible(c.araniyor());
    const bool transfer = c.baslik().transfer().has_value();
    // A transfer settles direction and warehouses by itself, so the type buttons and the header
    // give way to the note. The three lines keep exactly one of the two views visible.
    turlar_->setVisible(!transfer);
    baslikKutusu_->setVisible(!transfer);
    transferNotu_->setVisible(transfer);
    if (transfer) {
        const TransferKipi &t = *c.baslik().transfer();
        // The missing transfer is tested before acik, because an id of 0 or less means that there
        // is nothing whose state could be open or closed.
        if (t.transferId <= 0) {
            transferNotu_->renklerAyarla(P::turuncu50, P::turuncu200);
            transferBaslik_->setText(QStringLiteral("Önce bir transfer açın."));
            transferMetin_->setText(QStringLiteral(
                "Ürün okutabilmek için çıkış ve hedef deposu belirlenmiş bir sevkiyat gerekiyor."));
        } else if (t.acik) {
            transferNotu_->renklerAyarla(P::mavi50, P::mavi200);
            transferBaslik_->setText(QStringLiteral("Açık sevkiyata ekleniyor."));
            QString metin =
                QStringLiteral("Okuttuğunuz her ürün bu transferin kalemlerine girer; aynı ürünü tekrar "
                               "okutursanız miktarı artar.");
            if (!t.cikisDepoAd.isEmpty())
                metin += QStringLiteral(" Stok ") + t.cikisDepoAd + QStringLiteral(" deposundan okunur.");
            transferMetin_->setText(metin);
        } else {
            transferNotu_->renklerAyarla(P::gri50, P::gri200);
            transferBaslik_->setText(QStringLiteral("Bu transfer kapanmış."));
            transferMetin_->setText(
                QStringLiteral("Tamamlanan ya da iptal edilen sevkiyata kalem eklenemez."));
        }
        // Repeats the order of the three cases above so that text and box match: id 0 gives orange
        // whatever acik says, id 5 blue while open and grey once closed.
        const QRgb yazi = t.transferId <= 0 ? P::turuncu700 : t.acik ? P::mavi700 : P::gri500;
        for (QLabel *l : {transferBaslik_, transferMetin_})
            dpxYaziRengi(l, yazi);
    } else {
        // Any type other than "giris" lights the goods out button, so one of the two is lit even
        // for a type without a button.
        static_cast<IstasyonTurDugmesi *>(girisDugmesi_)->seciliAyarla(c.baslik().tip() == u"giris");
        static_cast<IstasyonTurDugmesi *>(cikisDugmesi_)->seciliAyarla(c.baslik().tip() != u"giris");
        // Refreshed in ordinary mode only. During a transfer the header's fields keep their old
        // content while hidden, and the first refresh after it brings them up to date.
        baslikYenile();
    }
    sonucYenile();
    satirYenile();
    // The station is held while its open save's band shows (the editor's rule).
    DpxFormDurumu::govdeIcin(bant_->parentWidget());
    bant_->goster(c.yazim().belirsizMetni(), c.yazim().kaydediliyor());
    sonlarYenile();
}

// Copies the header state into the form and the summary. Fields of the hidden group are written
// too, so a switch of the type shows the right texts at once.
void BarkodIstasyonu::baslikYenile() {
    const IstasyonDenetleyici &c = *denetleyici_;
    form_->setVisible(c.baslik().acik());
    ozet_->setVisible(!c.baslik().acik());
    ozetMetni_->setText(c.baslik().ozet());
    const bool giris = c.baslik().giris();
    formBaslik_->setText(giris ? QStringLiteral("Mal Kabul Bilgileri") : QStringLiteral("Veriliş Bilgileri"));
    girisGrubu_->setVisible(giris);
    cikisGrubu_->setVisible(!giris);
    // The controller's text and the field are compared first: most refreshes follow an edit in
    // that field, and setting an equal text again would disturb the typing.
    const auto esitle = [](DpxGirdi *g, const QString &metin) {
        if (g->metin() != metin)
            g->setMetin(metin);
    };
    esitle(cari_->girdi(), c.baslik().cariMetni());
    if (faturaModu_->deger() != c.baslik().faturaModu())
        faturaModu_->setDeger(c.baslik().faturaModu());
    // Only "elle" brings up the plain number field; any other mode shows the invoice search, so
    // one of the two is always visible.
    fatura_->setVisible(c.baslik().faturaModu() != u"elle");
    belgeNo_->setVisible(c.baslik().faturaModu() == u"elle");
    esitle(fatura_->girdi(), c.baslik().faturaMetni());
    esitle(belgeNo_, c.baslik().belgeNo());
    if (maliyet_->deger() != c.baslik().maliyetGuncelle())
        maliyet_->setDeger(c.baslik().maliyetGuncelle());
    esitle(neden_, c.baslik().neden());
    esitle(kime_, c.baslik().kimeVerildi());
    esitle(teslim_, c.baslik().teslimAlan());

    // The choices are set again only when they changed: a scan redraws the panel, and filling a
    // drop-down costs more than the rest of it.
    const IstasyonListeleri *l = c.baslik().listeler();
    // The places are asked from the header part, while projects and warehouses are read from the
    // loaded lists. The latter may be missing, and empty lists then stand in for them.
    const QList<IdAd> yerler = c.baslik().verilisYerleri();
    const QList<IdAd> projeler = l ? l->projeler : QList<IdAd>();
    const QList<IdAd> depolar = l ? l->depolar : QList<IdAd>();
    const auto doldur = [](DpxSecici<qint64> *secici, QList<IdAd> &gosterilen, const QList<IdAd> &yeni,
                           std::optional<QString> bos) {
        // The second test matters on the first run: an empty list equals the empty list remembered
        // so far, yet the selector still lacks its "none" entry. Without the test, value 0 would
        // have nothing to show.
        if (yeni == gosterilen && !secici->ogeler().isEmpty())
            return;
        // gosterilen refers to the member that belongs to this selector, so the next refresh
        // compares with what was really put in.
        gosterilen = yeni;
        QList<DpxSecenek<qint64>> ogeler;
        // The blank entry goes first and has id 0. One place with id 7 gives two entries, 0
        // "Seçilmedi" and 7 with its name; the warehouse selector passes no blank text and gets
        // just its own entries.
        if (bos)
            ogeler.append({0, *bos});
        for (const IdAd &o : yeni)
            ogeler.append({o.id, o.ad});
        secici->setOgeler(std::move(ogeler));
    };
    const auto degerVer = [](DpxSecici<qint64> *secici, std::optional<qint64> deger) {
        if (secici->gosterilen() != deger)
            secici->setDeger(deger);
    };
    // Entries come before the value for each selector: the value can only be shown if its entry is
    // already in the list.
    doldur(verilis_, gosterilenYerler_, yerler, QStringLiteral("Seçilmedi"));
    degerVer(verilis_, c.baslik().verilisYeriId().value_or(0));
    doldur(proje_, gosterilenProjeler_, projeler, QStringLiteral("Yok"));
    degerVer(proje_, c.baslik().projeId().value_or(0));
    // One warehouse shows as a plain name and two or more as a choice. With none, both are hidden,
    // but listeYenile has then already switched to the no warehouse page.
    tekDepoKutusu_->setVisible(depolar.size() == 1);
    depo_->setVisible(depolar.size() > 1);
    if (depolar.size() == 1)
        tekDepo_->setText(depolar.first().ad);
    doldur(depo_, gosterilenDepolar_, depolar, std::nullopt);
    degerVer(depo_, c.baslik().seciliDepo());
}

// Reads the title from the box now in use. The kept found box counts only while it is not hidden;
// otherwise the last built box is asked, and without either the answer is empty.
QString BarkodIstasyonu::sonucBasligi() const {
    QWidget *kutu = bulundu_ && !bulundu_->isHidden() ? bulundu_ : sonucIcerik_;
    if (!kutu)
        return {};
    // Both kinds of box give their title label this same object name, which is what makes one
    // lookup enough for either.
    const auto *baslik = kutu->findChild<QLabel *>(QStringLiteral("istasyonSonucBasligi"));
    return baslik ? baslik->text() : QString();
}

// Shows the answer of the last search. A found product goes to the kept box in bulunduYenile,
// while the not found and the many products answers get a new box each time they change.
void BarkodIstasyonu::sonucYenile() {
    const IstasyonDenetleyici &c = *denetleyici_;
    using S = IstasyonDenetleyici::Sonuc;
    // The box is built again only when what it shows changed.
    QString anahtar = QString::number(int(c.satir().sonuc()));
    // The key is the state followed by what the box shows: product 42 adds "|42|" and its stock
    // text, an unknown barcode adds its code, candidates 3 and 8 add "|3|8". The same product with
    // a new stock text is thus drawn again. Anything else a box comes to show has to join the key,
    // or a change in it would go unnoticed.
    if (c.satir().sonuc() == S::bulundu && c.satir().urun())
        anahtar += u'|' + QString::number(c.satir().urun()->id) + u'|' + c.stokSatiri();
    else if (c.satir().sonuc() == S::bulunamadi)
        anahtar += u'|' + c.satir().bulunamayan();
    else if (c.satir().sonuc() == S::coklu)
        for (const DepoKarti &k : c.satir().adaylar())
            anahtar += u'|' + QString::number(k.id);
    if (anahtar == sonucAnahtari_)
        return;
    // Remembered before anything is built, so a second refresh with the same answer stops at the
    // test above.
    sonucAnahtari_ = anahtar;
    sonuc_->setVisible(c.satir().sonuc() != S::yok);
    // A found product, the usual answer while scanning, is shown in the one box kept for it: its
    // texts change, nothing is built.
    if (c.satir().sonuc() == S::bulundu && c.satir().urun()) {
        bulunduYenile(*c.satir().urun(), c.stokSatiri());
        return;
    }
    if (bulundu_)
        bulundu_->hide();
    // The old box may be the one whose click brought this change: it goes at the next turn.
    if (sonucIcerik_) {
        // Hidden at once, since the deletion waits for the event loop; otherwise the old and the
        // new box could appear together for a moment.
        sonucIcerik_->hide();
        sonucDuzeni_->removeWidget(sonucIcerik_);
        sonucIcerik_->deleteLater();
    }
    // Both are cleared although the widgets still exist for a while: the row pointers belong to
    // children of the old box and would dangle after its deletion.
    sonucIcerik_ = nullptr;
    adaySatirlari_.clear();
    if (c.satir().sonuc() == S::yok)
        return;

    struct Renk {
        QRgb zemin, kenar, yazi;
        Ikon simge;
    };
    const Renk renk =
        c.satir().sonuc() == S::bulunamadi ? Renk{P::kirmizi50, P::kirmizi200, P::kirmizi600, Ikon{0xf057}}
        : c.satir().sonuc() == S::coklu    ? Renk{P::turuncu50, P::turuncu200, P::turuncu700, Ikon{0xf071}}
                                           : Renk{P::yesil50, P::yesil200, P::yesil700, Ikon{0xf058}};
    auto *kutu = new DepoKutu({.zemin = renk.zemin, .kenar = renk.kenar, .kose = 12}, sonuc_);
    kutu->setObjectName(QStringLiteral("istasyonSonucKutusu"));
    auto *d = dpxDikeyDuzen(kutu, 8, {12, 10, 12, 12});
    auto *ust = dpxYatayDuzen(nullptr, 6);
    ust->addWidget(new IkonEtiketi(renk.simge, 13, QColor::fromRgba(renk.yazi)));
    QString baslik = c.satir().sonuc() == S::bulundu ? QStringLiteral("Ürün Bulundu")
                     : c.satir().sonuc() == S::bulunamadi
                         ? QStringLiteral("Ürün bulunamadı")
                         : QString::number(c.satir().adaylar().size()) + QStringLiteral(" üründe kayıtlı");
    auto *baslikEtiketi = depoEtiket(baslik, 12.5, QFont::Bold, renk.yazi);
    baslikEtiketi->setObjectName(QStringLiteral("istasyonSonucBasligi"));
    ust->addWidget(baslikEtiketi, 1);
    if (c.satir().sonuc() == S::bulundu && c.satir().urun() && c.satir().urun()->pasif) {
        const auto [arka, yazi] = DpxPill::pillRenkleri(QStringLiteral("fire"));
        ust->addWidget(new DpxPill(QStringLiteral("Pasif ürün"), arka, yazi));
    }
    d->addLayout(ust);

    // The refresh works through a const reference, but the buttons need to change the controller,
    // so their callbacks copy this plain pointer. They must not capture c, a reference that ends
    // with the method.
    IstasyonDenetleyici *den = denetleyici_;
    if (c.satir().sonuc() == S::bulunamadi) {
        auto *okunan = dpxYatayDuzen(nullptr, 6);
        okunan->addWidget(depoEtiket(QStringLiteral("Okunan:"), 12, QFont::Normal, P::gri700));
        auto *kod = new DepoKutu({.zemin = P::beyaz, .kenar = P::kirmizi200, .kose = 6});
        auto *kd = dpxYatayDuzen(kod, -1, {8, 3, 8, 3});
        auto *metin = depoEtiket(c.satir().bulunamayan(), 12, QFont::Normal, P::gri900);
        QFont mono(QStringLiteral("Consolas"));
        // If the named font is not installed, the hint makes Qt look for another one of fixed
        // width, so similar characters of a code stay easy to compare.
        mono.setStyleHint(QFont::TypeWriter);
        dpxBoyutAyarla(mono, 12);
        metin->setFont(mono);
        // Lets the user mark and copy the code that was read, for instance to search for it
        // elsewhere.
        metin->setTextInteractionFlags(Qt::TextSelectableByMouse);
        kd->addWidget(metin);
        okunan->addWidget(kod);
        okunan->addStretch();
        d->addLayout(okunan);
        auto *yeni = new DpxDugme(
            {.etiket = QStringLiteral("Bu barkodla yeni ürün ekle"), .simge = Ikon{0xf067}, .eylem = [den] {
                 // No code is passed along: the controller still holds the one that was not found,
                 // the same text this box displays.
                 den->yeniUrunEkle();
             }});
        yeni->setObjectName(QStringLiteral("istasyonYeniUrun"));
        d->addWidget(yeni, 0, Qt::AlignLeft);
    } else {
        auto *aciklama =
            depoEtiket(QStringLiteral("Bu barkod birden fazla karta düşüyor — hangisi olduğunu seçin."), 11.5,
                       QFont::Normal, P::turuncu700);
        aciklama->setWordWrap(true);
        d->addWidget(aciklama);
        for (const DepoKarti &k : c.satir().adaylar()) {
            // The id is copied, because k refers to an element of the controller's candidate list,
            // and that list may be replaced by the time the row is clicked.
            const qint64 id = k.id;
            auto *satir = new DepoKutu({.zemin = P::beyaz,
                                        .kenar = P::turuncu200,
                                        .kose = 8,
                                        .uzerindeKenar = P::turuncu500,
                                        .tikla = [den, id] {
                                            // The search text is empty on purpose: the barcode
                                            // would lead to the same candidates again, while the
                                            // id names one card. The answer replaces this box from
                                            // within its own click.
                                            den->ara(QString(), id);
                                        }});
            satir->setObjectName(QStringLiteral("istasyonAday"));
            auto *sd = dpxDikeyDuzen(satir, 1, {10, 7, 10, 7});
            sd->addWidget(depoEtiket(k.ad, 12.5, QFont::Bold, P::gri900));
            sd->addWidget(
                depoEtiket(k.kod + QStringLiteral(" · mevcut: ") + dpxSay(k.mevcutMiktar) + u' ' + k.birim,
                           11, QFont::Normal, P::gri500));
            d->addWidget(satir);
            adaySatirlari_.append(satir);
        }
    }
    sonucIcerik_ = kutu;
    kutu->installEventFilter(this);
    sonucDuzeni_->addWidget(kutu);
}

// Updates the one box kept for found products, building it on first use. Callers hand over the
// stock text ready made, so this method needs nothing from the controller.
void BarkodIstasyonu::bulunduYenile(const DepoKarti &k, const QString &stok) {
    // Coming from a not found or a many products answer, that box has to go first. The order of
    // hide, remove and delayed deletion is the same as in sonucYenile, for the same reason.
    if (sonucIcerik_) {
        sonucIcerik_->hide();
        sonucDuzeni_->removeWidget(sonucIcerik_);
        sonucIcerik_->deleteLater();
        sonucIcerik_ = nullptr;
        adaySatirlari_.clear();
    }
    if (!bulundu_) {
        // Built once and then only hidden and shown, so everything below must depend on no single
        // product; what differs from card to card is set after this block.
        bulundu_ = new DepoKutu({.zemin = P::yesil50, .kenar = P::yesil200, .kose = 12}, sonuc_);
        bulundu_->setObjectName(QStringLiteral("istasyonSonucKutusu"));
        bulundu_->installEventFilter(this);
        auto *d = dpxDikeyDuzen(bulundu_, 8, {12, 10, 12, 12});
        auto *ust = dpxYatayDuzen(nullptr, 6);
        ust->addWidget(new IkonEtiketi(Ikon{0xf058}, 13, QColor::fromRgba(P::yesil700)));
        auto *baslik = depoEtiket(QStringLiteral("Ürün Bulundu"), 12.5, QFont::Bold, P::yesil700);
        baslik->setObjectName(QStringLiteral("istasyonSonucBasligi"));
        ust->addWidget(baslik, 1);
        const auto [arka, yazi] = DpxPill::pillRenkleri(QStringLiteral("fire"));
        bulunduPasif_ = new DpxPill(QStringLiteral("Pasif ürün"), arka, yazi);
        QSizePolicy yerTut = bulunduPasif_->sizePolicy();
        yerTut.setRetainSizeWhenHidden(true);
        bulunduPasif_->setSizePolicy(yerTut);
        ust->addWidget(bulunduPasif_);
        d->addLayout(ust);
        auto *satir = dpxYatayDuzen(nullptr, 10);
        bulunduGorselYeri_ = new QWidget;
        // A fixed place for the picture, so the texts beside it do not shift while a picture is
        // loading or when a product has none.
        bulunduGorselYeri_->setFixedSize(40, 40);
        satir->addWidget(bulunduGorselYeri_, 0, Qt::AlignTop);
        auto *bilgi = dpxDikeyDuzen(nullptr, 2);
        bulunduAd_ = new DepoKisaEtiket(13, QFont::Bold, P::gri900);
        bilgi->addWidget(bulunduAd_);
        bulunduKodlar_ = new DepoKisaEtiket(11, QFont::Normal, P::gri500);
        bilgi->addWidget(bulunduKodlar_);
        bilgi->addStretch();
        satir->addLayout(bilgi, 1);
        d->addLayout(satir);
        bulunduStok_ = new DepoKisaEtiket(11.5, QFont::DemiBold, P::gri700);
        bulunduStok_->setObjectName(QStringLiteral("istasyonStokSatiri"));
        d->addWidget(bulunduStok_);
        // One height for every product: a scan then changes texts only, and lays nothing out.
        bulundu_->setFixedHeight(bulundu_->sizeHint().height());
        sonucDuzeni_->addWidget(bulundu_);
    }
    // The pill keeps its place when hidden, so the title row does not move.
    bulunduPasif_->setVisible(k.pasif);
    bulunduAd_->metinAyarla(k.ad);
    // Empty codes are skipped before joining: a card with the code "A1" and no barcode reads "A1",
    // without a separator after it.
    QStringList kodlar;
    for (const QString &p : {k.kod, k.barkod})
        if (!p.isEmpty())
            kodlar << p;
    bulunduKodlar_->metinAyarla(kodlar.join(QStringLiteral(" · ")));
    bulunduStok_->metinAyarla(stok);
    // The picture is fetched again only for another address.
    if (!bulunduGorsel_ || bulunduGorselAdresi_ != k.gorsel) {
        // Deleting a null pointer is allowed, which covers the first product. The test above also
        // asks for a missing widget, because a first product without a picture has the same empty
        // address as the field.
        delete bulunduGorsel_;
        bulunduGorsel_ =
            new IstasyonUrunGorseli(k.gorsel, tokensizIstemciProvider(oturum_), bulunduGorselYeri_);
        // A child created after its parent is already on screen stays hidden until it is shown
        // explicitly.
        bulunduGorsel_->show();
        bulunduGorselAdresi_ = k.gorsel;
    }
    // Needed on each call, not only after building: sonucYenile hides this box for every other
    // kind of answer.
    bulundu_->show();
}

// Fills the product line and sets the save button. Button and hint are set before the test for a
// product; everything after it belongs to a product and would have nothing to read.
void BarkodIstasyonu::satirYenile() {
    const IstasyonDenetleyici &c = *denetleyici_;
    satir_->setVisible(c.satir().urun().has_value());
    const bool transfer = c.baslik().transfer().has_value();
    // In transfer mode saving is possible only into a chosen and open transfer: id 0 or a closed
    // one disables the button, id 5 while open enables it. Outside transfer mode the button is not
    // blocked here. The leading test also guards the access to the optional.
    const bool kapali = transfer && (c.baslik().transfer()->transferId < 1 || !c.baslik().transfer()->acik);
    static_cast<IstasyonKaydetDugmesi *>(kaydet_)->ayarla(transfer ? QStringLiteral("Transfere Ekle")
                                                                   : QStringLiteral("Kaydet"),
                                                          !kapali, c.yazim().kaydediliyor());
    // Texts are set only when they change: a label laid out again costs most of a scan's work.
    const auto yaz = [](QLabel *l, const QString &metin) {
        if (l->text() != metin)
            l->setText(metin);
    };
    yaz(ipucu_, transfer ? QStringLiteral("Enter tuşu ile transfere ekleyebilirsiniz.")
                         : QStringLiteral("Enter tuşu ile kaydedebilirsiniz."));
    // The old texts may stay as they are, because the whole line was hidden a few lines above.
    if (!c.satir().urun())
        return;
    const DepoKarti &k = *c.satir().urun();
    if (miktar_->metin() != c.satir().miktarMetni())
        miktar_->setMetin(c.satir().miktarMetni());
    yaz(birim_, k.birim.isEmpty() ? QStringLiteral("—") : k.birim);
    fiyatGrubu_->setVisible(c.baslik().giris());
    auto *fiyatBaslik = static_cast<DpxEtiket *>(fiyatBaslik_);
    // The lira is left unsaid and other currencies are named: a card in USD gives "Alış Fiyatı
    // (USD)".
    const QString baslik = k.paraBirimi == u"TRY" ? QStringLiteral("Alış Fiyatı")
                                                  : QStringLiteral("Alış Fiyatı (") + k.paraBirimi + u')';
    if (fiyatBaslik->metin() != baslik)
        fiyatBaslik->setMetin(baslik);
    if (fiyat_->metin() != c.satir().fiyatMetni())
        fiyat_->setMetin(c.satir().fiyatMetni());
    if (kdv_->deger() != c.satir().kdvDahil())
        kdv_->setDeger(c.satir().kdvDahil());
    // The underscore is needed, since "not" alone is an operator word in C++.
    const std::optional<IstasyonSatiri::FiyatNotu> not_ = c.satir().fiyatNotu();
    fiyatNotu_->setVisible(not_.has_value());
    // Each of the three parts is escaped on its own and the bold tags are added afterwards.
    // Escaping the joined text would show the tags as characters, and leaving it out would let a
    // "<" in a text start markup.
    if (not_)
        fiyatNotu_->notAyarla(not_->bas.toHtmlEscaped() + QStringLiteral("<b>") +
                              not_->kalin.toHtmlEscaped() + QStringLiteral("</b>") +
                              not_->son.toHtmlEscaped());
    uyariKutusu_->setVisible(c.satir().uyari().has_value());
    // The box is hidden without a warning, so its old text can remain. A new one is escaped
    // because the label reads rich text.
    if (c.satir().uyari())
        yaz(uyari_, QStringLiteral("<b>Stok negatife düşecek. </b>") + c.satir().uyari()->toHtmlEscaped());
}

// Returns the plain lines remembered by the last sonlarYenile, so while the panel is narrow or
// closed it can lag behind the controller's list.
QStringList BarkodIstasyonu::sonSatirlari() const {
    return gosterilenSonlar_;
}

// Turns the saves into plain lines first and rebuilds the rows only when those lines differ, so
// scanning without saving leaves this list alone.
void BarkodIstasyonu::sonlarYenile() {
    const QList<KayitliHareket> &liste = denetleyici_->yazim().sonlar();
    QStringList satirlar;
    for (const KayitliHareket &h : liste) {
        // "cikis" and "fire" take stock away and get the minus; every other type counts as plus. A
        // "cikis" of 3 ends in "−3", a "giris" of 3 in "+3".
        const bool eksi = h.tip == u"cikis" || h.tip == u"fire";
        satirlar << h.saat + u' ' + h.kartAd + u' ' + (eksi ? QStringLiteral("−") : QStringLiteral("+")) +
                        dpxSay(h.miktar);
    }
    if (satirlar == gosterilenSonlar_)
        return;
    gosterilenSonlar_ = satirlar;
    // takeAt hands the layout item over to the caller, so it is deleted here, while its widget is
    // a separate object and goes through deleteLater. The loop ends when the layout returns null.
    while (QLayoutItem *o = sonlarDuzeni_->takeAt(0)) {
        if (o->widget())
            o->widget()->deleteLater();
        delete o;
    }
    sonlar_->setVisible(!liste.isEmpty());
    if (liste.isEmpty())
        return;
    auto *cizgi = new QWidget;
    cizgi->setFixedHeight(1);
    // A plain widget paints no background by default; without this the palette colour below would
    // not appear and the line would be invisible.
    cizgi->setAutoFillBackground(true);
    QPalette p = cizgi->palette();
    p.setColor(QPalette::Window, QColor::fromRgba(P::gri200));
    cizgi->setPalette(p);
    sonlarDuzeni_->addWidget(cizgi);
    sonlarDuzeni_->addWidget(
        depoEtiket(QStringLiteral("BU OTURUMDA KAYDEDİLENLER"), 10.5, QFont::Bold, P::gri500));
    for (const KayitliHareket &h : liste) {
        auto *satir = new QWidget;
        satir->setObjectName(QStringLiteral("istasyonSonSatir"));
        auto *sd = dpxYatayDuzen(satir, 8);
        sd->addWidget(depoEtiket(h.saat, 11, QFont::Normal, P::gri400));
        auto *ad = depoEtiket(QString(), 12, QFont::Normal, P::gri800);
        // A long name is cut to 190 pixels, measured with the label's own font, and the tooltip
        // keeps the full name. The label is therefore created empty and filled once its font is
        // known.
        ad->setText(ad->fontMetrics().elidedText(h.kartAd, Qt::ElideRight, 190));
        ad->setToolTip(h.kartAd);
        sd->addWidget(ad, 1);
        // Has to follow the same rule as the lines built above, since only those are compared:
        // sign and colour would otherwise disagree with what sonSatirlari returns.
        const bool eksi = h.tip == u"cikis" || h.tip == u"fire";
        sd->addWidget(depoEtiket((eksi ? QStringLiteral("−") : QStringLiteral("+")) + dpxSay(h.miktar), 12,
                                 QFont::Bold, eksi ? P::kirmizi600 : P::yesil700));
        sonlarDuzeni_->addWidget(satir);
    }
}

void BarkodIstasyonu::odakla(IstasyonDenetleyici::Odak odak) {
    QPointer<BarkodIstasyonu> ben(this);
    // After the next frame: the field may only just have been shown.
    QTimer::singleShot(0, this, [this, odak] {
        // Any target other than the quantity and the reason means the scan field. The casts give
        // the three different field types one common type for the conditional.
        QWidget *hedef = odak == IstasyonDenetleyici::Odak::miktar  ? static_cast<QWidget *>(miktar_)
                         : odak == IstasyonDenetleyici::Odak::neden ? static_cast<QWidget *>(neden_)
                                                                    : static_cast<QWidget *>(barkod_);
        // A target may still be hidden, such as the reason field while goods come in or while the
        // header is folded. The focus then stays where it is.
        if (hedef->isVisible())
            hedef->setFocus(Qt::OtherFocusReason);
    });
}

void BarkodIstasyonu::gorunurYap(IstasyonDenetleyici::Hedef hedef) {
    // Waits for one turn of the event loop, so that a box just filled or shown has its place
    // before it is scrolled to. Any target but the result box leads to the save button.
    QTimer::singleShot(0, this, [this, hedef] {
        istasyonKaydirarakGoster(hedef == IstasyonDenetleyici::Hedef::sonucKutusu ? sonuc_ : kaydet_);
    });
}

} // namespace tarvix
