/*
 * Shows one invoice by watching two providers, the invoice and the module options, and redrawing
 * through ciz whenever either reports a change or a right is refused. Until an invoice has been
 * read, ciz puts a status card in the scroll area; after that sutunuKur builds the whole column
 * anew and paneliKur keeps, replaces or hides the PDF panel beside it. Cards and buttons hand
 * their clicks back through callbacks guarded by a QPointer, because they can fire around a
 * rebuild or after the screen is gone. Document actions all pass through belgeIsle, which shares
 * its fetched document with the panel.
 */
#include "app/ekranlar/fatura/fat_detay_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/fatura/fat_baslik.h"
#include "app/ekranlar/fatura/fat_belge_eylemleri.h"
#include "app/ekranlar/fatura/fat_belge_servisi.h"
#include "app/ekranlar/fatura/fat_detay_kartlari.h"
#include "app/ekranlar/fatura/fat_detay_tablolari.h"
#include "app/ekranlar/fatura/fat_not_pencereleri.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/fatura/fat_pdf_alani.h"
#include "app/ekranlar/fatura/fat_saglayicilar.h"
#include "app/ekranlar/fatura/fat_stok_isle_karti.h"
#include "app/ekranlar/fatura/fat_yetki.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using namespace Tema::Palet;

// The keypad flag is masked out and the rest must be exactly Ctrl, so Ctrl+Shift+P does not match.
bool ctrlP(const QKeyEvent *t) {
    return t->key() == Qt::Key_P && (t->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

// Matches the key with no modifier held; the keypad flag does not count as one, so Shift+F5 fails
// and F5 passes.
bool yalin(const QKeyEvent *t, int tus) {
    return t->key() == tus && (t->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

int fatPdfPanelGenisligi(int genislik) {
    return genislik >= 1250 ? 440 : genislik >= 1000 ? 380 : 340;
}

FatIzinler fatDetayIzinleri(const FatDetay &detay, const std::optional<FatSecenekler> &secenekler) {
    return detay.izinler.ya(secenekler ? secenekler->izinler : FatIzinler{});
}

// With a remembered pair of 7 and "/faturalar/gelen?sayfa=2", invoice 7 returns to that route,
// while invoice 8 with the direction "gelen" goes to "/faturalar/gelen". A blank route counts as
// none; trimming serves that test alone and the route is returned as stored.
QString fatDetayDonusu(const std::optional<FatDonus::Deger> &donus, qint64 id,
                       const std::optional<QString> &yon) {
    if (donus && donus->first == id && !donus->second.trimmed().isEmpty())
        return donus->second;
    return yon ? QStringLiteral("/faturalar/") + *yon : QStringLiteral("/faturalar");
}

// Both watches live as long as the screen does, since the connections made in the constructor take
// their signals from them.
struct FatDetayEkrani::Izleme {
    FatDetaySaglayici::Izleme detay;
    FatSecenekSaglayici::Izleme secenekler;
};

FatDetayEkrani::FatDetayEkrani(Kapsayici &oturum, qint64 id, QWidget *ust)
    : QWidget(ust), oturum_(oturum), id_(id), izleme_(std::make_unique<Izleme>()) {
    setObjectName(QStringLiteral("fatura-detay"));
    setFocusPolicy(Qt::StrongFocus);
    // The document folder's hourly sweep runs while invoice screens are built.
    fatBelgeBakimi(oturum).supurGerekirse();
    dizi_ = dpxYatayDuzen(this, 16, {20, 16, 20, 16});
    // Without a usable id neither the scroll area nor the watches are set up. The methods that
    // would touch them therefore test id_ first, and a new one must do the same.
    if (id_ < 1) {
        auto *don =
            new DpxDugme({.etiket = QStringLiteral("Faturalara dön"), .simge = Ikon{0xf060}, .eylem = [this] {
                              ekranaGit(oturum_, QStringLiteral("/faturalar"));
                          }});
        durumKarti_ = new FatBilgiKarti(Ikon{0xe4ef}, gri400, QStringLiteral("Geçersiz fatura"),
                                        QStringLiteral("Bağlantıda fatura numarası yok."), {don}, this);
        durumKarti_->setObjectName(QStringLiteral("gecersiz-fatura"));
        dizi_->addWidget(durumKarti_, 1);
        return;
    }
    kaydirma_ = fatKaydirma(this);
    kaydirma_->setObjectName(QStringLiteral("detay-sutun"));
    kaydirma_->viewport()->setAutoFillBackground(false);
    dizi_->addWidget(kaydirma_, 1);

    // The watches have to be in place before the connections below, which ask them for their
    // signal objects.
    izleme_->detay = fatDetayProvider(oturum).izle(id_);
    izleme_->secenekler = fatSeceneklerProvider(oturum).izle(0);
    connect(&izleme_->detay.sinyal(), &SaglayiciSinyali::degisti, this, &FatDetayEkrani::ciz);
    connect(&izleme_->secenekler.sinyal(), &SaglayiciSinyali::degisti, this, &FatDetayEkrani::ciz);
    // A right the server refused leaves the cards' actions at once.
    connect(&yetkiReddiProvider(oturum), &YetkiReddi::degisti, this, &FatDetayEkrani::ciz);
    // Draws the state that is already there, for which no change signal need arrive.
    ciz();
}

// Defined here because the unique_ptr needs the complete Izleme to delete it, and the header only
// declares that type.
FatDetayEkrani::~FatDetayEkrani() = default;

const FatDetay *FatDetayEkrani::detay() const {
    if (id_ < 1)
        return nullptr;
    // The result points into the watched state and is not a copy, so use it at once and do not
    // hold it across a refresh or a co_await.
    const auto &d = izleme_->detay.durum().deger;
    return d ? &*d : nullptr;
}

FatStokIsleKarti *FatDetayEkrani::stokKarti() const {
    return stokKarti_;
}

FatNotKarti *FatDetayEkrani::notKarti() const {
    return notKarti_;
}

// panelAcik_ is the user's choice and outlives refreshes; the panel still stays away for an
// invoice in the older form or one without a PDF.
bool FatDetayEkrani::pdfGorunur() const {
    const FatDetay *d = detay();
    return d && d->yeniBicim && panelAcik_ && d->belgeler.pdf;
}

int FatDetayEkrani::pdfGenisligi() const {
    return fatPdfPanelGenisligi(width());
}

QStringList FatDetayEkrani::kartlar() const {
    QStringList l;
    if (!sutun_)
        return l;
    // Stretches have no widget and are passed over. A hidden card, such as a stock card that is
    // not ready, is still listed.
    if (auto *dizi = qobject_cast<QVBoxLayout *>(sutun_->layout()))
        for (int i = 0; i < dizi->count(); ++i)
            if (QWidget *w = dizi->itemAt(i)->widget())
                l << w->objectName();
    return l;
}

// A failed refresh does not lead back to the status card as long as an invoice is held: the column
// stays and sutunuKur adds the error as a note.
void FatDetayEkrani::ciz() {
    if (id_ < 1)
        return;
    const SaglayiciDurumu<FatDetay> &durum = izleme_->detay.durum();
    if (!durum.deger) {
        // Loading or failed before the first invoice came: the status card alone.
        const bool yukleniyor = !durum.hata;
        // The card is replaced only when what it says has changed, so repeated signals leave it
        // standing. Exception pointers are equal when they refer to the same exception object, so
        // a second failure gives a new card even if its text is the same.
        if (durumKarti_ && (durum.hata != gosterilenHata_ || yukleniyor != yukleniyorGosterildi_)) {
            delete durumKarti_;
            durumKarti_ = nullptr;
        }
        if (!durumKarti_) {
            QPointer<FatDetayEkrani> ben(this);
            durumKarti_ = new FatDurumKarti(
                durum.hata,
                [ben] {
                    if (ben)
                        ben->tazele();
                },
                fatWebDetayYolu(id_), this);
            durumKarti_->setObjectName(QStringLiteral("durum-karti"));
            gosterilenHata_ = durum.hata;
            yukleniyorGosterildi_ = yukleniyor;
            if (QWidget *eski = kaydirma_->takeWidget())
                eski->deleteLater();
            kaydirma_->setWidget(durumKarti_);
        }
        if (panel_)
            panel_->hide();
        return;
    }
    // Only the pointer is dropped here. The card is still the scroll area's widget, and sutunuKur
    // takes it out and deletes it.
    durumKarti_ = nullptr;
    sutunuKur(*durum.deger);
    paneliKur(*durum.deger);
}

// Builds a complete new column beside the old one and swaps them at the end. The order of the
// addWidget calls is the order of the cards on screen.
void FatDetayEkrani::sutunuKur(const FatDetay &d) {
    const SaglayiciDurumu<FatDetay> &durum = izleme_->detay.durum();
    const std::optional<FatSecenekler> &secenekler = izleme_->secenekler.durum().deger;
    const FatYetki yetki = fatYetki(oturum_, fatDetayIzinleri(d, secenekler));
    const bool gelen = d.yon == u"gelen";
    // Read before the old column is taken out, since the bar's range changes with the swap.
    const int kaydirmaDegeri = kaydirma_->verticalScrollBar()->value();

    // What must outlive the rebuild: the stock card (a write of it may be under way; it follows
    // the invoice by itself) and a note being edited or saved.
    QPointer<FatStokIsleKarti> stok = stokKarti_;
    QPointer<FatNotKarti> notu = notKarti_;
    const bool notuTut = notu && (notu->duzenleniyor() || notu->mesgul());
    for (QWidget *w :
         {static_cast<QWidget *>(stok.data()), notuTut ? static_cast<QWidget *>(notu.data()) : nullptr})
        if (w) {
            // Without a parent the card no longer goes down with the old column. It also counts as
            // a window of its own then, so it must stay hidden until it has been put into the new
            // column.
            w->hide();
            w->setParent(nullptr);
        }

    auto *sutun = new QWidget;
    sutun->setObjectName(QStringLiteral("sutun"));
    sutun->setAutoFillBackground(false);
    auto *dizi = dpxDikeyDuzen(sutun, 14, {0, 0, 4, 8});
    QPointer<FatDetayEkrani> ben(this);
    // Copied for the back button's callback, which may run after the invoice behind d has been
    // replaced.
    const QString yon = d.yon;
    ustSerit_ = new FatUstSerit({.detay = d,
                                 .yetki = yetki,
                                 .pdfGorunur = pdfGorunur(),
                                 .yukleniyor = durum.yukleniyor,
                                 .geri =
                                     [ben, yon] {
                                         if (ben)
                                             ben->geri(yon);
                                     },
                                 .panel =
                                     [ben] {
                                         if (ben)
                                             ben->paneliCevir();
                                     },
                                 .belge =
                                     [ben](const QString &format, const QString &eylem) {
                                         if (ben)
                                             ben->belgeIsle(format, eylem);
                                     }},
                                sutun);
    dizi->addWidget(ustSerit_);
    // Reached when a refresh failed while an earlier invoice is still shown. The note goes away as
    // soon as another read is under way.
    if (durum.hata && !durum.yukleniyor) {
        auto *n = new FatNot(QStringLiteral("Detay tazelenemedi: ") + fatHataMetni(durum.hata),
                             QStringLiteral("hata"), sutun);
        n->setObjectName(QStringLiteral("tazeleme-hatasi"));
        dizi->addWidget(n);
    }
    if (!d.yeniBicim) {
        auto *b = new FatSinirliBandi(
            QStringLiteral("Satırlar, belgeler, onay, cari ve teknik bilgiler sunucu güncellenince görünür."),
            fatWebDetayYolu(d.id), sutun);
        b->setObjectName(QStringLiteral("sinirli-bant"));
        dizi->addWidget(b);
    }
    if (d.gecersiz) {
        auto *n = new FatNot(
            d.gecersizNeden == u"red"
                ? QStringLiteral("Bu fatura reddedildi; KDV, cari bakiye ve raporlarda hesaba girmez.")
                : QStringLiteral("Bu fatura iptal edildi; KDV, cari bakiye ve raporlarda hesaba girmez."),
            QStringLiteral("uyari"), sutun);
        n->setObjectName(QStringLiteral("gecersiz-notu"));
        dizi->addWidget(n);
    }
    dizi->addWidget(new FatTarafTutar(d, sutun));
    if (gelen && d.onay)
        dizi->addWidget(new FatOnayKarti(oturum_, d, yetki, sutun));
    if (gelen && d.yeniBicim) {
        if (!stok)
            stok = new FatStokIsleKarti(oturum_, d.id);
        stok->setParent(sutun);
        dizi->addWidget(stok);
        // Until hazirlik() has something to give, the card keeps its place in the order without
        // being seen.
        stok->setVisible(stok->hazirlik() != nullptr);
        stokKarti_ = stok;
    } else if (stok) {
        // The card was detached from the old column above, so nothing else would delete it.
        stok->deleteLater();
        stokKarti_ = nullptr;
    }
    if (d.yeniBicim)
        dizi->addWidget(new FatCariKarti(oturum_, d, yetki, sutun));
    if (!d.kalemler.isEmpty())
        dizi->addWidget(new FatDetaySatirlari(d, sutun));
    if (!d.stokKartlari.isEmpty())
        dizi->addWidget(new FatDetayStokKartlari(d, sutun));
    // The same card moves over, so typed text and a running save are not lost. It also keeps the
    // rights and the limit it was created with; the next rebuild after editing ends makes a fresh
    // one.
    if (notuTut) {
        notu->setParent(sutun);
        notu->show();
    } else {
        if (notu)
            notu->deleteLater();
        notu = new FatNotKarti(oturum_,
                               {.detay = d,
                                .duzenlenebilir = d.yeniBicim && yetki.duzenle,
                                .azami = secenekler ? int(secenekler->limitler.notu) : 5000,
                                .mesgul =
                                    [ben](bool m) {
                                        if (ben)
                                            ben->notMesgul_ = m;
                                    }},
                               sutun);
        notu->setObjectName(QStringLiteral("not-karti"));
    }
    notKarti_ = notu;
    dizi->addWidget(notu);
    dizi->addWidget(new FatTeknikKart(d, sutun));
    dizi->addStretch(1);

    // The old column may hold what was clicked just now: it goes at the next turn.
    if (QWidget *eski = kaydirma_->takeWidget())
        eski->deleteLater();
    // The old column was taken out first because setWidget deletes a widget it still holds
    // immediately.
    sutun_ = sutun;
    kaydirma_->setWidget(sutun);
    // The new column has no layout yet, so a value of 600 set now could be cut to a range that
    // does not fit it. One turn later the range is known.
    if (kaydirmaDegeri > 0) {
        QPointer<QScrollArea> k = kaydirma_;
        QTimer::singleShot(0, this, [k, kaydirmaDegeri] {
            if (k)
                k->verticalScrollBar()->setValue(kaydirmaDegeri);
        });
    }
}

void FatDetayEkrani::paneliKur(const FatDetay &d) {
    if (!pdfGorunur()) {
        if (panel_)
            panel_->hide();
        return;
    }
    // Invoice 7 with the documents key "a1" gives "detay-pdf-7-a1".
    const QString anahtar = QStringLiteral("detay-pdf-") + QString::number(d.id) + u'-' + d.belgeler.anahtar;
    // With the same key the area and its loaded PDF are left alone through refreshes and card
    // rebuilds; only width and visibility are brought up to date.
    if (panel_ && anahtar == pdfAnahtari_) {
        panel_->setFixedWidth(pdfGenisligi());
        panel_->show();
        return;
    }
    // A new documents key starts the area afresh.
    if (panel_) {
        // Leaves the layout now, since deleteLater waits for the event loop and both panels would
        // share the row until then.
        panel_->hide();
        dizi_->removeWidget(panel_);
        panel_->deleteLater();
    }
    pdfAnahtari_ = anahtar;
    auto *kapat = new DpxKapatDugmesi({.ipucu = QStringLiteral("Paneli kapat")});
    kapat->setObjectName(QStringLiteral("paneli-kapat"));
    QPointer<FatDetayEkrani> ben(this);
    connect(kapat, &QAbstractButton::clicked, this, [ben] {
        // The panel goes with the rebuild: not inside its own button's signal.
        if (ben)
            QTimer::singleShot(0, ben, [ben] {
                if (ben && ben->panelAcik_)
                    ben->paneliCevir();
            });
    });
    FatPdfAlani::Ayar a;
    a.id = d.id;
    a.faturaNo = d.faturaNo;
    a.anahtar = d.belgeler.anahtar;
    // The area is set to load unasked only when the server reports the PDF as coming from "disk".
    a.otomatikYukle = d.belgeler.pdfDiskte();
    a.belgeVar = d.belgeler.pdf;
    a.gecikme = std::chrono::milliseconds(300);
    // Remembering the panel's document lets belgeIsle offer it to the next open, print or save.
    a.yuklendi = [ben](const FatBelge &belge) {
        if (ben)
            ben->hatirlanan_ = belge;
    };
    pdfAlani_ = new FatPdfAlani(oturum_, std::move(a));
    pdfAlani_->setObjectName(anahtar);
    pdfAlani_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    panel_ =
        new DpxKart(new DpxKartBasligi(Ikon{0xf1c1}, QColor(kirmizi600), QStringLiteral("Belge"), {}, kapat),
                    pdfAlani_, {}, this);
    panel_->setObjectName(QStringLiteral("pdf-paneli"));
    panel_->setFixedWidth(pdfGenisligi());
    // Added without a stretch, so the column, which has a stretch of 1, takes the remaining width.
    dizi_->addWidget(panel_);
}

// The column is rebuilt as well because the label of the strip's panel button depends on
// pdfGorunur(). Before the first invoice only the flag turns over, and it counts once one arrives.
void FatDetayEkrani::paneliCevir() {
    panelAcik_ = !panelAcik_;
    if (const FatDetay *d = detay()) {
        sutunuKur(*d);
        paneliKur(*d);
    }
}

void FatDetayEkrani::tazele() {
    fatTazele(oturum_);
}

void FatDetayEkrani::geri(std::optional<QString> yon) {
    // A note being saved finishes on its own screen.
    if (notMesgul_)
        return;
    ekranaGit(oturum_, fatDetayDonusu(fatDonusProvider(oturum_).deger(), id_, yon));
}

// The arguments are taken by value because the coroutine goes on after its caller has returned,
// when references could be dangling.
QCoro::Task<> FatDetayEkrani::belgeIsle(QString format, QString yol) {
    const FatDetay *d = detay();
    if (!d)
        co_return;
    // Printing the PDF gives "pdf:yazdir" and opening it "pdf:ac", so the two may run side by side
    // while a repeat of either is dropped.
    const QString anahtar = format + u':' + yol;
    // A second press while the same document is on its way (Ctrl+P twice) starts nothing more.
    if (suren_.contains(anahtar))
        co_return;
    suren_.insert(anahtar);
    QPointer<FatDetayEkrani> ben(this);
    // Everything needed from d is copied before the co_await, as a refresh in between may replace
    // the invoice.
    FatBelgeIstegi istek{
        .id = d->id, .faturaNo = d->faturaNo, .anahtar = d->belgeler.anahtar, .format = format, .yol = yol};
    // The PDF the panel loaded or an action fetched serves every later action on the PDF.
    std::function<std::optional<FatBelge>(const QString &)> elde =
        [ben](const QString &f) -> std::optional<FatBelge> {
        return ben && ben->hatirlanan_ && ben->hatirlanan_->format == f ? ben->hatirlanan_ : std::nullopt;
    };
    std::function<void(const FatBelge &)> hatirla = [ben](const FatBelge &b) {
        if (!ben)
            return;
        // One document is held at a time, the latest replacing the one before, and the panel is
        // handed it too.
        ben->hatirlanan_ = b;
        if (ben->pdfAlani_)
            ben->pdfAlani_->belgeVer(b);
    };
    co_await fatBelgeIsle(ben.data(), oturum_, std::move(istek), std::move(elde), std::move(hatirla));
    // The screen may have been closed during the wait, so its members are touched only after this
    // check.
    if (ben)
        ben->suren_.remove(anahtar);
}

bool FatDetayEkrani::event(QEvent *olay) {
    // The shell has keys of its own (Esc closes its side panel): on this screen they are the
    // screen's, and come as key presses up from the focused widget.
    if (olay->type() == QEvent::ShortcutOverride && id_ >= 1) {
        const auto *t = static_cast<QKeyEvent *>(olay);
        // Accepting the override makes Qt skip its shortcuts and deliver the key as a normal
        // press. The keys tested here must stay the same as those handled in keyPressEvent.
        if (yalin(t, Qt::Key_Escape) || yalin(t, Qt::Key_F5) || ctrlP(t)) {
            olay->accept();
            return true;
        }
    }
    return QWidget::event(olay);
}

void FatDetayEkrani::keyPressEvent(QKeyEvent *olay) {
    if (id_ < 1) {
        QWidget::keyPressEvent(olay);
        return;
    }
    const FatDetay *d = detay();
    if (yalin(olay, Qt::Key_F5)) {
        tazele();
    } else if (yalin(olay, Qt::Key_Escape)) {
        // Before the first read there is no direction, so without a remembered route Esc leads to
        // "/faturalar".
        geri(d ? std::optional<QString>(d->yon) : std::nullopt);
    } else if (ctrlP(olay)) {
        // Works with the panel closed too. Without a PDF nothing is printed, yet the key is still
        // accepted below and goes no further.
        if (d && d->yeniBicim && d->belgeler.pdf)
            belgeIsle(QStringLiteral("pdf"), QStringLiteral("yazdir"));
    } else {
        QWidget::keyPressEvent(olay);
        return;
    }
    olay->accept();
}

void FatDetayEkrani::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // The keys work without a click first.
    if (id_ >= 1)
        setFocus(Qt::OtherFocusReason);
}

void FatDetayEkrani::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // The width moves in steps: growing from 1240 to 1260 takes the panel from 380 to 440.
    if (panel_)
        panel_->setFixedWidth(pdfGenisligi());
}

} // namespace tarvix
