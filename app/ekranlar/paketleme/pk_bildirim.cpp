/*
 * Shows, places, times and paints a window's notice card. pkBildir finds the window's layer or
 * creates it, then goster stores the notice, restarts the timer, places the card and runs the
 * entry animation; kapat ends it, called by the timer or a click. simdiki_ is the state they
 * share: it holds a value just while a notice is up, and measuring, painting and the window's
 * events all check it. The measuring methods and paintEvent must use the same fonts and spacing,
 * because the widget is only as large as the measured card and its shadow margin.
 */
#include "app/ekranlar/paketleme/pk_bildirim.h"

#include "app/core/tema.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QEasingCurve>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace tarvix {

namespace {

// Pixel sizes shared by measuring and painting; a change here moves both together. kGolge is the
// margin kept around the card for its shadow.
constexpr int kIcYatay = 18;
constexpr int kIcDikey = 13;
constexpr int kIkon = 20;
constexpr int kIkonAra = 12;
constexpr int kGolge = 10;

// There is no default case, so a compiler can warn when a new style has no icon; bilgi leaves the
// switch and takes the last return.
Ikon stilIkonu(BildirimStili s) {
    switch (s) {
    case BildirimStili::basari:
        return Ikon{0xF058}; // check in a circle
    case BildirimStili::uyari:
        return Ikon{0xF071}; // exclamation in a triangle
    case BildirimStili::hata:
        return Ikon{0xF057}; // cross in a circle
    case BildirimStili::bilgi:
        break;
    }
    return Ikon{0xF05A}; // "i" in a circle
}

QFont baslikYazisi() {
    return dpxYazi(14.5, QFont::Bold);
}

QFont altYazi() {
    return dpxYazi(13);
}

} // namespace

QRgb PkBildirimKatmani::vurgu(BildirimStili s) {
    switch (s) {
    case BildirimStili::basari:
        return Tema::Palet::yesil600;
    case BildirimStili::uyari:
        return Tema::Palet::amber600;
    case BildirimStili::hata:
        return Tema::Palet::kirmizi600;
    case BildirimStili::bilgi:
        break;
    }
    return Tema::Palet::mavi600;
}

QRgb PkBildirimKatmani::zemin(BildirimStili s) {
    switch (s) {
    case BildirimStili::basari:
        return Tema::Palet::yesil50;
    case BildirimStili::uyari:
        return Tema::Palet::amber50;
    case BildirimStili::hata:
        return Tema::Palet::kirmizi50;
    case BildirimStili::bilgi:
        break;
    }
    return Tema::Palet::mavi50;
}

// Only direct children are searched, because the layer is created with the window itself as its
// parent. A widget in another top-level window gets that window's layer.
PkBildirimKatmani *pkBildirimKatmani(QWidget *baglam) {
    if (!baglam || !baglam->window())
        return nullptr;
    return baglam->window()->findChild<PkBildirimKatmani *>(QString(), Qt::FindDirectChildrenOnly);
}

void pkBildir(QWidget *baglam, const QString &baslik, const QString &alt, BildirimStili stil,
              std::optional<int> sureMs) {
    if (!baglam || !baglam->window())
        return;
    PkBildirimKatmani *k = pkBildirimKatmani(baglam);
    // Created on the window's first notice and reused afterwards; the window owns it as its
    // parent.
    if (!k)
        k = new PkBildirimKatmani(baglam->window());
    // The 0 is only a placeholder, as goster gives the notice its number. A given duration
    // overrides both defaults.
    k->goster({baslik, alt, stil, 0}, sureMs.value_or(stil == BildirimStili::hata ? 4000 : 2600));
}

PkBildirimKatmani::PkBildirimKatmani(QWidget *pencere)
    : QWidget(pencere), pencere_(pencere), giris_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("pkBildirimKatmani"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    kapatma_.setSingleShot(true);
    kapatma_.setTimerType(Qt::PreciseTimer); // a notice lasts its time, not up to 5 % more
    connect(&kapatma_, &QTimer::timeout, this, &PkBildirimKatmani::kapat);
    giris_->setDuration(kGirisMs);
    giris_->setStartValue(0.0);
    giris_->setEndValue(1.0);
    giris_->setEasingCurve(QEasingCurve::OutCubic);
    connect(giris_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        ilerleme_ = v.toReal();
        update();
    });
    // Brings the window's resizes and newly added children to eventFilter.
    pencere->installEventFilter(this);
    hide();
}

void PkBildirimKatmani::goster(PkBildirim bildirim, int sureMs) {
    bildirim.kimlik = ++sonKimlik_;
    simdiki_ = std::move(bildirim);
    // Starting a running timer restarts it, so the time left from the previous notice cannot close
    // this one.
    kapatma_.start(sureMs);
    // Needs simdiki_ already set, since the card is measured from its texts.
    yerlestir();
    show();
    raise();
    giris_->stop();
    // Back to 0 before the next paint, or a replacing notice could appear at full strength for a
    // moment and then fade in.
    ilerleme_ = 0;
    giris_->start();
    update();
}

void PkBildirimKatmani::kapat() {
    kapatma_.stop();
    giris_->stop();
    simdiki_.reset();
    hide();
}

int PkBildirimKatmani::kartGenisligi() const {
    if (!simdiki_)
        return kEnAz;
    // The wider of the two lines decides. A text 300 px wide asks for 36 + 20 + 12 + 300 + 2 = 370
    // px.
    const int metin = std::max(QFontMetrics(baslikYazisi()).horizontalAdvance(simdiki_->baslik),
                               QFontMetrics(altYazi()).horizontalAdvance(simdiki_->alt));
    const int istenen = kIcYatay * 2 + kIkon + kIkonAra + metin + 2;
    const int pencereye = pencere_ ? pencere_->width() - 2 * 16 : kEnCok;
    // std::clamp needs its upper bound no lower than its lower one, which the inner max ensures. A
    // 500 px window allows at most 468; a 300 px window would allow 268, so the card stays at 360.
    return std::clamp(istenen, kEnAz, std::max(kEnAz, std::min(kEnCok, pencereye)));
}

int PkBildirimKatmani::kartYuksekligi(int genislik) const {
    if (!simdiki_)
        return 0;
    const int metinGenisligi = genislik - kIcYatay * 2 - kIkon - kIkonAra;
    const QFontMetrics b(baslikYazisi()), a(altYazi());
    // The height of 1000 only gives the wrapped text room to grow; the height returned is what the
    // text takes.
    int h = b.boundingRect(QRect(0, 0, metinGenisligi, 1000), Qt::TextWordWrap, simdiki_->baslik).height();
    if (!simdiki_->alt.isEmpty())
        h += 3 + a.boundingRect(QRect(0, 0, metinGenisligi, 1000), Qt::TextWordWrap, simdiki_->alt).height();
    // A single low line still leaves room for the icon, so the card is at least 20 + 26 = 46 px
    // high.
    return std::max(h, kIkon) + kIcDikey * 2;
}

// In the layer's own coordinates, inside the shadow margin; clicks and painting both go by it.
QRect PkBildirimKatmani::kartAlani() const {
    const int g = kartGenisligi();
    return QRect((width() - g) / 2, kGolge, g, kartYuksekligi(g));
}

void PkBildirimKatmani::yerlestir() {
    if (!pencere_)
        return;
    // The shadow margin is added on both sides and taken off the top again: the layer starts at
    // 60, so the card's edge lies at 70.
    const int g = kartGenisligi() + 2 * kGolge;
    const int h = kartYuksekligi(kartGenisligi()) + 2 * kGolge;
    // Only the card's own room: a click beside it goes to the window below.
    setGeometry((pencere_->width() - g) / 2, kUst - kGolge, g, h);
}

bool PkBildirimKatmani::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == pencere_ && olay->type() == QEvent::Resize && simdiki_)
        yerlestir();
    // ChildAdded arrives while the new child may still be under construction, so raising waits for
    // the event loop. By then the notice may have closed, hence the second check. Without this, a
    // widget added later would cover the card.
    if (nesne == pencere_ && olay->type() == QEvent::ChildAdded && simdiki_)
        QTimer::singleShot(0, this, [this] {
            if (simdiki_)
                raise();
        });
    // The window still handles its own events; this filter only watches.
    return false;
}

void PkBildirimKatmani::mousePressEvent(QMouseEvent *olay) {
    // The shadow margin belongs to the widget but not to the card, so a press there does not close
    // the notice.
    if (kartAlani().contains(olay->position().toPoint()))
        kapat();
}

void PkBildirimKatmani::paintEvent(QPaintEvent *) {
    if (!simdiki_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(ilerleme_);
    p.translate(0, -8 * (1 - ilerleme_)); // slides down the last 8 px into place
    const QRectF kart = kartAlani();
    // Three faint rounded shapes, the largest first, each moved down 3 px, build a soft shadow.
    // The outermost reaches 6 px below the card, which fits the 10 px margin.
    for (int i = 3; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(Tema::saydam(Tema::Palet::siyah, quint8(6 * i))));
        p.drawRoundedRect(kart.adjusted(-i, -i + 3, i, i + 3), 14 + i, 14 + i);
    }
    const QColor aksan = QColor::fromRgba(vurgu(simdiki_->stil));
    QColor kenar = aksan;
    kenar.setAlphaF(0.45);
    p.setBrush(QColor::fromRgba(zemin(simdiki_->stil)));
    p.setPen(QPen(kenar, 1.5));
    // The inset is half the 1.5 px pen, so the border stays within the card.
    p.drawRoundedRect(kart.adjusted(0.75, 0.75, -0.75, -0.75), 14, 14);

    const QRectF ikonAlani(kart.left() + kIcYatay, kart.top() + kIcDikey, kIkon, kIkon);
    ikonCiz(p, ikonAlani, stilIkonu(simdiki_->stil), kIkon, aksan);
    const qreal x = ikonAlani.right() + kIkonAra;
    const qreal g = kart.right() - kIcYatay - x;
    p.setFont(baslikYazisi());
    p.setPen(aksan);
    // The measured title box decides where the second line starts; its 3 px gap is the one
    // kartYuksekligi counts.
    const QRectF b =
        p.boundingRect(QRectF(x, kart.top() + kIcDikey, g, 1000), Qt::TextWordWrap, simdiki_->baslik);
    p.drawText(b, Qt::TextWordWrap, simdiki_->baslik);
    if (!simdiki_->alt.isEmpty()) {
        p.setFont(altYazi());
        p.setPen(QColor::fromRgba(Tema::Palet::gri700));
        p.drawText(QRectF(x, b.bottom() + 3, g, 1000), Qt::TextWordWrap, simdiki_->alt);
    }
}

} // namespace tarvix
