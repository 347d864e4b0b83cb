/*
 * Draws the kitchen display from the controller's state and turns taps and shortcuts into calls on
 * that controller, without changing a ticket itself. A change comes back through the degisti
 * signal to durumDegisti and then ciz, which refreshes the header, the bands, the body and the
 * counters in that order. One timer polls, a second ages the cards between polls, and kur sets
 * both by whether the window is hidden. The header, the bands and the placeholder views are
 * rebuilt when a text signature of their content changes, while cards are kept by ticket key and
 * given new values. Without the kitchen right denetleyici_ stays null, so the methods that need it
 * check it first.
 */
#include "app/ekranlar/kafe/kafe_kds_ekrani.h"

#include "app/bildirim/ana_pencere_baglantisi.h"
#include "app/core/tema.h"
#include "app/ekranlar/kafe/kafe_baslik_dugmesi.h"
#include "app/ekranlar/kafe/kafe_durum_kartlari.h"
#include "app/ekranlar/kafe/kafe_kabuk.h"
#include "app/ekranlar/kafe/kafe_pencere_izi.h"
#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"
#include "app/ekranlar/kafe/kafe_kds_denetleyici.h"
#include "app/ekranlar/kafe/kafe_kds_kart.h"
#include "app/ekranlar/kafe/kafe_pencereleri.h"
#include "app/ekranlar/kafe/kafe_yazici_ayar_penceresi.h"
#include "app/ekranlar/kafe/kafe_yazici_servisi.h"
#include "app/ekranlar/kafe/kafe_yerel_ayar.h"
#include "app/ekranlar/kafe/kafe_yetki.h"
#include "app/ekranlar/kafe/kit/kf_bagli.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_menu_ogesi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/tam_ekran.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "motor/pencere_yonetimi.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

// The gap between cards in pixels, also used as the margin around them; it does not grow with the
// card scale.
constexpr int kAra = 12;

// A ground of one colour behind what it holds.
class Zemin : public QWidget {
public:
    explicit Zemin(QRgb renk, QWidget *ust = nullptr) : QWidget(ust), renk_(renk) {}

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), kfRenk(renk_)); }

private:
    QRgb renk_;
};

// The view shown until the first list or the first error arrives. The stretches above and below
// keep it in the middle, and only the text follows the scale.
QWidget *yukleniyorGorunumu(qreal olcek) {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("kafe-kds-yukleniyor"));
    auto *d = new QVBoxLayout(w);
    d->addStretch(1);
    d->addWidget(new DpxDonenSimge(32, KfPalet::koyuYazi), 0, Qt::AlignHCenter);
    d->addSpacing(12);
    auto *l = new QLabel(QStringLiteral("Mutfak siparişleri yükleniyor…"));
    l->setAlignment(Qt::AlignCenter);
    l->setFont(dpxYazi(14 * olcek, QFont::Bold));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(KfPalet::koyuSoluk)));
    d->addWidget(l);
    d->addStretch(1);
    return w;
}

// The digit of a shortcut: the main row or the keypad; with Shift the main row's key, whatever
// the keyboard layout puts on it (Shift+1 is "!" here), by its scan code.
int rakam(const QKeyEvent *olay) {
    // The keypad's digits have the same Qt key values as the main row's, so this branch serves
    // both: Key_3 minus Key_0 gives 3. Zero is left out because cards are numbered from 1.
    if (olay->key() >= Qt::Key_1 && olay->key() <= Qt::Key_9)
        return olay->key() - Qt::Key_0;
    // X11's evdev codes of the main row's 1 to 9.
    const quint32 kod = olay->nativeScanCode();
    // Codes 10 to 18 less 9 give 1 to 9, so Shift with the key of code 12 means card 3. The keypad
    // is kept out because this range describes the main row.
    if ((olay->modifiers() & Qt::ShiftModifier) && !(olay->modifiers() & Qt::KeypadModifier) && kod >= 10 &&
        kod <= 18)
        return int(kod) - 9;
    // Zero means no digit; keyPressEvent then hands the event on.
    return 0;
}

// Where the order belongs, for messages: the table, or the bill's number when the ticket has no
// table.
QString yerMetni(const KafeMutfakFisi &f) {
    return f.masa.isEmpty() ? QStringLiteral("Adisyon ") + f.adisyonNo : f.masa;
}

// The ticket's own number, or its id as in "#42" when it has none.
QString noMetni(const KafeMutfakFisi &f) {
    return f.no.isEmpty() ? QStringLiteral("#") + QString::number(f.id) : f.no;
}

// There is no default branch, so a compiler that checks enum switches can point at a station added
// later. The all-stations value leaves the switch and takes the shared icon.
Ikon ekranSimgesi(KafeEkran e) {
    switch (e) {
    case KafeEkran::mutfak:
        return kds::kCatal;
    case KafeEkran::bar:
        return kds::kKupa;
    case KafeEkran::tumu:
        break;
    }
    return kds::kKatmanlar;
}

} // namespace

// Finds how many columns of at least 320 scaled pixels fit, and their width. n columns need n *
// 320 + (n - 1) * 12 pixels, hence the extra gap in the division. At width 1280 and scale 1, b is
// 1256 and 1268 / 332 gives 3 columns of about 410.7. A window too narrow for even one still gets
// one column, as wide as the room allows.
KdsSutunDuzeni kdsSutunDuzeni(qreal genislik, qreal olcek, int kartSayisi) {
    const qreal b = std::max<qreal>(genislik - 2 * kAra, 0);
    const int c = std::max(1, int(std::floor((b + kAra) / (320 * olcek + kAra))));
    // Fewer cards than columns share the whole width, up to 520 scaled pixels each, so a lone card
    // does not stretch across the screen. Two cards in the 1256 pixels above would get 622 each
    // and are held at 520. With no cards the full column count is used.
    if (kartSayisi >= 1 && kartSayisi < c)
        return {kartSayisi, std::min((b - kAra * (kartSayisi - 1)) / kartSayisi, 520 * olcek)};
    return {c, std::max<qreal>((b - kAra * (c - 1)) / c, 0)};
}

// ---- KdsKartAlani ----

KdsKartAlani::KdsKartAlani(QWidget *ust) : QScrollArea(ust), icerik_(new QWidget) {
    setObjectName(QStringLiteral("kafe-kds-kartlar"));
    setFrameShape(QFrame::NoFrame);
    // yerlestir sizes the content itself, from the cards' heights; a resizable content widget
    // would have its size overruled by the scroll area.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The keyboard stays with the screen, whose keyPressEvent handles the shortcuts.
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    icerik_->setAutoFillBackground(false);
    setWidget(icerik_);
    // Needed a second time: QScrollArea::setWidget turns the content's background fill on, which
    // would cover the shell's ground.
    icerik_->setAutoFillBackground(false);
}

// Makes the given list the shown one, in its order. Cards missing from it are removed, new ones
// are adopted by the content widget, which then owns them, and those in both lists stay in place
// as widgets. The layout is redone in any case, since a kept card with new values may need another
// height.
void KdsKartAlani::kartlariAyarla(QList<KdsKart *> kartlar, qreal olcek) {
    for (KdsKart *k : std::as_const(kartlar_))
        if (!kartlar.contains(k)) {
            // Hidden at once and deleted from the event loop, because the tap that led here may
            // still be running inside this very card.
            k->hide();
            k->deleteLater();
        }
    for (KdsKart *k : std::as_const(kartlar))
        if (k->parentWidget() != icerik_) {
            // setParent hides a widget, so a newly adopted card has to be shown explicitly.
            k->setParent(icerik_);
            k->show();
        }
    kartlar_ = std::move(kartlar);
    olcek_ = olcek;
    yerlestir();
}

// Deals the cards out column by column: card i goes to column i % sutun, below what is already
// there. With three columns the fourth card sits under the first, so reading across the tops
// follows the ticket order. Columns grow on their own and a tall card pushes down only those below
// it.
void KdsKartAlani::yerlestir() {
    const qreal w = viewport()->width();
    duzen_ = kdsSutunDuzeni(w, olcek_, int(kartlar_.size()));
    const int sutun = duzen_.sayi;
    // Rounded down to whole pixels, so that the columns and gaps together cannot run past the
    // viewport, where no horizontal scroll bar would reach them.
    const int genislik = std::max(0, int(std::floor(duzen_.genislik)));
    // The next free top edge of each column, starting one margin down.
    QList<int> y(sutun, kAra);
    sutunlar_ = QList<QStringList>(sutun);
    for (qsizetype i = 0; i < kartlar_.size(); ++i) {
        KdsKart *k = kartlar_.at(i);
        const int s = int(i % sutun);
        const int h = k->heightForWidth(genislik);
        // At a width of 410 the columns start at 12, 434 and 856.
        k->setGeometry(kAra + s * (genislik + kAra), y[s], genislik, h);
        y[s] += h + kAra;
        // Keeps the ticket key without its prefix. The screen therefore has to name a card before
        // handing it to kartlariAyarla.
        sutunlar_[s] << k->objectName().mid(QStringLiteral("kafe-kds-kart-").size());
    }
    // y is never empty here, because kdsSutunDuzeni returns at least one column even with no
    // cards. The tallest column already includes the gap below its last card.
    const int yukseklik = *std::max_element(y.begin(), y.end());
    icerik_->resize(int(w), std::max(yukseklik, viewport()->height()));
}

QList<QStringList> KdsKartAlani::sutunlar() const {
    return sutunlar_;
}

// With widgetResizable off nothing else fits the content to a new width. This also runs when an
// appearing vertical scroll bar takes room from the viewport.
void KdsKartAlani::resizeEvent(QResizeEvent *olay) {
    QScrollArea::resizeEvent(olay);
    yerlestir();
}

// ---- KafeKdsEkrani ----

KafeKdsEkrani::KafeKdsEkrani(Kapsayici &oturum, QWidget *ust) : KafeKdsEkrani(oturum, Secenekler{}, ust) {}

KafeKdsEkrani::KafeKdsEkrani(Kapsayici &oturum, Secenekler secenekler, QWidget *ust)
    : QWidget(ust), oturum_(oturum), secenekler_(std::move(secenekler)) {
    setObjectName(QStringLiteral("kafe-kds-ekrani"));
    setFocusPolicy(Qt::StrongFocus);
    pencereIzi_ = new KafePencereIzi(oturum_, this, [this](bool gizli) { gizliAyarla(gizli); });
    simdi_ = simdiUtc();
    auto *dis = dpxDikeyDuzen(this);

    // Both timers are made before the check of the kitchen right, because the destructor stops
    // them without testing for null.
    yoklama_ = new QTimer(this);
    saat_ = new QTimer(this);
    connect(yoklama_, &QTimer::timeout, this, [this] { yoklamaTiki(); });
    connect(saat_, &QTimer::timeout, this, [this] { saatTiki(); });

    // Without the kitchen right the controller is never made: nothing polls, nothing sounds.
    if (!kafeYetkiProvider(oturum_).mutfak) {
        kabuk_ = new KafeKabuk(oturum_, {.sekme = KafeSekme::mutfak,
                                         .govde = kafeYetkiYokKarti(QStringLiteral(
                                             "Mutfak ekranı için zelpa_kafem.kitchen yetkisi gerekir.")),
                                         .inceSerit = true,
                                         .zemin = KfPalet::zemin});
        dis->addWidget(kabuk_);
        return;
    }

    // The controller belongs to the session and not to this widget, so the destructor does not
    // delete it.
    denetleyici_ = &kafeKdsProvider(oturum_);
    bantYeri_ = new QWidget;
    // One band's room is kept while none shows: a connection or printer band that comes and goes
    // leaves the cards (and the card a cook is about to tap) where they were.
    bantYeri_->setMinimumHeight(KdsBant::kYukseklik);
    bantDizisi_ = dpxDikeyDuzen(bantYeri_, 0);
    auto *govde = new QWidget;
    auto *gd = dpxYatayDuzen(govde, 0);
    icerikYeri_ = new QWidget;
    icerikDizisi_ = dpxDikeyDuzen(icerikYeri_);
    gd->addWidget(icerikYeri_, 1);
    // The card area stays in the layout for the screen's whole life and is only hidden or shown;
    // govdeCiz adds the placeholder views beside it and removes them again.
    kartAlani_ = new KdsKartAlani;
    kartAlani_->hide();
    icerikDizisi_->addWidget(kartAlani_);
    ozet_ = new KdsOzetPaneli({});
    ozet_->setFixedWidth(320);
    ozet_->hide();
    gd->addWidget(ozet_);
    kabuk_ = new KafeKabuk(oturum_, {.sekme = KafeSekme::mutfak,
                                     .govde = govde,
                                     .inceSerit = true,
                                     .zemin = KfPalet::murekkep,
                                     .bantlar = {bantYeri_}});
    dis->addWidget(kabuk_);

    // These connections have the screen as their context object, so Qt drops them when it is
    // destroyed, although the senders may live on. The sources other than the controller go
    // straight to ciz, as they bring no new tickets to announce.
    connect(denetleyici_, &KafeKdsDenetleyici::degisti, this, [this] { durumDegisti(); });
    connect(&kafeYerelAyarProvider(oturum_), &KafeYerelAyarNotifier::degisti, this, [this] { ciz(); });
    connect(&kafeKdsAyarProvider(oturum_), &KdsAyarNotifier::degisti, this, [this] { ciz(); });
    connect(&oturum_.al<KafeFisYaziciKaynagi>(), &KafeFisYaziciKaynagi::degisti, this, [this] { ciz(); });
    // Taken before the first drawing, so that work already counted when the screen opens is not
    // announced as new.
    sonSayac_ = denetleyici_->durum().yeniSayac;
    kur();
    ciz();
}

KafeKdsEkrani::~KafeKdsEkrani() {
    // Stopped first, so that no tick can start a poll or touch the cards during the teardown.
    yoklama_->stop();
    saat_->stop();
    // No event of the window reaches a screen being taken down.
    delete pencereIzi_;
    // Leaving the screen leaves full screen, without waiting for the window.
    if (tamEkran_)
        ksOsTamEkran(false, secenekler_.pencere);
}

// The clock for measuring the time between two shortcuts; the cards use simdiUtc instead.
QDateTime KafeKdsEkrani::simdi() const {
    return secenekler_.saat ? secenekler_.saat() : QDateTime::currentDateTime();
}

QDateTime KafeKdsEkrani::simdiUtc() const {
    // In UTC the cards age without converting the clock again, each of them, every second.
    return secenekler_.saat ? secenekler_.saat().toUTC() : QDateTime::currentDateTimeUtc();
}

// Reads gizli_, so the flag has to be updated before kur asks for the interval.
std::chrono::milliseconds KafeKdsEkrani::yoklamaAraligi() const {
    const KafeYoklamaAyari &a = kafeYoklamaProvider(oturum_);
    return gizli_ ? a.gizliAraligi : a.kdsAraligi;
}

// Sets both timers anew from the current hidden state. It stops them first, so calling it again is
// harmless and leaves no old interval running.
void KafeKdsEkrani::kur() {
    yoklama_->stop();
    saat_->stop();
    saatAcik_ = false;
    if (!denetleyici_)
        return;
    const std::chrono::milliseconds aralik = yoklamaAraligi();
    yoklama_->setInterval(aralik);
    // An interval of zero turns polling off. It must not reach start, because a QTimer with
    // interval zero fires on every pass of the event loop.
    if (aralik.count() > 0 && secenekler_.zamanlayicilar)
        yoklama_->start();
    // The clock only while the window shows: nothing would see the times move.
    if (!gizli_) {
        // saatAcik_ records that the clock is due, also when the options keep the timers from
        // really starting.
        saatAcik_ = true;
        saat_->setInterval(kafeYoklamaProvider(oturum_).saatAraligi);
        if (secenekler_.zamanlayicilar)
            saat_->start();
    }
}

// The task is started and not awaited, so a slow server does not hold up the screen; overlapping
// polls are dropped by yokla.
void KafeKdsEkrani::yoklamaTiki() {
    if (denetleyici_)
        denetleyici_->yokla();
}

// Ages the cards in place, without the full ciz. Cancellation cards are of another class, so the
// cast skips them.
void KafeKdsEkrani::saatTiki() {
    if (!denetleyici_)
        return;
    simdi_ = simdiUtc();
    for (KdsKart *k : kartAlani_->kartlar())
        if (auto *f = qobject_cast<KdsFisKarti *>(k))
            f->simdiAyarla(simdi_);
    // The counts do not move with the clock; the longest wait does.
    kpileriYaz();
}

// Reacts to a real change only: a repeated report of the same state would restart the timers and
// push the next poll further away each time.
void KafeKdsEkrani::gizliAyarla(bool gizli) {
    if (gizli == gizli_)
        return;
    // Set before kur, which picks the poll interval and decides on the clock by this flag.
    gizli_ = gizli;
    simdi_ = simdiUtc();
    kur();
    if (!gizli_ && denetleyici_) {
        // Back on screen: fresh at once rather than at the next tick.
        denetleyici_->yokla();
        // The ages stood still while the clock was stopped, so they are brought up to date now
        // without waiting for the poll's answer.
        saatTiki();
    }
}

void KafeKdsEkrani::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    if (!denetleyici_)
        return;
    pencereIzi_->izle();
    // The shortcuts arrive in this widget's keyPressEvent, so it takes the focus as soon as it is
    // shown and no click is needed first.
    setFocus(Qt::OtherFocusReason);
    gizliAyarla(pencereIzi_->gizli());
}

void KafeKdsEkrani::durumDegisti() {
    const KdsDurumu &d = denetleyici_->durum();
    simdi_ = simdiUtc();
    // Compared before the stored counter is overwritten. A rise from 3 to 5 gives one message; a
    // fall, as after the controller starts over, gives none and becomes the new base.
    const bool artti = sonSayac_ && d.yeniSayac > *sonSayac_;
    sonSayac_ = d.yeniSayac;
    ciz();
    // The counter is stored above even while the screen is not visible, so coming back to it does
    // not announce old work. A waiting cancellation takes precedence over the message for a new
    // order.
    if (artti && isVisible()) {
        DpxBildirimAyari b;
        if (d.bekleyenIptal() > 0) {
            b.hata = true;
            dpxBildirim(this, QStringLiteral("İptal bildirimi geldi"), b);
        } else {
            dpxBildirim(this, QStringLiteral("Yeni sipariş geldi"), b);
        }
    }
}

// Refreshes everything from the current state and may be called at any time, since the parts
// decide for themselves what to rebuild. The ticket list is built once and passed on, so that the
// cards and the counters describe the same tickets.
void KafeKdsEkrani::ciz() {
    if (!denetleyici_)
        return;
    const QList<KafeMutfakFisi> kartlar = denetleyici_->durum().kartlar();
    baslikCiz(kartlar);
    bantlariCiz();
    govdeCiz(kartlar);
    // After the cards: the longest wait is theirs.
    kpileriCiz(kartlar);
}

// Counts the tickets into sayilar_ and leaves the writing to kpileriYaz. The clock's tick can then
// rewrite the counters every second without going through the tickets again.
void KafeKdsEkrani::kpileriCiz(const QList<KafeMutfakFisi> &kartlar) {
    const KdsDurumu &d = denetleyici_->durum();
    KdsSayilari &s = sayilar_;
    s.kalem = d.bekleyenKalem(kartlar);
    s.fis = int(kartlar.size());
    s.hazirlaniyor = d.hazirlaniyorFis(kartlar);
    s.yeni = d.yeniFis(kartlar);
    s.iptal = d.bekleyenIptal(kartlar);
    kpileriYaz();
}

// Builds the counters from the stored counts and the longest wait shown on the cards. It reads the
// cards themselves, so they must be up to date before it runs.
void KafeKdsEkrani::kpileriYaz() {
    const KdsSayilari &s = sayilar_;
    QList<KafeKpi> kpiler;
    kpiler << KafeKpi{.etiket = QStringLiteral("Kalem"),
                      .deger = QString::number(s.kalem),
                      .anahtar = QStringLiteral("kafe-kds-kalem-sayac")};
    kpiler << KafeKpi{.etiket = QStringLiteral("Fiş"),
                      .deger = QString::number(s.fis),
                      .anahtar = QStringLiteral("kafe-kds-sayac")};
    // Over the order cards not finished, as the cards have aged them (each has its send time
    // converted once).
    std::optional<KdsSure> enUzun;
    for (KdsKart *k : kartAlani_->kartlar()) {
        const auto *f = qobject_cast<const KdsFisKarti *>(k);
        // Skips cancellations and finished cards still on screen; a cook no longer has to hurry
        // for either.
        if (!f || f->ayar().bitti)
            continue;
        const KdsSure b = f->bekleme();
        if (!enUzun || b > *enUzun)
            enUzun = b;
    }
    // With no open order card this counter is left out rather than shown as zero.
    if (enUzun) {
        const KfEsik esik = kafeKdsAyarProvider(oturum_).deger().esik();
        std::optional<KfTon> ton;
        // Coloured from level 2 upward; below that the figure stays neutral.
        if (esik.seviye(*enUzun) >= 2)
            ton = esik.ton(*enUzun);
        kpiler << KafeKpi{.etiket = QStringLiteral("En uzun"),
                          .deger = kdsSure(*enUzun),
                          .ton = ton,
                          .anahtar = QStringLiteral("kafe-kds-en-uzun")};
    }
    kpiler << KafeKpi{.etiket = QStringLiteral("Hazırlanıyor"),
                      .deger = QString::number(s.hazirlaniyor),
                      .ton = s.hazirlaniyor >= 1 ? std::optional<KfTon>(kfTonUyari) : std::nullopt,
                      .anahtar = QStringLiteral("kafe-kds-hazirlaniyor")};
    kpiler << KafeKpi{.etiket = QStringLiteral("Yeni"),
                      .deger = QString::number(s.yeni),
                      .ton = s.yeni >= 1 ? std::optional<KfTon>(kfTonBilgi) : std::nullopt,
                      .anahtar = QStringLiteral("kafe-kds-yeni"),
                      .ipucu = QStringLiteral("Hazırlanmaya başlanmamış fiş")};
    // Unlike the counts above, which show at zero too, this one appears just while a cancellation
    // waits.
    if (s.iptal > 0)
        kpiler << KafeKpi{
            .etiket = QStringLiteral("İptal"), .deger = QString::number(s.iptal), .ton = kfTonTehlike};
    kabuk_->kpilerAyarla(std::move(kpiler));
}

// Builds the station chip and the header buttons. The repaint after a poll usually changes nothing
// here, and the signature check then leaves the existing buttons alone, including one being
// pressed.
void KafeKdsEkrani::baslikCiz(const QList<KafeMutfakFisi> &) {
    const KdsDurumu &d = denetleyici_->durum();
    const KafeEkran ekran = kafeYerelAyarProvider(oturum_).deger().kdsEkrani();
    const bool ozetAcik = kafeKdsAyarProvider(oturum_).deger().ozetAcik;
    const KafeYaziciDurumu yazici = oturum_.al<KafeFisYaziciKaynagi>().durum();
    // An inactive printer decides the colour before any error does: a computer that prints nothing
    // shows the muted colour.
    const QRgb yaziciRengi = !yazici.aktif      ? KfPalet::silik
                             : yazici.hataVar() ? KfPalet::tehlike
                                                : KfPalet::basari;
    const QString yaziciIpucu =
        yazici.aktif ? yazici.ozet() : QStringLiteral("Bu bilgisayar mutfak fişi basmıyor (Ayarlar).");
    const int geriAl = int(d.geriAl.size());
    const bool tam = tamEkran_;
    // What the buttons show; the header is built again only when it changes.
    const QString imza = QStringList{QString::number(int(ekran)),  QString::number(ozetAcik),
                                     QString::number(yaziciRengi), yaziciIpucu,
                                     QString::number(geriAl),      QString::number(tam)}
                             .join(QLatin1Char('\n'));
    // The actions below capture values such as ozetAcik and tam by copy. Anything newly shown or
    // captured has to be added to imza as well, or the buttons go on using the old value.
    if (imza == baslikImzasi_)
        return;
    baslikImzasi_ = imza;
    kabuk_->sekmeleriGizleAyarla(tam);

    // A QPointer turns null when the screen is destroyed, so an action run after that does
    // nothing.
    QPointer<KafeKdsEkrani> ben(this);
    QList<KafeEylemUretici> eylemler;
    eylemler << [ben, ekran] {
        auto *w = new QWidget;
        auto *d = dpxYatayDuzen(w, -1, {0, 0, 8, 0});
        // The chip's action needs the chip itself, to place the menu under it, but is handed over
        // before the chip exists. The shared holder is filled right after construction.
        auto yer = std::make_shared<QPointer<KfHap>>();
        auto *hap = new KfHap({.etiket = kafeEkranEtiketi(ekran),
                               .secili = ekran != KafeEkran::tumu,
                               .eylem =
                                   [ben, yer] {
                                       if (ben && *yer)
                                           ben->istasyonMenusu(*yer);
                                   },
                               .simge = ekranSimgesi(ekran),
                               .yukseklik = 44});
        *yer = hap;
        hap->setObjectName(QStringLiteral("kafe-kds-istasyon"));
        hap->setToolTip(QStringLiteral("Gösterilen istasyon"));
        d->addWidget(hap);
        return w;
    };
    const auto dugme = [](KafeBaslikDugmesi::Ayar ayar, const QString &anahtar) -> KafeEylemUretici {
        return [ayar, anahtar] {
            auto *b = new KafeBaslikDugmesi(ayar);
            if (!anahtar.isEmpty())
                b->setObjectName(anahtar);
            return b;
        };
    };
    eylemler << dugme({.simge = kds::kListe,
                       .etiket = QStringLiteral("Özet"),
                       .eylem =
                           [ben, ozetAcik] {
                               if (!ben)
                                   return;
                               // Closing the summary also drops the chosen product, so that
                               // opening it again starts without a highlight.
                               if (ozetAcik)
                                   ben->secili_.reset();
                               kafeKdsAyarProvider(ben->oturum_).ozetDegistir();
                           },
                       .birincil = ozetAcik,
                       .etiketiKoru = true,
                       .ipucu = ozetAcik ? QStringLiteral("Toplu ürün özetini kapat")
                                         : QStringLiteral("Toplu ürün özeti (bekleyen ürün adetleri)")},
                      QStringLiteral("kafe-kds-ozet-dugme"));
    eylemler << dugme({.simge = kds::kYazici,
                       .etiket = QStringLiteral("Yazıcı"),
                       .eylem = kfBagli(ben, &KafeKdsEkrani::ayarAc),
                       .ikonRengi = yaziciRengi,
                       .ipucu = yaziciIpucu},
                      QStringLiteral("kafe-kds-yazici"));
    // Stays an empty function while there is nothing to undo. The undo count is in the signature,
    // so the button is rebuilt when the first entry arrives.
    std::function<void()> geriAlEylemi;
    if (geriAl > 0)
        geriAlEylemi = [ben] {
            if (ben)
                ben->denetleyici_->geriAl();
        };
    eylemler << dugme({.simge = kds::kGeriAl,
                       .etiket = QStringLiteral("Geri al"),
                       .eylem = geriAlEylemi,
                       .kisayol = QStringLiteral("Ctrl+Z"),
                       .sayi = geriAl},
                      QStringLiteral("kafe-kds-geri-al"));
    eylemler << dugme({.simge = kds::kYenile,
                       .etiket = QStringLiteral("Yenile"),
                       .eylem =
                           [ben] {
                               if (ben)
                                   ben->denetleyici_->yukle();
                           },
                       .kisayol = QStringLiteral("F5")},
                      QStringLiteral("kafe-kds-yenile"));
    eylemler << dugme({.simge = tam ? kds::kDaralt : kds::kGenislet,
                       .etiket = tam ? QStringLiteral("Küçült") : QStringLiteral("Tam ekran"),
                       .eylem =
                           [ben, tam] {
                               // Asks for the opposite of the state the button was built with;
                               // tamEkranAyarla redraws the header once the window has changed.
                               if (ben)
                                   ben->tamEkranAyarla(!tam);
                           },
                       .kisayol = QStringLiteral("F11"),
                       .etiketiKoru = true},
                      QStringLiteral("kafe-kds-tam-ekran"));
    eylemler << dugme({.simge = kds::kAyar,
                       .etiket = QStringLiteral("Ayarlar"),
                       .eylem = kfBagli(ben, &KafeKdsEkrani::ayarAc)},
                      QStringLiteral("kafe-kds-ayarlar"));
    kabuk_->eylemlerAyarla(std::move(eylemler));
}

void KafeKdsEkrani::istasyonMenusu(QWidget *hap) {
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("kafe-kds-istasyon-menusu"));
    // popup returns at once, so the menu cannot live on the stack; it deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const KafeEkran simdiki = kafeYerelAyarProvider(oturum_).deger().kdsEkrani();
    for (const KafeEkran e : {KafeEkran::mutfak, KafeEkran::bar, KafeEkran::tumu}) {
        // The station travels as a number in the action's data and is turned back into the enum
        // when the entry is chosen. The tick marks the current one.
        QAction *a =
            dpxMenuOgesiEkle(menu, {.etiket = e == KafeEkran::tumu ? QStringLiteral("Tümü (mutfak + bar)")
                                                                   : kafeEkranEtiketi(e),
                                    .simge = e == simdiki ? kds::kTamam : Ikon{},
                                    .renk = kfRenk(KfPalet::murekkep),
                                    .kalin = true,
                                    .veri = int(e),
                                    .simgeRengi = kfRenk(KfPalet::marka),
                                    .yukseklik = 44});
        a->setObjectName(QStringLiteral("kafe-kds-ekran-") + kafeEkranKelimesi(e));
    }
    QPointer<KafeKdsEkrani> ben(this);
    connect(menu, &QMenu::triggered, this, [ben](QAction *a) {
        if (!ben)
            return;
        KafeYerelAyarNotifier &yerel = kafeYerelAyarProvider(ben->oturum_);
        KafeYerelAyar::Degisiklik d;
        d.kdsEkrani = KafeEkran(a->data().toInt());
        // Remembered on this computer; the controller follows it and loads the new station.
        yerel.ayarla(yerel.deger().copyWith(d));
    });
    // Runs whether an entry was chosen or the menu was dismissed, and brings the focus back so
    // that the shortcuts work again.
    connect(menu, &QMenu::aboutToHide, this, [ben] {
        if (ben)
            ben->setFocus(Qt::OtherFocusReason);
    });
    // Opens four pixels below the chip, aligned with its left edge.
    menu->popup(hap->mapToGlobal(QPoint(0, hap->height() + 4)));
}

QStringList KafeKdsEkrani::bantlar() const {
    return kafe::ogeAdlari(bantDizisi_);
}

// Collects the bands that apply, from top to bottom: connection, this computer's printer, tickets
// that seem unprinted, and a refused action. Several can show together.
void KafeKdsEkrani::bantlariCiz() {
    const KdsDurumu &d = denetleyici_->durum();
    const KafeYaziciDurumu yazici = oturum_.al<KafeFisYaziciKaynagi>().durum();
    QPointer<KafeKdsEkrani> ben(this);
    struct Bant {
        QString anahtar;
        KdsBant::Ayar ayar;
    };
    QList<Bant> liste;
    const auto ayarlar = kfBagli(ben, &KafeKdsEkrani::ayarAc);
    // Only with a list on screen: an error before the first list fills the whole body instead, in
    // govdeCiz.
    if (d.liste && d.hata) {
        const QString metin =
            d.durdu           ? d.hata->mesaj() + QStringLiteral(" — ekran güncellenmiyor; \"Yenile\" ile "
                                                                           "tekrar deneyin.")
            : d.hata->ucYok() ? d.hata->mesaj() + QStringLiteral(" (yeniden deneniyor)")
                              : QStringLiteral("Bağlantı sorunu: ") + d.hata->mesaj() +
                                    QStringLiteral(" (yeniden deneniyor)");
        liste << Bant{
            QStringLiteral("kafe-kds-baglanti"),
            {.renk = kfTonUyari.on, .metin = metin, .eylemEtiketi = QStringLiteral("Yenile"), .eylem = [ben] {
                 if (ben)
                     ben->denetleyici_->yukle();
             }}};
    }
    if (yazici.aktif &&
        (yazici.hataTuru == KafeYaziciHataTuru::yazici || yazici.hataTuru == KafeYaziciHataTuru::tanimsiz)) {
        QString metin = yazici.hata;
        // Adds the number of waiting tickets to the message, as in "... · 3 fiş bekliyor", and
        // nothing when none waits.
        if (yazici.bekleyenBaski >= 1)
            metin += QStringLiteral(" · ") + QString::number(yazici.bekleyenBaski) +
                     QStringLiteral(" fiş bekliyor");
        liste << Bant{QStringLiteral("kafe-kds-yazici-hata"),
                      {.renk = KfPalet::tehlike,
                       .metin = metin,
                       .eylemEtiketi = QStringLiteral("Ayarlar"),
                       .eylem = ayarlar}};
    }
    // Left out while this computer's own printer reports an error, so that one trouble is not
    // shown as two bands.
    if (!d.yaziciUyari.isEmpty() && !(yazici.aktif && yazici.hataVar()))
        liste << Bant{QStringLiteral("kafe-kds-yazici-gorulmedi"),
                      {.renk = KfPalet::markaKoyu,
                       .metin = d.yaziciUyari,
                       .eylemEtiketi = QStringLiteral("Ayarlar"),
                       .eylem = ayarlar}};
    if (!d.islemHatasi.isEmpty())
        liste << Bant{QStringLiteral("kafe-kds-islem-hata"),
                      {.renk = KfPalet::tehlike, .metin = d.islemHatasi, .kapat = [ben] {
                           if (ben)
                               ben->denetleyici_->hatayiKapat();
                       }}};
    QStringList imza;
    // Key and text are enough to compare, because the colour, the button and its action are fixed
    // for each key. A band whose colour varies under the same text would need it added here.
    for (const Bant &b : liste)
        imza << b.anahtar + QLatin1Char('\t') + b.ayar.metin;
    const QString yeni = imza.join(QLatin1Char('\n'));
    if (yeni == bantImzasi_)
        return;
    bantImzasi_ = yeni;
    kafe::bosalt(bantDizisi_);
    for (Bant &b : liste) {
        auto *w = new KdsBant(std::move(b.ayar));
        w->setObjectName(b.anahtar);
        bantDizisi_->addWidget(w);
    }
}

// Fills the body: first the summary panel, then either a placeholder view or the cards. The two
// never show together, and cards are reused so that a poll does not replace the widget under a
// cook's finger.
void KafeKdsEkrani::govdeCiz(const QList<KafeMutfakFisi> &kartlar) {
    const KdsDurumu &d = denetleyici_->durum();
    const KafeYerelAyar yerel = kafeYerelAyarProvider(oturum_).deger();
    const KdsAyar kds = kafeKdsAyarProvider(oturum_).deger();
    const qreal olcek = yerel.kdsOlcek();
    QPointer<KafeKdsEkrani> ben(this);

    // The summary, and the product highlighted from it while it is open.
    std::optional<QString> secili;
    if (kds.ozetAcik) {
        const QList<KdsOzetSatiri> satirlar = d.topluOzet(kartlar);
        // The choice is highlighted only while its product is among the rows. secili_ itself is
        // kept, so the highlight returns if the product is ordered again.
        for (const KdsOzetSatiri &s : satirlar)
            if (secili_ && s.anahtar() == *secili_)
                secili = secili_;
        ozet_->ayarla({.satirlar = satirlar,
                       .secili = secili,
                       .sec =
                           [ben](std::optional<QString> anahtar) {
                               if (!ben)
                                   return;
                               // The choice lives in the screen and not in the panel, since ciz
                               // has to pass it to the cards too.
                               ben->secili_ = std::move(anahtar);
                               ben->ciz();
                           },
                       .kapat =
                           [ben] {
                               if (!ben)
                                   return;
                               ben->secili_.reset();
                               kafeKdsAyarProvider(ben->oturum_).ozetDegistir();
                           },
                       .olcek = olcek});
        ozet_->show();
    } else {
        ozet_->hide();
    }

    QString tur;
    // An error counts here only without a list; once one has arrived it stays on screen, and the
    // trouble goes to a band.
    if (!d.liste)
        tur = d.hata ? QStringLiteral("hata") : QStringLiteral("yukleniyor");
    else if (kartlar.isEmpty())
        tur = QStringLiteral("bos");
    else
        tur = QStringLiteral("kartlar");
    // Holds what the placeholder views are built from: their kind, the scale, the station and the
    // error text. A change in any of them builds the view again.
    const QString imza = tur + QLatin1Char('\t') + QString::number(olcek) + QLatin1Char('\t') +
                         kafeEkranEtiketi(yerel.kdsEkrani()) + QLatin1Char('\t') +
                         (d.hata ? d.hata->mesaj() : QString());
    if (tur != QStringLiteral("kartlar") && imza != gosterilenTur_) {
        gosterilenTur_ = imza;
        if (gosterilen_) {
            // Hidden now and deleted later, because the retry button inside this view may be what
            // started the redraw.
            gosterilen_->hide();
            gosterilen_->deleteLater();
            gosterilen_ = nullptr;
        }
        if (tur == u"yukleniyor") {
            gosterilen_ = yukleniyorGorunumu(olcek);
        } else if (tur == u"hata") {
            auto *z = new Zemin(KfPalet::zemin);
            auto *zd = new QVBoxLayout(z);
            zd->addWidget(kafeDurumKarti(
                *d.hata,
                [ben] {
                    if (ben)
                        ben->denetleyici_->yukle();
                },
                QStringLiteral("/zelpa-kafem/mutfak")));
            gosterilen_ = z;
        } else {
            gosterilen_ = new KdsBosDurum(kafeEkranEtiketi(yerel.kdsEkrani()), olcek);
        }
        icerikDizisi_->addWidget(gosterilen_);
    }
    if (tur == u"kartlar") {
        // Remembered as a kind of its own, so that the next placeholder differs from it and is
        // built even if its text is the same as before.
        gosterilenTur_ = tur;
        if (gosterilen_) {
            gosterilen_->hide();
            gosterilen_->deleteLater();
            gosterilen_ = nullptr;
        }
    }
    kartAlani_->setVisible(tur == u"kartlar");
    if (tur != u"kartlar") {
        // The cards are really removed, not just hidden; kpileriYaz would otherwise take the
        // longest wait from cards that no longer stand for a ticket.
        kartAlani_->kartlariAyarla({}, olcek);
        return;
    }

    // The cards, keyed by their tickets: a card that is there already takes the new values.
    QHash<QString, KdsKart *> eskiler;
    for (KdsKart *k : kartAlani_->kartlar())
        eskiler.insert(k->objectName(), k);
    const KfEsik esik = kds.esik();
    const bool geriAlVar = !d.geriAl.isEmpty();
    QList<KdsKart *> yeniler;
    yeniler.reserve(kartlar.size());
    for (qsizetype i = 0; i < kartlar.size(); ++i) {
        const KafeMutfakFisi &f = kartlar.at(i);
        const QString anahtar = QStringLiteral("kafe-kds-kart-") + f.anahtar();
        // Null for a ticket that has no card yet; the casts below pass null through and a new card
        // is made.
        KdsKart *eski = eskiler.value(anahtar);
        if (f.tur == KafeFisTuru::iptal) {
            // sira is the number on the card and the digit that acts on it: kartHazir looks up
            // place n - 1 in the same list. The action captures a copy of the ticket, since the
            // list ends with this draw.
            KdsIptalKarti::Ayar a{.fis = f,
                                  .sira = int(i) + 1,
                                  .onaylandi = d.onaylanan.contains(f.id),
                                  .olcek = olcek,
                                  .anladim = [ben, f] {
                                      if (ben)
                                          ben->denetleyici_->iptalAnladim(f);
                                  }};
            // If a card of the other class is found under this key, the cast gives null and a new
            // card is made. The old one is not in yeniler, so kartlariAyarla removes it.
            auto *k = qobject_cast<KdsIptalKarti *>(eski);
            if (k)
                k->ayarla(std::move(a));
            else
                k = new KdsIptalKarti(std::move(a));
            k->setObjectName(anahtar);
            yeniler << k;
            continue;
        }
        KdsFisKarti::Ayar a{.fis = f,
                            .sira = int(i) + 1,
                            .simdi = simdi_,
                            .saatFarki = d.saatFarki,
                            .esik = esik,
                            .bitti = f.tamamlandi(),
                            .seciliOzet = secili,
                            .olcek = olcek,
                            .kalemEylemi =
                                [ben](const KafeMutfakKalemi &k) {
                                    if (ben)
                                        ben->denetleyici_->hazir(k);
                                },
                            .basla =
                                [ben, f] {
                                    if (ben)
                                        ben->denetleyici_->basla(f);
                                },
                            .bitir =
                                [ben, f] {
                                    if (ben)
                                        ben->denetleyici_->fisHazir(f);
                                },
                            .geriAl = geriAlVar ? std::function<void()>([ben] {
                                if (ben)
                                    ben->denetleyici_->geriAl();
                            })
                                                : std::function<void()>(),
                            .tekrarBas =
                                f.id >= 1 ? std::function<void()>(kfBagli(ben, &KafeKdsEkrani::tekrarBas, f))
                                          : std::function<void()>()};
        auto *k = qobject_cast<KdsFisKarti *>(eski);
        if (k)
            k->ayarla(std::move(a));
        else
            k = new KdsFisKarti(std::move(a));
        k->setObjectName(anahtar);
        yeniler << k;
    }
    // Cards not carried over into yeniler are dropped here, and the rest are laid out again.
    kartAlani_->kartlariAyarla(std::move(yeniler), olcek);
}

// The card of a ticket key, or null; kartAlani_ itself is null when the kitchen right is missing.
KdsKart *KafeKdsEkrani::kart(const QString &anahtar) const {
    if (!kartAlani_)
        return nullptr;
    for (KdsKart *k : kartAlani_->kartlar())
        if (k->objectName() == QStringLiteral("kafe-kds-kart-") + anahtar)
            return k;
    return nullptr;
}

// Acts on the card numbered n: starts it with basla, otherwise finishes it. fisHazir acknowledges
// the ticket when it is a cancellation.
void KafeKdsEkrani::kartHazir(int n, bool basla) {
    if (!denetleyici_)
        return;
    // Starting is kept as the negative number, so Shift+2 followed quickly by 2 counts as two
    // different shortcuts and both act.
    const int k = basla ? -n : n;
    const QDateTime su = simdi();
    // Drops the same shortcut within 400 ms. When a card leaves, the next one takes its number, so
    // a double press could finish a second ticket. Presses at 0 and 300 ms act once, at 0 and 450
    // ms twice. A dropped press does not extend the wait.
    if (sonKisayol_ == k && sonKisayolZamani_.msecsTo(su) < 400)
        return;
    sonKisayol_ = k;
    sonKisayolZamani_ = su;
    const KdsDurumu &d = denetleyici_->durum();
    const QList<KafeMutfakFisi> kartlar = d.kartlar();
    // A digit beyond the last card does nothing.
    if (n < 1 || n > kartlar.size())
        return;
    const KafeMutfakFisi f = kartlar.at(n - 1);
    // A finished card keeps its place and number for as long as it is shown, so its digit must not
    // write again.
    if (d.bitti(f))
        return;
    if (!basla)
        denetleyici_->fisHazir(f);
    else if (f.tur != KafeFisTuru::iptal)
        denetleyici_->basla(f);
}

void KafeKdsEkrani::keyPressEvent(QKeyEvent *olay) {
    if (!denetleyici_) {
        QWidget::keyPressEvent(olay);
        return;
    }
    // Holding a key fires once.
    if (olay->isAutoRepeat()) {
        // Accepted, so that the repeats do not go on to a parent widget either.
        olay->accept();
        return;
    }
    // The keypad flag is removed, so that a keypad digit compares as a key without modifiers.
    const Qt::KeyboardModifiers m = olay->modifiers() & ~Qt::KeypadModifier;
    if (olay->key() == Qt::Key_Z && m == Qt::ControlModifier) {
        denetleyici_->geriAl();
    } else if (olay->key() == Qt::Key_F5 && m == Qt::NoModifier) {
        denetleyici_->yukle();
    } else if (olay->key() == Qt::Key_F11 && m == Qt::NoModifier) {
        tamEkranAyarla(!tamEkran_);
    } else if (const int n = rakam(olay); n >= 1 && (m == Qt::NoModifier || m == Qt::ShiftModifier)) {
        // Starting is for the main row; a keypad digit that arrives with Shift is treated as a
        // plain one.
        const bool basla = m == Qt::ShiftModifier && !(olay->modifiers() & Qt::KeypadModifier);
        kartHazir(n, basla);
    } else {
        QWidget::keyPressEvent(olay);
        return;
    }
    olay->accept();
}

// Asks for confirmation, then has the controller request the reprint. The ticket is taken by
// value, because the coroutine goes on after the card and its callback may be gone.
QCoro::Task<> KafeKdsEkrani::tekrarBas(KafeMutfakFisi fis) {
    QPointer<KafeKdsEkrani> ben(this);
    const QString mesaj = yerMetni(fis) + QStringLiteral(" · ") + noMetni(fis) + QStringLiteral(" — ") +
                          kafeIstasyonEtiketi(fis.istasyon) +
                          QStringLiteral(" yazıcı bilgisayarı fişi yeniden basar.");
    const bool onay = co_await kfOnayIste(this, QStringLiteral("Fiş yeniden basılsın mı?"), mesaj,
                                          QStringLiteral("Tekrar bas"), kds::kYazici);
    // The screen can be destroyed while the question is open. After each co_await ben has to be
    // checked before a member is touched.
    if (!ben)
        co_return;
    setFocus(Qt::OtherFocusReason);
    if (!onay || !denetleyici_)
        co_return;
    const std::optional<QString> hata = co_await denetleyici_->tekrarBas(fis);
    if (!ben)
        co_return;
    if (!hata) {
        // The printer service pointer may be null; where there is one, it is told to look now
        // rather than at its next turn.
        if (KafeFisYaziciServisi *servis = kafeFisYaziciProvider(oturum_))
            servis->yoklaSimdi();
        dpxBildirim(this, QStringLiteral("Fiş yeniden basım kuyruğuna alındı."));
    } else {
        kafe::hataBildir(this, QStringLiteral("Fiş yeniden basılamadı"), *hata);
    }
}

// Shared by the header buttons and the printer bands. The focus returns to the screen afterwards,
// unless it was closed meanwhile.
QCoro::Task<> KafeKdsEkrani::ayarAc() {
    QPointer<KafeKdsEkrani> ben(this);
    co_await kafeYaziciAyarPenceresiAc(this, oturum_);
    if (ben)
        setFocus(Qt::OtherFocusReason);
}

QCoro::Task<> KafeKdsEkrani::tamEkranAyarla(bool acik) {
    QPointer<KafeKdsEkrani> ben(this);
    KsPencereYonetimi *pencere = secenekler_.pencere;
    co_await ksOsTamEkran(acik, pencere);
    if (!ben)
        co_return;
    // Stored only once the window took it; a refusal leaves the flag as it was.
    const bool tam = co_await ksOsTamEkranda(pencere);
    // The window is asked for its real state, because the request may have had no effect. On a
    // mismatch neither the flag nor the header changes.
    if (!ben || tam != acik)
        co_return;
    tamEkran_ = acik;
    // The flag is part of the header's signature, so this redraw swaps the button and hides or
    // shows the tabs.
    ciz();
}

} // namespace tarvix
