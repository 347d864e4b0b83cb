/*
 * Draws the product card dialog from its controller's state and hands clicks and Esc back to that
 * controller. A change signal books one redraw for the next event-loop turn. The redraw builds a
 * new header, then either a loading or error card or a scrolled body with the key figures, the
 * tabs and the chosen page. Old widgets are thrown away rather than updated, so the settings card
 * and the channel page have to be lifted out of the old body before it is deleted. The close
 * button and Esc ask the controller, whose close request then passes the guard for unsaved
 * settings; an outside click asks that guard directly.
 */
#include "app/ekranlar/depo/kart/urun_karti_govdesi.h"

#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/fiyat/fiyat_parcalari.h"
#include "app/ekranlar/depo/kart/kart_duzenle_sekmesi.h"
#include "app/ekranlar/depo/kart/kart_gorseli.h"
#include "app/ekranlar/depo/kart/kart_hareket_parcalari.h"
#include "app/ekranlar/depo/kart/kart_kurallari.h"
#include "app/ekranlar/depo/kart/kart_ozet_parcalari.h"
#include "app/ekranlar/depo/kart/urun_kanal_sekmesi.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/uretim/api/urun_recete_karti.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_iki_sutun.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_sekme_seridi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

// "Kod: X" that copies its value with a toast; the label and value as a plain item otherwise.
class MetaOgesi : public QWidget {
public:
    // The object name carries the label, for example "meta:Kod", so a single item can be found
    // among its siblings.
    MetaOgesi(const QString &etiket, const QString &deger, bool kopyalanir, QWidget *ust)
        : QWidget(ust), etiket_(etiket), deger_(deger) {
        setObjectName(QStringLiteral("meta:") + etiket);
        auto *d = dpxYatayDuzen(this, 5);
        auto *yazi = new QLabel(this);
        yazi->setTextFormat(Qt::RichText);
        yazi->setFont(dpxYazi(12.5));
        yazi->setStyleSheet(
            QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(P::gri500)));
        // The label is rich text, so both parts are escaped: a brand such as "A<B" shows as typed
        // instead of being read as markup. deger_ keeps the unescaped text, which is what gets
        // copied.
        yazi->setText(etiket.toHtmlEscaped() +
                      QStringLiteral(": <span style=\"color:%1; font-weight:600\">%2</span>")
                          .arg(Tema::stilRengi(P::gri800), deger.toHtmlEscaped()));
        d->addWidget(yazi);
        if (kopyalanir) {
            d->addWidget(
                new IkonEtiketi(Ikon{0xf0c5, IkonStili::Cizgi}, 10, QColor::fromRgba(P::gri400), this));
            setToolTip(QStringLiteral("Kopyala"));
            setCursor(Qt::PointingHandCursor);
            kopyalanir_ = true;
        }
    }

    const QString &deger() const { return deger_; }

protected:
    // An item built with kopyalanir false ignores the click, and so does a button other than the
    // left one.
    void mouseReleaseEvent(QMouseEvent *olay) override {
        if (kopyalanir_ && olay->button() == Qt::LeftButton)
            tklKopyala(window(), deger_, etiket_ + QStringLiteral(" kopyalandı"));
    }

private:
    QString etiket_;
    QString deger_;
    bool kopyalanir_ = false;
};

// Stacks the given cards in a new column without a parent; the layout that takes the column
// becomes its owner. Null entries are skipped, so a caller can write a condition inside the list,
// as the edit tab does for its actions card. The closing stretch keeps the cards at the top when
// the column is taller than they are.
QWidget *sutunOf(std::initializer_list<QWidget *> ogeler) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 14);
    for (QWidget *o : ogeler)
        if (o)
            d->addWidget(o);
    d->addStretch(1);
    return w;
}

} // namespace

// The controller is a child of this box and goes with it. The layout, the progress line, the
// controller and the guard must exist before the first yenile at the end, which draws at once so
// that the box is not empty when it is shown.
UrunKartiGovdesi::UrunKartiGovdesi(Kapsayici &oturum, qint64 kartId,
                                   const UrunKartiDenetleyici::Arayuz *arayuz, QWidget *ust)
    : QWidget(ust), oturum_(oturum), denetleyici_(new UrunKartiDenetleyici(oturum, kartId, arayuz, this)) {
    setObjectName(QStringLiteral("urunKartiPenceresi"));
    setMaximumWidth(kGenislik);
    setFocusPolicy(Qt::StrongFocus);
    dizi_ = dpxDikeyDuzen(this, 0);
    // Made once and kept for the life of the box. It joins the layout in the first yenile, after
    // the header, so that it sits between the header and the content.
    ilerleme_ = dpxMesgulCizgisi(2, this);
    ilerleme_->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: %1; } "
                                            "QProgressBar::chunk { background: %2; }")
                                 .arg(Tema::stilRengi(P::mavi100), Tema::stilRengi(P::mavi600)));
    connect(denetleyici_, &UrunKartiDenetleyici::guncellendi, this, &UrunKartiGovdesi::yenileIste);
    QPointer<UrunKartiGovdesi> ben(this);
    // Typed settings hold the card: leaving its route or closing it asks once; agreeing closes it.
    bekci_ = new FormBekcisi(&oturum, this, this);
    bekci_->metinAyarla(QStringLiteral("Fiyat ve stok ayarlarında kaydetmediğiniz değişiklikler var."));
    bekci_->kirliIslevAyarla([ben] { return ben && ben->kirli(); });
    // Runs once the user has agreed to leave, so it closes directly; going through the
    // controller's close request would put the same question again.
    bekci_->ayrilinca([ben] {
        if (ben)
            dpxDiyalogKapat(ben, ben->denetleyici_->degisti());
    });
    // A close asked for by the controller passes the guard first. If the guard says no, nothing
    // happens here and the dialog stays open; the function given to ayrilinca closes it later.
    connect(denetleyici_, &UrunKartiDenetleyici::kapatIstendi, this, [ben](bool degisti) {
        if (ben && ben->bekci_->kapatmaIzni({}))
            dpxDiyalogKapat(ben, degisti);
    });
    yenile();
}

// The settings card is built when the edit tab is first opened. Until then the pointer is null and
// the box counts as unchanged.
bool UrunKartiGovdesi::kirli() const {
    return ayarKarti_ && ayarKarti_->kirli();
}

bool UrunKartiGovdesi::kapatilabilir() {
    return bekci_->kapatmaIzni({});
}

UrunKartiGovdesi::~UrunKartiGovdesi() = default;

// Takes 92 % of the height of the window the box lies in: a window 1000 high gives 920. Without a
// parent it falls back to 780. The width is fixed at kGenislik, which is also the maximum set in
// the constructor.
QSize UrunKartiGovdesi::sizeHint() const {
    const QWidget *pencere = parentWidget() ? parentWidget()->window() : nullptr;
    const int yukseklik = pencere ? int(pencere->height() * 0.92) : 780;
    return {kGenislik, yukseklik};
}

// The box paints its own rounded background. The scroll area and its viewport are left transparent
// in yenile so that this colour shows through behind the cards.
void UrunKartiGovdesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(Tema::sayfaArkaPlani));
    p.drawRoundedRect(QRectF(rect()), 16, 16);
}

// A second show does no harm: Qt keeps one registration per filter object, so Esc is still handled
// once.
void UrunKartiGovdesi::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // Esc reaches the dialog's layer when nothing in the box took it: the box hears it there.
    if (parentWidget())
        parentWidget()->installEventFilter(this);
}

// Takes Esc without modifiers and swallows it, so the layer below does not act on the same key
// too. Shift+Esc and other keys pass on untouched.
bool UrunKartiGovdesi::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == parentWidget() && olay->type() == QEvent::KeyPress) {
        const auto *tus = static_cast<QKeyEvent *>(olay);
        if (tus->key() == Qt::Key_Escape && tus->modifiers() == Qt::NoModifier) {
            denetleyici_->kapat();
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

// Joins the changes of one turn into a single redraw: if the card, the busy flag and the tab
// change together, the first signal starts the timer and the other two return here. The flag is
// cleared before yenile runs, so a change raised during the drawing books another redraw instead
// of being lost. The timer is bound to this box and does not fire once it is gone.
void UrunKartiGovdesi::yenileIste() {
    if (yenilemeBekliyor_)
        return;
    yenilemeBekliyor_ = true;
    QTimer::singleShot(0, this, [this] {
        yenilemeBekliyor_ = false;
        yenile();
    });
}

// Replaces the header on each call, then the content according to whether a card has been
// received. A failed reload that still has a value keeps showing the card, since the error card is
// drawn only when there is no value.
void UrunKartiGovdesi::yenile() {
    const UrunKartiDenetleyici &d = *denetleyici_;
    const SaglayiciDurumu<UrunKartiDetayi> &durum = d.durum();

    QWidget *yeniUst = ustKur();
    if (ust_) {
        // replaceWidget hands back the old layout item without deleting it or its widget, so both
        // are deleted here. The same pair of deletes is needed for alan_ below.
        delete dizi_->replaceWidget(ust_, yeniUst);
        delete ust_;
    } else {
        dizi_->addWidget(yeniUst);
        dizi_->addWidget(ilerleme_);
    }
    ust_ = yeniUst;
    // The thin line is for reloads over a card already on screen. During the first load there is
    // no value yet, and the loading card shows the wait instead.
    ilerleme_->setVisible(durum.yukleniyor && durum.deger.has_value());

    if (!durum.deger) {
        // These point into the content that is deleted below, so they are cleared first. The
        // page's tab goes back to -1, which matches no tab, so the next body cannot take a channel
        // page for one it drew before.
        kaydirma_ = nullptr;
        sekmeler_ = nullptr;
        sayfa_ = nullptr;
        sayfaSekmesi_ = -1;
        QWidget *yeni = nullptr;
        if (durum.hata) {
            UrunKartiDenetleyici *dp = denetleyici_;
            yeni = DpxDurumKarti::hata(
                depoHataMetni(durum.hata), [dp] { dp->tazele(); }, DpxDurumKarti::Cerceve::yok);
            yeni->setObjectName(QStringLiteral("kartHatasi"));
        } else {
            yeni = DpxDurumKarti::yukleniyor(DpxDurumKarti::Cerceve::yok);
            yeni->setObjectName(QStringLiteral("kartYukleniyor"));
        }
        auto *sarici = new QWidget;
        auto *sd = dpxDikeyDuzen(sarici, -1, {24, 24, 24, 24});
        sd->addWidget(yeni);
        sd->addStretch(1);
        if (alan_) {
            delete dizi_->replaceWidget(alan_, sarici);
            delete alan_;
        } else {
            dizi_->addWidget(sarici, 1);
        }
        alan_ = sarici;
    } else {
        // The scroll area is made once and then kept, with just its content exchanged; it replaces
        // the loading or error card when the first value arrives.
        if (!kaydirma_) {
            kaydirma_ = dpxKaydirmaAlani();
            kaydirma_->setObjectName(QStringLiteral("kartKaydirma"));
            kaydirma_->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
            kaydirma_->viewport()->setAutoFillBackground(false);
            if (alan_) {
                delete dizi_->replaceWidget(alan_, kaydirma_);
                delete alan_;
            } else {
                dizi_->addWidget(kaydirma_, 1);
            }
            alan_ = kaydirma_;
        }
        // Read before the content is exchanged, because the new content resets the bar's range. It
        // is put back a turn later, when the new body has been laid out and the range fits again;
        // a position beyond a shorter page is clamped by the bar.
        const int konum = kaydirma_->verticalScrollBar()->value();
        // The new body must be finished before setWidget, which deletes the old one: govdeKur
        // moves the widgets worth keeping out of the old body, and in the other order they would
        // be destroyed with it.
        QWidget *govde = govdeKur();
        kaydirma_->setWidget(govde);
        QPointer<QScrollArea> k(kaydirma_);
        QTimer::singleShot(0, this, [k, konum] {
            if (k)
                k->verticalScrollBar()->setValue(konum);
        });
    }
    // Counted before the signal, so a listener that reads cizimSayisi already sees this drawing
    // included.
    ++cizim_;
    Q_EMIT cizildi();
}

// Works with or without a card. Before the first one arrives it shows a plain title and the close
// button, so the dialog can be closed while it loads or after an error.
QWidget *UrunKartiGovdesi::ustKur() {
    const UrunKartiDenetleyici &d = *denetleyici_;
    const UrunKartiDetayi *detay = d.detay();
    auto *ust = new QWidget;
    ust->setObjectName(QStringLiteral("kartUst"));
    auto *satir = dpxYatayDuzen(ust, 16, {22, 20, 18, 16});

    auto *gorsel = new KartGorseli(detay ? detay->kart.gorsel : std::nullopt, 84, Ikon{0xf466},
                                   &tokensizIstemciProvider(oturum_), ust);
    // The picture gets its click action just for a user who may write and while no status change
    // runs. The busy flag's own signal causes the redraw that brings the action back.
    if (detay && detay->yazabilir && !d.mesgul()) {
        UrunKartiDenetleyici *dp = denetleyici_;
        QPointer<UrunKartiGovdesi> ben(this);
        // The returned task is dropped on purpose: a QCoro task starts when it is called and runs
        // on without its handle. The other dialog actions in this class are started the same way.
        gorsel->eylemAyarla([dp, ben] { dp->gorselDuzenle(ben); },
                            QStringLiteral("Ürün görselini ekle / değiştir"));
    }
    satir->addWidget(gorsel, 0, Qt::AlignTop);

    auto *orta = dpxDikeyDuzen(nullptr, 6);
    if (!detay) {
        orta->addWidget(fiyatEtiketi(QStringLiteral("Ürün kartı"), 19, QFont::Bold, P::gri900, ust));
    } else {
        const UrunKarti &k = detay->kart;
        orta->addWidget(
            fiyatEtiketi(QStringLiteral("Stok & Depo  ›  Ürün Detayı"), 11.5, QFont::Medium, P::gri400, ust));
        auto *adSatiri = new SarmaliDuzen(8, 6, false);
        adSatiri->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
        auto *ad = fiyatEtiketi(k.ad, 19, QFont::Bold, P::gri900, ust);
        ad->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Room for two lines plus 4 pixels; a longer name is cut off there rather than pushing the
        // header taller.
        ad->setMaximumHeight(ad->fontMetrics().lineSpacing() * 2 + 4);
        // A short name stays on one line; a long one wraps at this width, into two lines at most.
        ad->setMinimumWidth(std::min(ad->fontMetrics().horizontalAdvance(k.ad) + 4, 620));
        ad->setObjectName(QStringLiteral("kartAdi"));
        adSatiri->addWidget(ad);
        // Any value other than 0 counts as active, for the colours here and for the text below.
        const auto [durumArka, durumYazi] =
            DpxPill::pillRenkleri(k.durum != 0 ? QStringLiteral("giris") : QStringLiteral("muted"));
        auto *durumPili = new DpxPill(k.durum != 0 ? QStringLiteral("Aktif") : QStringLiteral("Pasif"),
                                      durumArka, durumYazi, {}, ust);
        durumPili->setObjectName(QStringLiteral("durumPili"));
        adSatiri->addWidget(durumPili);
        const StokSeviyesi seviye = stokSeviyesi(k.mevcutMiktar, k.minStok);
        auto *seviyePili =
            new DpxPill(seviye.etiket, QColor::fromRgba(seviye.arka), QColor::fromRgba(seviye.yazi), {}, ust);
        seviyePili->setObjectName(QStringLiteral("seviyePili"));
        adSatiri->addWidget(seviyePili);
        orta->addLayout(adSatiri);
        auto *meta = new SarmaliDuzen(18, 4, false);
        // The code keeps its place even when empty, as a dash that cannot be copied. The other
        // items are left out when they have no value.
        meta->addWidget(new MetaOgesi(QStringLiteral("Kod"), k.kod.isEmpty() ? QStringLiteral("-") : k.kod,
                                      !k.kod.isEmpty(), ust));
        if (!k.barkod.isEmpty())
            meta->addWidget(new MetaOgesi(QStringLiteral("Barkod"), k.barkod, true, ust));
        if (!k.kategori.isEmpty())
            meta->addWidget(new MetaOgesi(QStringLiteral("Kategori"), k.kategori, false, ust));
        if (!k.marka.isEmpty())
            meta->addWidget(new MetaOgesi(QStringLiteral("Marka"), k.marka, false, ust));
        orta->addLayout(meta);
    }
    orta->addStretch(1);
    satir->addLayout(orta, 1);

    auto *sag = dpxYatayDuzen(nullptr, 10);
    if (detay) {
        UrunKartiDenetleyici *dp = denetleyici_;
        auto *panel = new DpxDugme({.etiket = QStringLiteral("Panelde Aç"),
                                    .simge = Ikon{0xf08e},
                                    .eylem = [dp] { dp->paneldeAc(QStringLiteral("ozet")); },
                                    .ipucu = QStringLiteral("Bu ürünü web panelinde aç")});
        panel->setObjectName(QStringLiteral("paneldeAc"));
        sag->addWidget(panel, 0, Qt::AlignTop);
    }
    auto *kapat = new DpxKapatDugmesi({.ipucu = QStringLiteral("Kapat (Esc)")}, ust);
    kapat->setObjectName(QStringLiteral("kartKapat"));
    // The button is held back while a status change runs. The Esc path in eventFilter does not
    // look at the busy flag.
    kapat->setEnabled(!d.mesgul());
    UrunKartiDenetleyici *dp = denetleyici_;
    connect(kapat, &QAbstractButton::clicked, dp, [dp] { dp->kapat(); });
    sag->addWidget(kapat, 0, Qt::AlignTop);
    // Points at the button of the latest header, so a pointer taken from kapatDugmesi lasts only
    // until the next redraw.
    kapat_ = kapat;
    satir->addLayout(sag);
    return ust;
}

// Puts two columns side by side, or the second below the first when space is short. The second is
// wrapped in a widget of its own so that the gap can move: it starts as 14 above, for the stacked
// form, and becomes 14 on the left when the layout reports that both stand side by side.
QWidget *UrunKartiGovdesi::ikiSutun(QWidget *sol, QWidget *sag) {
    auto *yan = new QWidget;
    auto *yd = dpxDikeyDuzen(yan, -1, {0, 14, 0, 0});
    yd->addWidget(sag);
    auto *iki = new DpxIkiSutun(
        {.ana = sol, .yan = yan, .esik = 860, .yanGenislik = 374, .dar = DpxIkiSutun::Dar::alta});
    iki->setObjectName(QStringLiteral("ikiSutun"));
    // Both columns start at the top, however tall the other one is.
    iki->layout()->setAlignment(sol, Qt::AlignTop);
    iki->layout()->setAlignment(yan, Qt::AlignTop);
    QPointer<QWidget> y(yan);
    connect(iki, &DpxIkiSutun::yerlesimDegisti, yan, [y](bool yanYana) {
        if (y)
            y->layout()->setContentsMargins(yanYana ? 14 : 0, yanYana ? 0 : 14, 0, 0);
    });
    return iki;
}

// Needs a received card, since detay() is dereferenced without a test; yenile calls it just in
// that case. Besides building the new body it takes reusable pages out of the old one, so it
// changes what is on screen and must be followed by setWidget.
QWidget *UrunKartiGovdesi::govdeKur() {
    UrunKartiDenetleyici *d = denetleyici_;
    const UrunKartiDetayi &detay = *d->detay();
    const bool yazabilir = detay.yazabilir;
    QPointer<UrunKartiGovdesi> ben(this);
    auto *govde = new QWidget;
    govde->setObjectName(QStringLiteral("kartGovdesi"));
    auto *dizi = dpxDikeyDuzen(govde, 14, {22, 6, 22, 22});

    // Left empty for a reader and during a status change, which gives the figures no stock
    // movement action. The settings shortcut below ignores the busy flag because it merely
    // switches the tab.
    std::function<void()> hareket;
    if (yazabilir && !d->mesgul())
        hareket = [d, ben] {
            d->stokHareketi(ben);
        };
    std::function<void()> ayar;
    if (yazabilir)
        ayar = [d] {
            d->sekmeSec(UrunKartiDenetleyici::duzenle);
        };
    dizi->addWidget(new StatIzgarasi(detay, hareket, ayar));
    if (yazabilir && !eksikBilgiler(detay.kart).isEmpty())
        dizi->addWidget(new EksikSeridi(
            detay.kart, [d, ben] { d->bilgiDuzenle(ben); },
            [d] { d->sekmeSec(UrunKartiDenetleyici::duzenle); }));

    // The first four entries must stand in the order of the Sekme enum, because the strip's index
    // is passed to sekmeSec as it is. The fifth has no page here.
    QList<DpxSekme> sekmeler{
        {.etiket = QStringLiteral("Özet"), .anahtar = QStringLiteral("ozet")},
        {.etiket = QStringLiteral("Düzenle"), .anahtar = QStringLiteral("duzenle")},
        {.etiket = QStringLiteral("Stok & Hareketler"), .anahtar = QStringLiteral("hareketler")},
        {.etiket = QStringLiteral("Pazaryeri"), .anahtar = QStringLiteral("pazaryeri")},
        {.etiket = QStringLiteral("E-Ticaret Detay"), .web = true, .anahtar = QStringLiteral("eticaret")}};
    sekmeler_ = new DpxSekmeSeridi({.sekmeler = sekmeler,
                                    .secili = d->sekme(),
                                    .secildi =
                                        [d](int i) {
                                            // The web entry leaves the controller's tab alone:
                                            // pressed while tab 1 is shown, it opens the panel and
                                            // sekme() stays 1.
                                            if (i == 4)
                                                d->paneldeAc(QStringLiteral("eticaret"));
                                            else
                                                d->sekmeSec(i);
                                        },
                                    .saydam = true});
    sekmeler_->setObjectName(QStringLiteral("kartSekmeleri"));
    dizi->addWidget(sekmeler_);

    QWidget *sayfa = nullptr;
    // The channel page is reused when the last drawing showed it too, so a reload keeps its state.
    // After a switch to another tab it is deleted with the old body, and coming back builds a new
    // one. Clearing the parent takes it out of that body in time.
    if (d->sekme() == UrunKartiDenetleyici::pazaryeri && sayfaSekmesi_ == UrunKartiDenetleyici::pazaryeri &&
        kanalSekmesi_) {
        sayfa = kanalSekmesi_;
        sayfa->setParent(nullptr);
    } else {
        // Compares the key the settings card was built with against the key of the card just
        // received. When they differ, forgetting the pointer makes sayfaKur build a new settings
        // card from the new values; when they match, moving it under this box saves it from the
        // deletion of the old body.
        if (ayarKarti_ && ayarKarti_->anahtar() != ayarAnahtari(detay.kart))
            ayarKarti_.clear(); // the stored values changed: it goes with the old page
        else if (ayarKarti_)
            ayarKarti_->setParent(this); // kept across the tabs: what was typed stays
        sayfa = sayfaKur(d->sekme());
    }
    sayfa_ = sayfa;
    // Recorded after the choice above, which needs the tab of the previous drawing.
    sayfaSekmesi_ = d->sekme();
    dizi->addWidget(sayfa);
    dizi->addStretch(1);
    return govde;
}

// Builds the page of one tab from the current card. What it makes is new, except for the settings
// card, which is taken over when one was kept.
QWidget *UrunKartiGovdesi::sayfaKur(int sekme) {
    UrunKartiDenetleyici *d = denetleyici_;
    const UrunKartiDetayi &detay = *d->detay();
    const bool yazabilir = detay.yazabilir;
    QPointer<UrunKartiGovdesi> ben(this);
    const qint64 id = d->kartId();
    const auto faturaAc = [d](qint64 fatura) {
        d->faturayiAc(fatura);
    };
    const auto fiyat = [d, ben](const FiyatKartBilgisi &bilgi) {
        d->fiyatDuzenle(ben, bilgi);
    };
    // Stays empty for a reader, so the information card gets no edit action.
    std::function<void()> bilgiDuzenle;
    if (yazabilir)
        bilgiDuzenle = [d, ben] {
            d->bilgiDuzenle(ben);
        };
    QWidget *sayfa = nullptr;
    switch (sekme) {
    case UrunKartiDenetleyici::duzenle: {
        // A kept settings card is released from this box and placed in the new column with its
        // typed text; otherwise a new one is filled from the stored values.
        AyarKarti *ayar = ayarKarti_;
        if (ayar)
            ayar->setParent(nullptr);
        else
            ayar = new AyarKarti(*d, detay.kart, yazabilir);
        ayarKarti_ = ayar;
        sayfa = ikiSutun(sutunOf({ayar, bilgiKarti(detay.kart, bilgiDuzenle)}),
                         sutunOf({new FiyatBolumu(oturum_, id, fiyat),
                                  yazabilir ? eylemKarti(*d, detay.kart, d->mesgul(), this) : nullptr}));
        break;
    }
    // The full list: its link leaves the dialog for the product's movements, while the summary's
    // shorter use of the same card leads to this tab.
    case UrunKartiDenetleyici::hareketler:
        sayfa = sutunOf({stokKarti(detay), new HareketlerKarti(
                                               detay, false, [d] { d->tumHareketler(); }, faturaAc)});
        break;
    case UrunKartiDenetleyici::pazaryeri: {
        auto *kanal = new UrunKanalSekmesi(oturum_, id, [d] { d->paneldeAc(QStringLiteral("pazaryeri")); });
        kanalSekmesi_ = kanal;
        sayfa = kanal;
        break;
    }
    // The summary, which is also what a tab number without a case of its own gets.
    default:
        sayfa = ikiSutun(
            sutunOf({depoIzgarasi(detay),
                     new HareketlerKarti(
                         detay, true, [d] { d->sekmeSec(UrunKartiDenetleyici::hareketler); }, faturaAc)}),
            sutunOf({new FiyatBolumu(oturum_, id, fiyat), bilgiKarti(detay.kart, bilgiDuzenle),
                     new UrunReceteKarti(oturum_, id), aciklamaKarti(detay.kart.aciklama)}));
        break;
    }
    // Gives names such as "sekme:1" for the edit tab. A reused channel page does not pass through
    // here again and keeps the "sekme:3" it got when it was built.
    sayfa->setObjectName(QStringLiteral("sekme:") + QString::number(sekme));
    return sayfa;
}

} // namespace tarvix
