/*
 * Builds, sizes and paints the controls of the kit. Each interactive control keeps its settings in
 * ayar_, and durumuUygula turns them, together with the hover flag, into target colours for its
 * KfRenkGecisi; paintEvent then reads the colours of the moment from there. The constructors call
 * durumuUygula last, once the transition and any other helper object it uses exist. Sizing and
 * painting add up the same widths separately, so a changed gap, font or padding has to be changed
 * in both.
 */
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"

#include "app/kit/dpx_kose_rozeti.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QDebug>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QVariantAnimation>
#include <QtMath>

#include <algorithm>

namespace tarvix {

namespace {

// Corner radius of KfDugme and KfIkonDugme, then the gap between the icon, label and key hint
// inside a KfDugme.
constexpr qreal kKose = 12;
constexpr qreal kAra = 8;

QFont tusYazisi() {
    return dpxYazi(10.5, QFont::Bold);
}

QFont sayiYazisi() {
    return dpxYazi(10.5, QFont::ExtraBold);
}

QFont dugmeYazisi(bool buyuk) {
    return buyuk ? dpxYazi(15, QFont::Bold) : dpxYazi(13.5, QFont::DemiBold);
}

qreal dugmeIkonu(bool buyuk) {
    return buyuk ? 17 : 15;
}

// Gives 0 for an empty icon, which the callers also take as "no gap needed". Otherwise the wider
// of the nominal size and the glyph's advance counts: a glyph of size 15 that advances 18 gets 18.
qreal ikonGenisligi(Ikon simge, qreal boyut) {
    if (simge.bos())
        return 0;
    return std::max(boyut, QFontMetricsF(ikonYaziTipi(simge.stil, boyut)).horizontalAdvance(ikon(simge.kod)));
}

// A hand over a control that acts, the arrow otherwise.
void imlecAyarla(QWidget *w, bool eylemli) {
    w->setCursor(eylemli ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

} // namespace

QDebug operator<<(QDebug d, KfDugmeTuru tur) {
    // Indexed by the enumerator's integer value, so the names must stay in the order of
    // KfDugmeTuru, and a new kind needs its name here.
    static const char *const adlar[] = {"birincil", "ikincil", "tehlike", "hayalet"};
    // Puts the caller's spacing and quoting back when the function returns, as both are changed on
    // the next line.
    QDebugStateSaver koru(d);
    d.nospace().noquote() << "KfDugmeTuru." << adlar[int(tur)];
    return d;
}

// ---- KfTus ----

KfTus::KfTus(QString metin, bool koyu, QWidget *ust) : QWidget(ust), metin_(std::move(metin)), koyu_(koyu) {
    // Presses go through to the widget underneath, so a hint laid over a control does not take its
    // clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize KfTus::olcu(const QString &metin) {
    const QFontMetricsF fm(tusYazisi());
    return QSize(std::max(18, qCeil(fm.horizontalAdvance(metin)) + 10), 18);
}

// Static, so that KfDugme can paint a cap within its own paintEvent without a child widget. The
// painter is saved and restored because the caller goes on with its own pen, brush and font.
void KfTus::ciz(QPainter &ressam, const QRectF &alan, const QString &metin, bool koyu) {
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing);
    const QRgb zemin = koyu ? KfPalet::saydamlik(KfPalet::beyaz, 46) : KfPalet::yumusak;
    const QRgb kenar = koyu ? KfPalet::saydamlik(KfPalet::beyaz, 77) : KfPalet::cizgi;
    const QRgb yazi = koyu ? KfPalet::beyaz : KfPalet::soluk;
    ressam.setPen(QPen(kfRenk(kenar), 1));
    ressam.setBrush(kfRenk(zemin));
    // A 1 wide line is centred on its path; moved in by half a unit it falls wholly inside the
    // area instead of being cut at the edge.
    ressam.drawRoundedRect(alan.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    ressam.setFont(tusYazisi());
    ressam.setPen(kfRenk(yazi));
    ressam.drawText(alan, Qt::AlignCenter, metin);
    ressam.restore();
}

void KfTus::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ciz(ressam, QRectF(rect()), metin_, koyu_);
}

// ---- KfSayiRozeti ----

KfSayiRozeti::KfSayiRozeti(int sayi, bool koyuZeminde, std::optional<QRgb> renk, QWidget *ust)
    : QWidget(ust), sayi_(sayi), koyuZeminde_(koyuZeminde), renk_(renk) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString KfSayiRozeti::metinOlarak(int sayi) {
    return sayi >= 100 ? QStringLiteral("99+") : QString::number(sayi);
}

// The dark ground wins: a colour given along with koyuZeminde_ is not used.
QRgb KfSayiRozeti::zemin() const {
    if (koyuZeminde_)
        return KfPalet::saydamlik(KfPalet::beyaz, 64);
    return renk_.value_or(KfPalet::tehlike);
}

QSize KfSayiRozeti::sizeHint() const {
    const QFontMetricsF fm(sayiYazisi());
    return QSize(std::max(20, qCeil(fm.horizontalAdvance(metin())) + 12), kYukseklik);
}

// Moves the badge to another target, or detaches it when hedef is null. The old tracker is deleted
// first, so two never place the same badge; takip_ is a QPointer and turns null by itself, after
// which hedef() answers null. Deleting a null tracker on the first call does nothing.
void KfSayiRozeti::koseyeBagla(QWidget *hedef) {
    delete takip_;
    if (!hedef)
        return;
    takip_ = new DpxKoseTakibi(this, hedef, QRect(), kTasma, {});
    takip_->yerlestir();
}

QWidget *KfSayiRozeti::hedef() const {
    return takip_ ? takip_->hedef() : nullptr;
}

void KfSayiRozeti::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(kfRenk(zemin()));
    const QRectF alan(rect());
    // Half the height as radius makes the ends full half circles at whatever width the count
    // needs.
    ressam.drawRoundedRect(alan, alan.height() / 2, alan.height() / 2);
    ressam.setFont(sayiYazisi());
    ressam.setPen(kfRenk(KfPalet::beyaz));
    ressam.drawText(alan, Qt::AlignCenter, metin());
}

// ---- KfDugme ----

KfDugme::KfDugme(Ayar ayar, QWidget *ust)
    : KfUzerindeDugme(ust), ayar_(std::move(ayar)), gecis_(new KfRenkGecisi(this)),
      donus_(new QVariantAnimation(this)) {
    setFocusPolicy(Qt::StrongFocus);
    setText(ayar_.etiket);
    // A button with only an icon has no label to be read out, so its tooltip serves as the
    // accessible name.
    setAccessibleName(ayar_.etiket.isEmpty() ? ayar_.ipucu : ayar_.etiket);
    if (!ayar_.ipucu.isEmpty())
        setToolTip(ayar_.ipucu);
    setFixedHeight(qCeil(ayar_.yukseklik));
    setSizePolicy(ayar_.tamGenislik ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    // One turn of the spinner takes 900 ms and repeats without end; durumuUygula starts and stops
    // it, and each step only asks for a repaint.
    donus_->setStartValue(0.0);
    donus_->setEndValue(360.0);
    donus_->setDuration(900);
    donus_->setLoopCount(-1);
    connect(donus_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    // The state is checked again at the click. The action is copied to a local because it may call
    // eylemAyarla or delete this button, either of which would destroy the function while it runs;
    // nothing of the button is touched after the call.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (etkin()) {
            const auto eylem = ayar_.eylem;
            eylem();
        }
    });
    durumuUygula();
}

KfDugme::~KfDugme() = default;

// An empty function is allowed and disables the button; durumuUygula has to follow, since enabled
// state, cursor and colours all depend on the action.
void KfDugme::eylemAyarla(std::function<void()> eylem) {
    ayar_.eylem = std::move(eylem);
    durumuUygula();
}

void KfDugme::mesgulAyarla(bool mesgul) {
    if (ayar_.mesgul == mesgul)
        return;
    ayar_.mesgul = mesgul;
    durumuUygula();
}

void KfDugme::etiketAyarla(const QString &etiket) {
    ayar_.etiket = etiket;
    setText(etiket);
    // The size hint depends on the label, so the layout has to ask for it again; a repaint alone
    // would keep the old width.
    updateGeometry();
    update();
}

// Brings everything that follows from ayar_ and the hover flag up to date. Setters store their
// value first and then call this; the base class calls it when the pointer enters or leaves. It
// may run any number of times, as an unchanged colour target is ignored.
void KfDugme::durumuUygula() {
    setEnabled(etkin());
    imlecAyarla(this, etkin());
    // Hover counts only while the button can be pressed, so a busy or actionless one keeps its
    // resting colours.
    const bool hover = uzerinde() && etkin();
    KfRenkler r;
    // Each triple is background, foreground, border. The kinds with a transparent border are drawn
    // without an outline.
    switch (ayar_.tur) {
    case KfDugmeTuru::birincil:
        r = {kfRenk(hover ? KfPalet::markaKoyu : KfPalet::marka), kfRenk(KfPalet::beyaz),
             kfRenk(KfPalet::saydam)};
        break;
    case KfDugmeTuru::ikincil:
        r = {kfRenk(hover ? KfPalet::uzerinde : KfPalet::beyaz), kfRenk(KfPalet::murekkep),
             kfRenk(hover ? KfPalet::gucluCizgi : KfPalet::cizgi)};
        break;
    case KfDugmeTuru::tehlike:
        r = {kfRenk(hover ? KfPalet::tehlikeKoyu : KfPalet::tehlike), kfRenk(KfPalet::beyaz),
             kfRenk(KfPalet::saydam)};
        break;
    case KfDugmeTuru::hayalet:
        r = {kfRenk(hover ? KfPalet::uzerinde : KfPalet::saydam), kfRenk(KfPalet::soluk),
             kfRenk(KfPalet::saydam)};
        break;
    }
    // A light button that cannot be pressed stays white, hovered or not.
    if (!etkin() && (ayar_.tur == KfDugmeTuru::ikincil || ayar_.tur == KfDugmeTuru::hayalet))
        r.zemin = kfRenk(KfPalet::beyaz);
    gecis_->git(r);
    // A further call while busy, for instance when the pointer enters, leaves the running turn as
    // it is.
    if (ayar_.mesgul && donus_->state() != QAbstractAnimation::Running)
        donus_->start();
    else if (!ayar_.mesgul)
        donus_->stop();
    // Needed besides the transition: opacity and spinner can change while the target colours stay
    // the same, and then the transition asks for no repaint.
    update();
}

// Without a label there is no padding, so sizeHint falls back to the height as width and the
// button becomes a square as long as its content fits.
int KfDugme::yanBosluk() const {
    if (ayar_.etiket.isEmpty())
        return 0;
    return buyuk() ? 20 : 14;
}

// Natural width without side padding. The spinner replaces the icon and is always 14 wide. With an
// icon of 15, a label of 60 and a key hint of 40 the result is 15 + 8 + 60 + 8 + 40 = 131; at the
// ordinary height sizeHint adds 2 × 14 and gives 159.
qreal KfDugme::icerikGenisligi() const {
    const bool b = buyuk();
    const qreal oncu = ayar_.mesgul ? 14 : ikonGenisligi(ayar_.simge, dugmeIkonu(b));
    qreal g = oncu;
    if (!ayar_.etiket.isEmpty()) {
        if (oncu > 0)
            g += kAra;
        g += QFontMetricsF(dugmeYazisi(b)).horizontalAdvance(ayar_.etiket);
    }
    if (!ayar_.tusIpucu.isEmpty())
        g += kAra + KfTus::olcu(ayar_.tusIpucu).width();
    return g;
}

QSize KfDugme::sizeHint() const {
    const int h = qCeil(ayar_.yukseklik);
    return QSize(std::max(h, qCeil(icerikGenisligi()) + 2 * yanBosluk()), h);
}

QSize KfDugme::minimumSizeHint() const {
    const int h = qCeil(ayar_.yukseklik);
    if (ayar_.etiket.isEmpty())
        return sizeHint();
    // The label may shrink down to its "…".
    const qreal etiket = QFontMetricsF(dugmeYazisi(buyuk())).horizontalAdvance(ayar_.etiket);
    const qreal ucnokta = QFontMetricsF(dugmeYazisi(buyuk())).horizontalAdvance(QStringLiteral("…"));
    // Swaps the label's width for that of the ellipsis and keeps icon, hint and padding whole:
    // with the 131 above and an ellipsis of 10, 131 - 60 + 10 + 28 = 109.
    return QSize(std::max(h, qCeil(icerikGenisligi() - etiket + ucnokta) + 2 * yanBosluk()), h);
}

void KfDugme::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setOpacity(opaklik());
    const KfRenkler &r = gecis_->simdi();
    const QRectF alan = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // A fully transparent border means no pen at all; during a transition the alpha lies in
    // between and the line fades.
    ressam.setPen(r.kenar.alpha() ? QPen(r.kenar, 1) : QPen(Qt::NoPen));
    ressam.setBrush(r.zemin);
    ressam.drawRoundedRect(alan, kKose, kKose);

    const bool b = buyuk();
    const QFont yazi = dugmeYazisi(b);
    const QFontMetricsF fm(yazi);
    // The hint's width here already includes the gap before it.
    const qreal tusG = ayar_.tusIpucu.isEmpty() ? 0 : kAra + KfTus::olcu(ayar_.tusIpucu).width();
    const qreal oncu = ayar_.mesgul ? 14 : ikonGenisligi(ayar_.simge, dugmeIkonu(b));
    const qreal bos = width() - 2 * yanBosluk();
    const qreal etiketTam = ayar_.etiket.isEmpty() ? 0 : fm.horizontalAdvance(ayar_.etiket);
    // The label gets what the other parts leave, at most its full width and never below 0. At a
    // width of 120 with padding 14, icon 15 and hint 48 with its gap, 92 - 15 - 8 - 48 = 21 is
    // left for a label of 60, which is then elided. The total is 92 again, so x starts at 14; in a
    // wider button the content is centred.
    const qreal etiketYeri =
        std::max<qreal>(0, std::min(etiketTam, bos - oncu - (oncu > 0 && etiketTam > 0 ? kAra : 0) - tusG));
    const qreal toplam = oncu + (oncu > 0 && etiketTam > 0 ? kAra : 0) + etiketYeri + tusG;
    qreal x = (width() - toplam) / 2;
    const qreal orta = height() / 2.0;
    if (ayar_.mesgul) {
        ressam.save();
        ressam.setPen(QPen(r.on, 2, Qt::SolidLine, Qt::RoundCap));
        ressam.setBrush(Qt::NoBrush);
        // A ring of 12 with a pen of 2 reaches 14 across, the width reserved for the spinner.
        const QRectF halka(x + 1, orta - 6, 12, 12);
        // Qt counts arcs in sixteenths of a degree, counter-clockwise; the minus makes the spinner
        // turn clockwise. The span of 270 degrees leaves a quarter open, which makes the turning
        // visible.
        ressam.drawArc(halka, int(-donus_->currentValue().toReal() * 16), 270 * 16);
        ressam.restore();
    } else if (oncu > 0) {
        ikonCiz(ressam, QRectF(x, orta - oncu / 2, oncu, oncu), ayar_.simge, dugmeIkonu(b), r.on);
    }
    x += oncu;
    if (etiketTam > 0) {
        if (oncu > 0)
            x += kAra;
        ressam.setFont(yazi);
        ressam.setPen(r.on);
        // One unit of slack keeps rounding from eliding a label that just fits; x advances without
        // it, so the hint's place does not shift.
        ressam.drawText(QRectF(x, 0, etiketYeri + 1, height()), Qt::AlignVCenter | Qt::AlignLeft,
                        fm.elidedText(ayar_.etiket, Qt::ElideRight, etiketYeri + 1));
        x += etiketYeri;
    }
    if (!ayar_.tusIpucu.isEmpty()) {
        const QSize t = KfTus::olcu(ayar_.tusIpucu);
        // The filled kinds have a coloured ground and take the dark variant of the cap.
        const bool koyu = ayar_.tur == KfDugmeTuru::birincil || ayar_.tur == KfDugmeTuru::tehlike;
        KfTus::ciz(ressam, QRectF(x + kAra, orta - t.height() / 2.0, t.width(), t.height()), ayar_.tusIpucu,
                   koyu);
    }
}

// ---- KfIkonDugme ----

KfIkonDugme::KfIkonDugme(Ayar ayar, QWidget *ust)
    : KfUzerindeDugme(ust), ayar_(std::move(ayar)), gecis_(new KfRenkGecisi(this)) {
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(44, 44);
    setToolTip(ayar_.ipucu);
    setAccessibleName(ayar_.ipucu);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (ayar_.eylem) {
            // Copied for the same reason as in KfDugme: the action may delete the button that
            // holds it.
            const auto eylem = ayar_.eylem;
            eylem();
        }
    });
    // The badge is made only here, so a count of 0 or less leaves rozet() null. It is created
    // without a parent, and koseyeBagla ties it to this button.
    if (ayar_.sayi > 0) {
        rozet_ = new KfSayiRozeti(ayar_.sayi);
        rozet_->setObjectName(ayar_.sayiAnahtari);
        rozet_->koseyeBagla(this);
    }
    durumuUygula();
}

void KfIkonDugme::durumuUygula() {
    setEnabled(etkin());
    imlecAyarla(this, etkin());
    // The given colour applies only with an action; without one the icon is a faint grey at 153 of
    // 255, or 60 %, whatever renk says.
    QColor simge = kfRenk(ayar_.renk.value_or(KfPalet::soluk));
    if (!etkin())
        simge = kfRenk(KfPalet::saydamlik(KfPalet::silik, 153));
    // Hover comes before the bordered look: a bordered button is white at rest, an unbordered one
    // transparent, and both take the same hover ground.
    const QRgb zemin =
        uzerinde() && etkin() ? KfPalet::uzerinde : (ayar_.kenarli ? KfPalet::beyaz : KfPalet::saydam);
    gecis_->git({kfRenk(zemin), simge, kfRenk(ayar_.kenarli ? KfPalet::cizgi : KfPalet::saydam)});
}

void KfIkonDugme::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    const KfRenkler &r = gecis_->simdi();
    ressam.setPen(r.kenar.alpha() ? QPen(r.kenar, 1) : QPen(Qt::NoPen));
    ressam.setBrush(r.zemin);
    ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kKose, kKose);
    ikonCiz(ressam, QRectF(rect()), ayar_.simge, 16, r.on);
}

// ---- KfHap ----

namespace {

// Heights below 40 use the compact form: 36 gives text of 12.5 and, in sizeHint and paintEvent,
// side padding of 12; 44 gives 13.5 and 16. The limit of 40 must be the same in all three.
QFont hapYazisi(qreal yukseklik) {
    return dpxYazi(yukseklik < 40 ? 12.5 : 13.5, QFont::DemiBold);
}

QFont hapSayiYazisi() {
    return dpxYazi(11.5, QFont::Bold);
}

constexpr qreal kNokta = 7;
constexpr qreal kHapAra = 6;

} // namespace

KfHap::KfHap(Ayar ayar, QWidget *ust)
    : KfUzerindeDugme(ust), ayar_(std::move(ayar)), gecis_(new KfRenkGecisi(this)) {
    setFocusPolicy(Qt::StrongFocus);
    setText(ayar_.etiket);
    setAccessibleName(ayar_.etiket);
    // Selection lives in ayar_.secili, not in Qt's checked state. A click only runs the action,
    // and the look changes when seciliAyarla is called.
    setCheckable(false);
    setFixedHeight(qCeil(ayar_.yukseklik));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Set once, as the pill has no way to change its action later.
    imlecAyarla(this, bool(ayar_.eylem));
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (ayar_.eylem) {
            const auto eylem = ayar_.eylem;
            eylem();
        }
    });
    durumuUygula();
}

void KfHap::seciliAyarla(bool secili) {
    if (ayar_.secili == secili)
        return;
    ayar_.secili = secili;
    durumuUygula();
}

QString KfHap::sayiMetni() const {
    return ayar_.sayi ? QString::number(*ayar_.sayi) : QString();
}

// A selected pill looks the same with or without the pointer. The final update is for the parts
// drawn straight from ayar_, namely the tone dot, the icon and the count's capsule, which switch
// at once while the other colours fade.
void KfHap::durumuUygula() {
    if (ayar_.secili)
        gecis_->git({kfRenk(KfPalet::murekkep), kfRenk(KfPalet::beyaz), kfRenk(KfPalet::murekkep)});
    else
        gecis_->git({kfRenk(uzerinde() ? KfPalet::uzerinde : KfPalet::beyaz), kfRenk(KfPalet::murekkep),
                     kfRenk(KfPalet::cizgi)});
    update();
}

QSize KfHap::sizeHint() const {
    const qreal yan = ayar_.yukseklik < 40 ? 12 : 16;
    qreal g = 0;
    // Puts the gap before every part but the first. A dot of 7, an icon of 14, a label of 50 and a
    // count of 20 give 7 + 6 + 14 + 6 + 50 + 6 + 20 = 109, and with padding of 16 on both sides a
    // width of 141.
    const auto ekle = [&g](qreal w) {
        g += (g > 0 ? kHapAra : 0) + w;
    };
    if (tonNoktasi())
        ekle(kNokta);
    if (!ayar_.simge.bos())
        ekle(ikonGenisligi(ayar_.simge, 14));
    ekle(QFontMetricsF(hapYazisi(ayar_.yukseklik)).horizontalAdvance(ayar_.etiket));
    if (ayar_.sayi)
        ekle(std::max<qreal>(20, QFontMetricsF(hapSayiYazisi()).horizontalAdvance(sayiMetni()) + 12));
    const int h = qCeil(ayar_.yukseklik);
    return QSize(std::max(h, qCeil(g + 2 * yan)), h);
}

void KfHap::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    const KfRenkler &r = gecis_->simdi();
    const QRectF alan = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    ressam.setPen(QPen(r.kenar, 1));
    ressam.setBrush(r.zemin);
    ressam.drawRoundedRect(alan, alan.height() / 2, alan.height() / 2);
    const qreal yan = ayar_.yukseklik < 40 ? 12 : 16;
    // Parts are laid from the left padding on, not centred, in the order sizeHint adds them; dot
    // and icon each move x past their own trailing gap.
    qreal x = yan;
    const qreal orta = height() / 2.0;
    if (tonNoktasi()) {
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(kfRenk(ayar_.ton->on));
        ressam.drawEllipse(QRectF(x, orta - kNokta / 2, kNokta, kNokta));
        x += kNokta + kHapAra;
    }
    if (!ayar_.simge.bos()) {
        const qreal g = ikonGenisligi(ayar_.simge, 14);
        ikonCiz(ressam, QRectF(x, orta - g / 2, g, g), ayar_.simge, 14,
                ayar_.secili ? kfRenk(KfPalet::beyaz) : kfRenk(KfPalet::soluk));
        x += g + kHapAra;
    }
    const QFont yazi = hapYazisi(ayar_.yukseklik);
    const qreal etiket = QFontMetricsF(yazi).horizontalAdvance(ayar_.etiket);
    ressam.setFont(yazi);
    ressam.setPen(r.on);
    ressam.drawText(QRectF(x, 0, etiket + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, ayar_.etiket);
    x += etiket;
    if (ayar_.sayi) {
        const QString metin = sayiMetni();
        // Same formula as in sizeHint: at least 20, the capsule's height, so a single digit stands
        // in a circle.
        const qreal g = std::max<qreal>(20, QFontMetricsF(hapSayiYazisi()).horizontalAdvance(metin) + 12);
        const QRectF kap(x + kHapAra, orta - 10, g, 20);
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(kfRenk(ayar_.secili ? KfPalet::saydamlik(KfPalet::beyaz, 51) : KfPalet::yumusak));
        ressam.drawRoundedRect(kap, 10, 10);
        ressam.setFont(hapSayiYazisi());
        ressam.setPen(kfRenk(ayar_.secili ? KfPalet::beyaz : KfPalet::soluk));
        ressam.drawText(kap, Qt::AlignCenter, metin);
    }
}

// ---- KfRozet ----

namespace {

QFont rozetYazisi() {
    return dpxYazi(11.5, QFont::Bold);
}

constexpr qreal kRozetYan = 8;
constexpr qreal kRozetAra = 5;

} // namespace

KfRozet::KfRozet(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    // Maximum lets a layout squeeze the badge down to its minimum hint but not stretch it past its
    // content.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setFixedHeight(24);
}

// Width of everything before the text. Each part brings its trailing gap, so the text starts at
// kRozetYan plus this value: with a dot and an icon of 11, 6 + 5 + 11 + 5 = 27.
qreal KfRozet::onGenislik() const {
    qreal g = 0;
    if (ayar_.nokta)
        g += 6 + kRozetAra;
    if (!ayar_.simge.bos())
        g += ikonGenisligi(ayar_.simge, 11) + kRozetAra;
    return g;
}

QSize KfRozet::sizeHint() const {
    const qreal metin = QFontMetricsF(rozetYazisi()).horizontalAdvance(ayar_.metin);
    return QSize(qCeil(2 * kRozetYan + onGenislik() + metin), 24);
}

QSize KfRozet::minimumSizeHint() const {
    const qreal ucnokta = QFontMetricsF(rozetYazisi()).horizontalAdvance(QStringLiteral("…"));
    // A text narrower than the ellipsis would otherwise make the minimum larger than the preferred
    // width.
    return QSize(std::min(sizeHint().width(), qCeil(2 * kRozetYan + onGenislik() + ucnokta)), 24);
}

void KfRozet::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(QPen(kfRenk(ayar_.ton.kenar), 1));
    ressam.setBrush(kfRenk(ayar_.ton.zemin));
    ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    qreal x = kRozetYan;
    const qreal orta = height() / 2.0;
    const QColor on = kfRenk(ayar_.ton.on);
    if (ayar_.nokta) {
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(on);
        ressam.drawEllipse(QRectF(x, orta - 3, 6, 6));
        x += 6 + kRozetAra;
    }
    if (!ayar_.simge.bos()) {
        const qreal g = ikonGenisligi(ayar_.simge, 11);
        ikonCiz(ressam, QRectF(x, orta - g / 2, g, g), ayar_.simge, 11, on);
        x += g + kRozetAra;
    }
    const QFontMetricsF fm(rozetYazisi());
    // Room up to the right padding, with one unit of slack against rounding. A badge 83 wide with
    // x at 35 leaves 83 - 35 - 8 + 1 = 41 for a text of 40; when squeezed too far it stops at 0.
    const qreal yer = std::max<qreal>(0, width() - x - kRozetYan + 1);
    ressam.setFont(rozetYazisi());
    ressam.setPen(on);
    ressam.drawText(QRectF(x, 0, yer, height()), Qt::AlignVCenter | Qt::AlignLeft,
                    fm.elidedText(ayar_.metin, Qt::ElideRight, yer));
}

} // namespace tarvix
