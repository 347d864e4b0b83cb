/*
 * Paints a top bar button by hand and fades a background in while the pointer is over it. The
 * setters store the new state and ask for both a new layout and a repaint, because width and
 * drawing depend on the same fields. sizeHint and paintEvent each add up icon, gap, label and side
 * padding, so a change to one of these sums has to be made in the other. The enter and leave
 * events steer an animation over gecis_, which paintEvent reads as the strength of the background.
 */
#include "app/ekranlar/kasa/ks_ust_dugme.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/ks_palet.h"
#include "app/kit/dpx_uzerinde_gecisi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QPainter>

namespace tarvix {

namespace {

constexpr qreal kIkonBoyu = 16;
constexpr int kDikey = 8;
constexpr int kAra = 7;

QFont etiketYazisi() {
    return dpxYazi(13, QFont::DemiBold);
}

QFont rozetYazisi() {
    return dpxYazi(9.5, QFont::Bold);
}

} // namespace

// gecis_ is declared before animasyon_, so it already holds 0 when the animation is built on it.
KsUstDugme::KsUstDugme(Ayar ayar, QWidget *ust)
    : QAbstractButton(ust), ayar_(std::move(ayar)), animasyon_(dpxUzerindeGecisi(this, 120, gecis_)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setToolTip(ayar_.kisayol.isEmpty()
                   ? ayar_.etiket
                   : ayar_.etiket + QStringLiteral(" (") + ayar_.kisayol + QStringLiteral(")"));
    setAccessibleName(ayar_.etiket);
    // The action is looked up at click time, so eylemAyarla can replace it without a new
    // connection; an empty one makes the click do nothing.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (ayar_.eylem)
            ayar_.eylem();
    });
}

KsUstDugme::~KsUstDugme() = default;

int KsUstDugme::ara() const {
    // The count's pill reaches past the icon: the label steps aside for it.
    return ayar_.rozet > 0 ? kAra + 6 : kAra;
}

void KsUstDugme::genisAyarla(bool genis) {
    if (ayar_.genis == genis)
        return;
    ayar_.genis = genis;
    updateGeometry();
    update();
}

void KsUstDugme::rozetAyarla(int rozet) {
    if (ayar_.rozet == rozet)
        return;
    ayar_.rozet = rozet;
    updateGeometry();
    update();
}

QSize KsUstDugme::sizeHint() const {
    const int yatay = ayar_.genis ? 11 : 9;
    // Icon alone: 16 + 2 * 9 = 34 wide.
    qreal genislik = kIkonBoyu + 2 * yatay;
    if (ayar_.genis && !ayar_.etiket.isEmpty())
        genislik += ara() + QFontMetricsF(etiketYazisi()).horizontalAdvance(ayar_.etiket);
    // The label's font counts even when no label shows, so the height stays the same when the
    // button turns wide.
    const qreal yukseklik = std::max<qreal>(kIkonBoyu, QFontMetricsF(etiketYazisi()).height()) + 2 * kDikey;
    return QSize(qCeil(genislik), qCeil(yukseklik));
}

void KsUstDugme::paintEvent(QPaintEvent *) {
    const KsPalet &p = KsPalet::of(this);
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    if (gecis_ > 0) {
        QColor zemin = QColor::fromRgba(p.ustDugmeUzerinde);
        zemin.setAlphaF(zemin.alphaF() * gecis_);
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(zemin);
        ressam.drawRoundedRect(QRectF(rect()), 9, 9);
    }
    const QColor renk = QColor::fromRgba(p.ustDugme);
    const int yatay = ayar_.genis ? 11 : 9;
    qreal icerik = kIkonBoyu;
    const QFontMetricsF fm(etiketYazisi());
    const bool etiketli = ayar_.genis && !ayar_.etiket.isEmpty();
    if (etiketli)
        icerik += ara() + fm.horizontalAdvance(ayar_.etiket);
    // Centres the content but never starts left of the padding, so in a button that is too narrow
    // the label gives way and the icon stays whole.
    const qreal x0 = std::max<qreal>(yatay, (width() - icerik) / 2);
    const QRectF ikonAlani(x0, (height() - kIkonBoyu) / 2, kIkonBoyu, kIkonBoyu);
    ikonCiz(ressam, ikonAlani, ayar_.simge, 15, renk);
    if (etiketli) {
        ressam.setFont(etiketYazisi());
        ressam.setPen(renk);
        // At the size hint's width this leaves the label its full advance plus one spare pixel, so
        // rounding does not cut it with an ellipsis.
        const QRectF metinAlani(ikonAlani.right() + ara(), 0, width() - ikonAlani.right() - ara() - yatay + 1,
                                height());
        ressam.drawText(metinAlani, Qt::AlignVCenter | Qt::AlignLeft,
                        fm.elidedText(ayar_.etiket, Qt::ElideRight, metinAlani.width()));
    }
    if (ayar_.rozet > 0) {
        const QString sayi = ayar_.rozet > 99 ? QStringLiteral("99+") : QString::number(ayar_.rozet);
        const QFontMetricsF rf(rozetYazisi());
        const qreal h = 15;
        // Never narrower than it is high, so a single digit sits in a circle.
        const qreal w = std::max(h, rf.horizontalAdvance(sayi) + 8);
        const QRectF hap(ikonAlani.right() - w / 2 + 1, ikonAlani.top() - h / 2, w, h);
        ressam.setPen(QPen(QColor::fromRgba(p.ustCubuk), 1.5));
        ressam.setBrush(QColor(Tema::Palet::amber600));
        ressam.drawRoundedRect(hap, h / 2, h / 2);
        ressam.setPen(QColor(Tema::Palet::beyaz));
        ressam.setFont(rozetYazisi());
        ressam.drawText(hap, Qt::AlignCenter, sayi);
    }
}

void KsUstDugme::enterEvent(QEnterEvent *olay) {
    uzerindeAyarla(true);
    QAbstractButton::enterEvent(olay);
}

void KsUstDugme::leaveEvent(QEvent *olay) {
    uzerindeAyarla(false);
    QAbstractButton::leaveEvent(olay);
}

void KsUstDugme::uzerindeAyarla(bool uzerinde) {
    // A repeated event for the same state must not start the fade again.
    if (uzerinde_ == uzerinde)
        return;
    uzerinde_ = uzerinde;
    dpxUzerindeGec(animasyon_, gecis_, uzerinde);
}

} // namespace tarvix
