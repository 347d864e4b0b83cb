/*
 * A scan, typed into the field or chosen by a row click, goes through gonder to the controller,
 * and the card's two buttons go through eylem. The panel holds no package state of its own: the
 * controller and the camera signal a change, and yenile redraws the package area, the bar and the
 * side column from what they report. A one-second ticker, started at the first show, moves the
 * clocks and polls the keyboard layout. The focus returns to the scan field after each scan,
 * button press or click on the panel, unless a dialog is open.
 */
#include "app/ekranlar/paketleme/istasyon_paneli.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/tarama_girdisi.h"
#include "app/ekranlar/paketleme/aktif_paket_karti.h"
#include "app/ekranlar/paketleme/istasyon_denetcisi.h"
#include "app/ekranlar/paketleme/kamera_yoneticisi.h"
#include "app/ekranlar/paketleme/pk_bicim.h"
#include "app/ekranlar/paketleme/pk_tarama.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_iki_sutun.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/dpx_kaydirma_alani.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// Heights of the package area in the narrow layout only, with and without an active package.
constexpr int kAktifYukseklik = 620;
constexpr int kBosYukseklik = 300;

// The field keeps the focus: a Tab a reader sends moves it nowhere (the station has no keyboard
// navigation; its buttons take no focus either).
class TaramaAlani : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // Tab has to be caught here: QWidget::event turns it into a focus change before keyPressEvent
    // would see it. Returning true ends the handling, and other keys take the normal way.
    bool event(QEvent *olay) override {
        if (olay->type() == QEvent::KeyPress) {
            const int tus = static_cast<QKeyEvent *>(olay)->key();
            if (tus == Qt::Key_Tab || tus == Qt::Key_Backtab) {
                olay->accept();
                return true;
            }
        }
        return QLineEdit::event(olay);
    }
};

// Anything other than turkceQ gets the general wording, so callers ask for the hint only when the
// layout is a Turkish one. The note about a corrected retry appears for Turkish-Q alone.
QString duzenIpucu(KlavyeDuzeni d) {
    const bool q = d == KlavyeDuzeni::turkceQ;
    return QStringLiteral("Klavye düzeni Türkçe") + (q ? QStringLiteral("-Q") : QString()) +
           QStringLiteral(". Okuyucu ABD düzeninde yazıyorsa '-', '.', 'i' gibi karakterler bozulur") +
           (q ? QStringLiteral(" (bulunamayan etiket düzeltilerek yeniden denenir)") : QString()) +
           QStringLiteral(". Okuyucuyu Türkçe klavye moduna ayarlayın.");
}

} // namespace

// Modal and popup widgets are looked up for the whole application, even when the pointer is null.
// Kit dialogs are ordinary child widgets of the window, which Qt does not report as modal, so they
// are searched for separately, and hidden ones do not count.
bool pkDiyalogAcik(const QWidget *pencereIci) {
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return true;
    const QWidget *pencere = pencereIci ? pencereIci->window() : nullptr;
    if (!pencere)
        return false;
    const QList<DpxDiyalogKatmani *> katmanlar = pencere->findChildren<DpxDiyalogKatmani *>();
    return std::any_of(katmanlar.begin(), katmanlar.end(),
                       [](const DpxDiyalogKatmani *k) { return k->isVisible(); });
}

IstasyonPaneli::IstasyonPaneli(Kapsayici &oturum, IstasyonDenetcisi &denetci, KameraYoneticisi &kamera,
                               KameraKaydi &kayit, IstasyonPaneliBaglami baglam, QWidget *ust)
    : QWidget(ust), denetci_(denetci), kamera_(kamera), baglam_(std::move(baglam)) {
    setObjectName(QStringLiteral("pkIstasyonPaneli"));
    // cubuguGuncelle and aktifiKur call saat without testing it, so the fallback has to be in
    // place before the yenile at the end of this constructor.
    if (!baglam_.saat)
        baglam_.saat = [] {
            return QDateTime::currentDateTime();
        };
    auto *dis = dpxDikeyDuzen(this, 14);

    // The scan bar.
    auto *cubuk = new QWidget(this);
    cubuk->setObjectName(QStringLiteral("pkTaramaCubugu"));
    cubuk->setAttribute(Qt::WA_StyledBackground);
    cubuk->setStyleSheet(
        QStringLiteral("#pkTaramaCubugu{background:%1;border-radius:14px;}").arg(QColor(gri900).name()));
    auto *cd = dpxYatayDuzen(cubuk, 12, {16, 10, 12, 10});
    cd->addWidget(new IkonEtiketi(Ikon{0xF02A}, 22, QColor(beyaz), cubuk));
    alan_ = new TaramaAlani(cubuk);
    alan_->setObjectName(QStringLiteral("paketleme-okutma"));
    alan_->setFrame(false);
    alan_->setMinimumHeight(40);
    alan_->setStyleSheet(
        QStringLiteral("QLineEdit{background:transparent;color:%1;font-size:20px;font-weight:600;"
                       "border:none;}")
            .arg(Tema::stilRengi(beyaz)));
    cd->addWidget(alan_, 1);
    duzenCipi_ = new QLabel(cubuk);
    duzenCipi_->setObjectName(QStringLiteral("pkDuzenCipi"));
    duzenCipi_->setTextFormat(Qt::PlainText);
    duzenCipi_->setStyleSheet(
        QStringLiteral("background:%1;color:%2;font-weight:700;font-size:11px;border-radius:6px;"
                       "padding:3px 7px;")
            .arg(QColor(amber100).name(), QColor(amber700).name()));
    duzenCipi_->hide();
    cd->addWidget(duzenCipi_);
    // The spinner's place is kept while idle, so the pill beside it never moves.
    auto *mesgulYeri = new QWidget(cubuk);
    mesgulYeri->setFixedSize(20, 20);
    auto *my = dpxYatayDuzen(mesgulYeri);
    mesgul_ = new DpxDonenSimge(12, beyaz, mesgulYeri);
    my->addWidget(mesgul_);
    mesgul_->hide();
    cd->addWidget(mesgulYeri);
    durum_ = new QLabel(cubuk);
    durum_->setObjectName(QStringLiteral("pkDurumPili"));
    durum_->setTextFormat(Qt::PlainText);
    durum_->setMinimumWidth(96);
    durum_->setAlignment(Qt::AlignCenter);
    cd->addWidget(durum_);
    dis->addWidget(cubuk);

    girdi_ = new TaramaGirdisi(this);
    // The cleaner is the same function gonder applies.
    girdi_->temizleyiciAyarla([](const QString &m) { return barkodTemizle(m); });
    // textEdited fires for user input but not for clear() or setText(), so emptying the field from
    // code does not come back as a scan. For the same reason, wherever the field is cleared,
    // girdi_ is told about the empty text explicitly.
    connect(alan_, &QLineEdit::textEdited, girdi_, &TaramaGirdisi::degisti);
    connect(alan_, &QLineEdit::returnPressed, girdi_, &TaramaGirdisi::enter);
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // handle.
    connect(girdi_, &TaramaGirdisi::okundu, this, [this](const QString &kod) { gonder(kod); });
    connect(girdi_, &TaramaGirdisi::bosEnter, this, [this] {
        alan_->clear();
        girdi_->metinAyarla(QString());
    });

    // The package area and the side column.
    paketAlani_ = new QStackedWidget;
    bos_ = pkBosDurum(denetci_.urunDogrulama());
    // Remembers which variant of the empty view was built, so aktifiKur replaces it only when the
    // product check is switched on or off.
    bosDogrulama_ = denetci_.urunDogrulama();
    paketAlani_->addWidget(bos_);
    yan_ = new SagSutun(oturum, kamera, kayit, baglam_.kuyruk, baglam_.ayarlar);
    // A row click goes the way of a scan, through the controller's one entry.
    yan_->paketleneceklerKur({.oturum = oturum,
                              .istemci = denetci_.istemci(),
                              .gorseller = baglam_.gorseller,
                              .sec = [this](QString no) {
                                  gonder(std::move(no));
                              }});
    auto *yanKaydirma = dpxDikeyKaydirma();
    yanKaydirma_ = yanKaydirma;
    yanKaydirma->setWidget(yan_);
    sutunlar_ = new DpxIkiSutun({.ana = paketAlani_,
                                 .yan = yanKaydirma,
                                 .esik = kYanYanaEsik,
                                 .yanPayi = 0.35,
                                 .yanEnAz = 330,
                                 .yanEnCok = 480,
                                 .dar = DpxIkiSutun::Dar::alta});
    if (auto *l = sutunlar_->layout())
        l->setSpacing(14);
    auto *govde = dpxDikeyKaydirma(this);
    govde_ = govde;
    govde->setObjectName(QStringLiteral("pkGovde"));
    govde->setWidget(sutunlar_);
    dis->addWidget(govde, 1);
    // Both calls depend on yanYana(), so they have to run again at each change between one and two
    // columns.
    connect(sutunlar_, &DpxIkiSutun::yerlesimDegisti, this, [this, yanKaydirma](bool) {
        // One scrolling column when narrow: the package area at a fixed height, the side beneath.
        yanKaydirma->setVerticalScrollBarPolicy(sutunlar_->yanYana() ? Qt::ScrollBarAsNeeded
                                                                     : Qt::ScrollBarAlwaysOff);
        yaniBoyutla();
        aktifiKur();
    });

    connect(&denetci_, &IstasyonDenetcisi::degisti, this, &IstasyonPaneli::yenile);
    connect(&kamera_, &KameraYoneticisi::degisti, this, &IstasyonPaneli::yenile);
    ticker_.setInterval(1000);
    connect(&ticker_, &QTimer::timeout, this, &IstasyonPaneli::saniye);
    // This comes last because yenile touches the stack, the bar, the side column and its scroll
    // area, which must all exist by then.
    yenile();
}

IstasyonPaneli::~IstasyonPaneli() = default;

bool IstasyonPaneli::yanYana() const {
    return sutunlar_->yanYana();
}

void IstasyonPaneli::resizeEvent(QResizeEvent *olay) {
    // The threshold is the panel's own width: a scroll bar that would appear when wide must not
    // narrow the columns below it.
    govde_->setVerticalScrollBarPolicy(width() >= kYanYanaEsik ? Qt::ScrollBarAlwaysOff
                                                               : Qt::ScrollBarAsNeeded);
    QWidget::resizeEvent(olay);
}

// Only the first show does the setup; later ones, such as coming back to the tab, leave the
// running ticker alone. The layout is read here so that the chip is right before the first tick,
// and the focus waits for the next turn of the event loop.
void IstasyonPaneli::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    if (!ilkGosterim_)
        return;
    ilkGosterim_ = false;
    sonDuzen_ = baglam_.klavye ? baglam_.klavye() : KlavyeDuzeni::bilinmiyor;
    cubuguGuncelle();
    ticker_.start();
    QTimer::singleShot(0, this, &IstasyonPaneli::odakla);
}

void IstasyonPaneli::odakla() {
    if (!isVisible() || pkDiyalogAcik(this))
        return;
    alan_->setFocus(Qt::OtherFocusReason);
}

// A click that reaches the panel itself gives the focus back to the scan field, so the next scan
// is not lost.
void IstasyonPaneli::mousePressEvent(QMouseEvent *olay) {
    QWidget::mousePressEvent(olay);
    odakla();
}

// The field is emptied before the wait, so a second scan can be typed while the first is still
// being processed. The code is cleaned here too because a row click does not pass through girdi_.
// It is taken by value since the coroutine outlives the caller's string, and the panel may be gone
// once the controller answers, hence the QPointer.
QCoro::Task<> IstasyonPaneli::gonder(QString kod) {
    alan_->clear();
    girdi_->metinAyarla(QString());
    const QString temiz = barkodTemizle(kod);
    if (temiz.isEmpty())
        co_return;
    QPointer<IstasyonPaneli> ben(this);
    odakla();
    co_await denetci_.okut(temiz);
    if (ben)
        ben->odakla();
}

// The button callbacks belong to a card that may be replaced while the controller works, so after
// the wait only the guarded panel is used.
QCoro::Task<> IstasyonPaneli::eylem(bool bitir) {
    QPointer<IstasyonPaneli> ben(this);
    if (bitir)
        co_await denetci_.bitir();
    else
        co_await denetci_.sorun();
    if (ben)
        ben->odakla();
}

// Once the controller has been released, late signals draw nothing. The side column's height is
// set last because its size hint depends on the cards that guncelle has just filled.
void IstasyonPaneli::yenile() {
    if (denetci_.birakildi())
        return;
    aktifiKur();
    cubuguGuncelle();
    if (baglam_.yanGirdisi) {
        SagSutunGirdisi g = baglam_.yanGirdisi();
        // Set from the controller, whatever yanGirdisi put there, so the side column agrees with
        // the package area.
        g.paketAcik = denetci_.aktif().has_value();
        yan_->guncelle(g);
    }
    yaniBoyutla();
}

void IstasyonPaneli::yaniBoyutla() {
    // Narrow, the whole panel scrolls as one column: the side column is as tall as its cards.
    yanKaydirma_->setMinimumHeight(sutunlar_->yanYana() ? 0 : yan_->sizeHint().height());
}

// Brings the package area in line with the controller. It may be called at any time: widgets are
// rebuilt only when what they were built from has changed, and the rest is a cheap update.
void IstasyonPaneli::aktifiKur() {
    const std::optional<AktifPaket> &aktif = denetci_.aktif();
    const bool dogrulama = denetci_.urunDogrulama();
    if (!aktif) {
        if (kart_) {
            paketAlani_->removeWidget(kart_);
            // deleteLater rather than delete, because this can run while one of the card's own
            // button callbacks is still on the stack.
            kart_->deleteLater();
            kart_ = nullptr;
            kartImzasi_.reset();
        }
        if (bosDogrulama_ != dogrulama) {
            paketAlani_->removeWidget(bos_);
            bos_->deleteLater();
            bos_ = pkBosDurum(dogrulama);
            paketAlani_->addWidget(bos_);
            bosDogrulama_ = dogrulama;
        }
        paketAlani_->setCurrentWidget(bos_);
    } else {
        // The card is identified by record and counts. When record 7 goes from {A:1} to {A:2} a
        // new card is built; when only the busy flag or the clock changes, the existing one is
        // updated.
        const std::pair<qint64, PkSayac> imza{aktif->kayitId, aktif->okunanlar};
        if (!kart_ || kartImzasi_ != imza) {
            if (kart_) {
                paketAlani_->removeWidget(kart_);
                kart_->deleteLater();
            }
            kart_ =
                new AktifPaketKarti(*aktif, dogrulama, baglam_.gorseller,
                                    {.bitir = [this] { eylem(true); },
                                     .sorun = [this] { eylem(false); },
                                     .noYani = [this, kanal = aktif->siparis.pazaryeri,
                                                no = aktif->siparis.siparisNo](QWidget *ust) -> QWidget * {
                                         // While the badge lives it is pointed at this order and
                                         // moved under the new parent, out of the old card that
                                         // still awaits deletion. If it was destroyed with its
                                         // parent, the QPointer is null and a new one is made.
                                         if (tekrar_)
                                             tekrar_->siparisAyarla(kanal, no);
                                         else
                                             tekrar_ =
                                                 new OkutulanTekrarRozeti(denetci_.istemci(), kanal, no);
                                         tekrar_->setParent(ust);
                                         return tekrar_;
                                     }});
            kartImzasi_ = imza;
            paketAlani_->addWidget(kart_);
        }
        paketAlani_->setCurrentWidget(kart_);
        kart_->guncelle(denetci_.isleniyor(), baglam_.saat());
    }
    // setFixedHeight pins both the minimum and the maximum, so the wide layout has to release
    // both. It is applied on every pass because the narrow height also depends on whether a
    // package is active: 620 with one, 300 without.
    if (!sutunlar_->yanYana())
        paketAlani_->setFixedHeight(aktif ? kAktifYukseklik : kBosYukseklik);
    else {
        paketAlani_->setMinimumHeight(0);
        paketAlani_->setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

// Draws from the controller and from sonDuzen_; it does not read the keyboard itself, so callers
// store the layout first.
void IstasyonPaneli::cubuguGuncelle() {
    const std::optional<AktifPaket> &aktif = denetci_.aktif();
    alan_->setPlaceholderText(aktif ? QStringLiteral("Ürün barkodu okutun ya da AYNI etiketi okutup bitirin")
                                    : QStringLiteral("Kargo etiketini okutun…"));
    const bool tr = sonDuzen_ == KlavyeDuzeni::turkceQ || sonDuzen_ == KlavyeDuzeni::turkceDiger;
    duzenCipi_->setVisible(tr);
    if (tr) {
        duzenCipi_->setText(sonDuzen_ == KlavyeDuzeni::turkceQ ? QStringLiteral("TR-Q")
                                                               : QStringLiteral("TR"));
        duzenCipi_->setToolTip(duzenIpucu(sonDuzen_));
    }
    mesgul_->setVisible(denetci_.isleniyor());
    if (aktif) {
        // A start later than the current time, for example after the computer's clock was set back
        // two seconds, would give -2000 ms; the timer then shows zero.
        const qint64 ms = std::max<qint64>(0, aktif->baslangic.msecsTo(baglam_.saat()));
        durum_->setText(QStringLiteral("PAKETLEME AKTİF · ") + kronometre(std::chrono::milliseconds(ms)));
        durum_->setStyleSheet(QStringLiteral("background:%1;color:%2;font-weight:700;font-size:12px;"
                                             "border-radius:8px;padding:5px 10px;")
                                  .arg(QColor(yesil600).name(), Tema::stilRengi(beyaz)));
    } else {
        durum_->setText(QStringLiteral("HAZIR"));
        durum_->setStyleSheet(QStringLiteral("background:%1;color:%2;font-weight:700;font-size:12px;"
                                             "border-radius:8px;padding:5px 10px;")
                                  .arg(QColor(gri700).name(), QColor(gri200).name()));
    }
}

// The layout is polled because the panel receives no signal for it. The comparison must come
// before sonDuzen_ is overwritten. With no package, no recording and no layout change, the tick
// ends without redrawing anything.
void IstasyonPaneli::saniye() {
    const KlavyeDuzeni d = baglam_.klavye ? baglam_.klavye() : KlavyeDuzeni::bilinmiyor;
    const bool degisti = d != sonDuzen_;
    sonDuzen_ = d;
    if (!denetci_.aktif() && !kamera_.kayitta() && !degisti)
        return;
    cubuguGuncelle();
    // Only the card's busy state and clock are refreshed; a tick does not rebuild it.
    if (kart_ && denetci_.aktif())
        kart_->guncelle(denetci_.isleniyor(), baglam_.saat());
    yan_->saniye();
}

} // namespace tarvix
