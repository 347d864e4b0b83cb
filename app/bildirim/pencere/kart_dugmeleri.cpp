/*
 * Draws the card's two small controls, a text button and an icon button, and eases their hover
 * colours. Enter and leave events set a target on the button's UzerindeGecisi; its animation then
 * moves a value between 0 and 1 and asks the button for a repaint, and the paint handlers mix the
 * idle and hover colours by that value. Clicks of both go through one helper that calls the stored
 * function. The text button measures and paints with the same font and spacing constants, so a
 * change to one side must reach the other.
 */
#include "app/bildirim/pencere/kart_dugmeleri.h"

#include "app/core/tema.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <QtMath>

namespace tarvix::bildirim_penceresi {

namespace {

constexpr int kDugmeYuksekligi = 28;
constexpr int kDugmeYatay = 11;
constexpr int kIkonAra = 6;
constexpr qreal kDugmeYazisi = 12;
constexpr qreal kDugmeIkonu = 9;

// Mixes each channel on its own, alpha included: t = 0 gives a, t = 1 gives b, and a channel going
// from 100 to 200 stands at 125 when t is 0.25.
QColor karistir(QColor a, QColor b, qreal t) {
    auto kanal = [t](int x, int y) {
        return qRound(x + (y - x) * t);
    };
    return QColor(kanal(a.red(), b.red()), kanal(a.green(), b.green()), kanal(a.blue(), b.blue()),
                  kanal(a.alpha(), b.alpha()));
}

QFont dugmeYazisi() {
    return dpxYazi(kDugmeYazisi, QFont::DemiBold);
}

// Takes the address of the button's own member, not a copy of the function, so it must outlive the
// connection; the button is also the connection's context, which ends both together. An empty
// function makes the click do nothing.
void tiklamaBagla(QAbstractButton *dugme, const std::function<void()> *onTap) {
    dugme->setCursor(Qt::PointingHandCursor);
    dugme->setFocusPolicy(Qt::NoFocus);
    QObject::connect(dugme, &QAbstractButton::clicked, dugme, [onTap] {
        if (*onTap) {
            // A copy: the action may rebuild the card and with it this button.
            const auto is = *onTap;
            is();
        }
    });
}

} // namespace

// The animation is a child of sahip, which deletes it. The lambda keeps this, so the object must
// stay at its address as long as sahip lives; the buttons hold it as a plain member.
UzerindeGecisi::UzerindeGecisi(QWidget *sahip, int sureMs) : animasyon_(new QVariantAnimation(sahip)) {
    animasyon_->setDuration(sureMs);
    QObject::connect(animasyon_, &QVariantAnimation::valueChanged, sahip, [this, sahip](const QVariant &d) {
        deger_ = d.toReal();
        sahip->update();
    });
}

void UzerindeGecisi::ayarla(bool uzerinde) {
    if (uzerinde == uzerinde_)
        return;
    uzerinde_ = uzerinde;
    animasyon_->stop();
    // Starting from the current value avoids a jump when the pointer turns back midway: left at
    // 0.4, the colour goes from 0.4 to 0, still over the full duration.
    animasyon_->setStartValue(deger_);
    animasyon_->setEndValue(uzerinde ? 1.0 : 0.0);
    animasyon_->start();
}

Dugme::Dugme(const QString &etiket, QRgb renk, bool birincil, bool secili, Ikon ikon,
             std::function<void()> onTap, QWidget *ust)
    : QAbstractButton(ust), etiket_(etiket), renk_(renk), birincil_(birincil), secili_(secili), ikon_(ikon),
      onTap_(std::move(onTap)), gecis_(this) {
    setAccessibleName(etiket);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    tiklamaBagla(this, &onTap_);
}

QSize Dugme::sizeHint() const {
    qreal genislik = QFontMetricsF(dugmeYazisi()).horizontalAdvance(etiket_);
    if (!ikon_.bos())
        genislik +=
            kIkonAra +
            QFontMetricsF(ikonYaziTipi(ikon_.stil, kDugmeIkonu)).horizontalAdvance(tarvix::ikon(ikon_.kod));
    return QSize(qCeil(genislik) + 2 * kDugmeYatay, kDugmeYuksekligi);
}

void Dugme::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    const qreal t = gecis_.deger();
    const QColor vurgu = QColor::fromRgba(renk_);
    QColor zemin;
    QColor yazi;
    QColor kenar = Qt::transparent;
    if (birincil_) {
        // The accent darkens by at most 12 % under the pointer. This branch leaves the border
        // transparent, so secili_ shows only on a quiet button.
        zemin = karistir(vurgu, QColor(Tema::Palet::siyah), 0.12 * t);
        yazi = QColor(Tema::Palet::beyaz);
    } else {
        zemin = karistir(QColor::fromRgba(Tema::Palet::gri100), QColor::fromRgba(Tema::Palet::gri200), t);
        yazi = QColor::fromRgba(Tema::Palet::gri700);
        if (secili_)
            kenar = QColor::fromRgba(Tema::saydam(renk_, qRound(255 * 0.55)));
    }
    // A pen one pixel wide is centred on its path; the half-pixel inset puts the border on whole
    // pixels inside the widget.
    const QRectF alan = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    ressam.setPen(kenar.alpha() ? QPen(kenar, 1.0) : Qt::NoPen);
    ressam.setBrush(zemin);
    ressam.drawRoundedRect(alan, 7, 7);

    const QFont yaziTipi = dugmeYazisi();
    const qreal metinGenisligi = QFontMetricsF(yaziTipi).horizontalAdvance(etiket_);
    ressam.setFont(yaziTipi);
    ressam.setPen(yazi);
    // The extra pixel is slack for the text, since drawText clips what overflows its rectangle.
    const QRectF metinAlani(kDugmeYatay, 0, metinGenisligi + 1, height());
    ressam.drawText(metinAlani, Qt::AlignLeft | Qt::AlignVCenter, etiket_);
    if (!ikon_.bos()) {
        const qreal x = kDugmeYatay + metinGenisligi + kIkonAra;
        ikonCiz(ressam, QRectF(x, 0, width() - kDugmeYatay - x, height()), ikon_, kDugmeIkonu, yazi);
    }
}

void Dugme::enterEvent(QEnterEvent *olay) {
    gecis_.ayarla(true);
    QAbstractButton::enterEvent(olay);
}

void Dugme::leaveEvent(QEvent *olay) {
    gecis_.ayarla(false);
    QAbstractButton::leaveEvent(olay);
}

IkonDugmesi::IkonDugmesi(Ikon ikon, std::function<void()> onTap, QWidget *ust)
    : QAbstractButton(ust), ikon_(ikon), onTap_(std::move(onTap)), gecis_(this) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    tiklamaBagla(this, &onTap_);
}

void IkonDugmesi::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    const qreal t = gecis_.deger();
    ressam.setPen(Qt::NoPen);
    // The idle end is the same grey at zero alpha. Qt::transparent is black without alpha, and
    // mixing from it would pass through darker greys on the way in.
    ressam.setBrush(karistir(QColor::fromRgba(Tema::saydam(Tema::Palet::gri200, 0)),
                             QColor::fromRgba(Tema::Palet::gri200), t));
    ressam.drawRoundedRect(QRectF(rect()), 6, 6);
    const QColor renk =
        karistir(QColor::fromRgba(Tema::Palet::gri500), QColor::fromRgba(Tema::Palet::gri900), t);
    ikonCiz(ressam, QRectF(rect()), ikon_, 11, renk);
}

void IkonDugmesi::enterEvent(QEnterEvent *olay) {
    gecis_.ayarla(true);
    QAbstractButton::enterEvent(olay);
}

void IkonDugmesi::leaveEvent(QEvent *olay) {
    gecis_.ayarla(false);
    QAbstractButton::leaveEvent(olay);
}

} // namespace tarvix::bildirim_penceresi
