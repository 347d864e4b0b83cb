/*
 * Paints the sound boxes and their round listen buttons by hand, and holds such widgets in
 * wrapping rows. A box draws from the Ayar it was built with and has no way to replace it, so a
 * different choice needs new boxes. The listen button is a child with its own clicks, which the
 * box passes on as dinlendi without being clicked itself. The holder matches its minimum height to
 * its rows after a layout request or a resize.
 */
#include "app/ekranlar/takvim/ayarlar/ses_kutusu.h"

#include "app/bildirim/bildirim_sesleri.h"
#include "app/core/renk_karisimi.h"
#include "app/core/tema.h"
#include "app/ekranlar/takvim/ortak/tk_palet.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"

#include <QEnterEvent>
#include <QEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>

namespace tarvix {

namespace {

constexpr QRgb kVurgu = TkPalet::ayarVurgusu;
constexpr Ikon kOynat{0xf04b};
constexpr Ikon kSessiz{0xf1f6};

} // namespace

// The animation is the one writer of uzerinde_: each step stores the value and repaints, while the
// enter and leave handlers only set where the fade goes.
SesDinleDugmesi::SesDinleDugmesi(const QString &ad, QWidget *ust)
    : QAbstractButton(ust), gecis_(new QVariantAnimation(this)) {
    setToolTip(QStringLiteral("“") + ad + QStringLiteral("” sesini dinle"));
    setCursor(Qt::PointingHandCursor);
    // Focus comes by keyboard only, so the ring in paintEvent appears after tabbing and not after
    // a mouse click.
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(30, 30);
    gecis_->setDuration(110);
    connect(gecis_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        uzerinde_ = v.toReal();
        update();
    });
}

// The fade starts from the current value, not from 0, so turning back halfway does not jump: a
// pointer that leaves at 0.6 fades from 0.6 to 0, and one that returns at 0.2 climbs from there.
void SesDinleDugmesi::enterEvent(QEnterEvent *olay) {
    gecis_->stop();
    gecis_->setStartValue(uzerinde_);
    gecis_->setEndValue(1.0);
    gecis_->start();
    QAbstractButton::enterEvent(olay);
}

void SesDinleDugmesi::leaveEvent(QEvent *olay) {
    gecis_->stop();
    gecis_->setStartValue(uzerinde_);
    gecis_->setEndValue(0.0);
    gecis_->start();
    QAbstractButton::leaveEvent(olay);
}

void SesDinleDugmesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(renkKarisimi(Tema::saydam(kVurgu, 0x1F), kVurgu, uzerinde_));
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    if (hasFocus()) {
        p.setPen(QPen(QColor::fromRgba(kVurgu), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    // The play triangle sits a little right of the middle, as it looks centred there.
    ikonCiz(p, QRectF(rect()).translated(1, 0), kOynat, 10,
            renkKarisimi(kVurgu, Tema::Palet::beyaz, uzerinde_));
}

// The parameter is moved from in the initialiser list, so the body must read ayar_ and not ayar.
SesKutusu::SesKutusu(Ayar ayar, QWidget *ust) : QPushButton(ust), ayar_(std::move(ayar)) {
    setObjectName(QStringLiteral("ses-") + ayar_.kod);
    setCheckable(true);
    setChecked(ayar_.secili);
    setText(ayar_.ad);
    setFixedSize(kGenislik, kYukseklik);
    // Only the cursor tells that a click will not choose. The box is not disabled, as that would
    // disable its listen button too, and it still emits clicked.
    setCursor(ayar_.tiklanir ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(Qt::TabFocus);
    if (ayar_.kod != kSessizBildirimSesi) {
        dinle_ = new SesDinleDugmesi(ayar_.ad, this);
        dinle_->setObjectName(QStringLiteral("dinle-") + ayar_.kod);
        // Gives x = 196 - 30 - 9 = 157 and y = (48 - 30) / 2 = 9, the same 9 pixel gap at the
        // right, top and bottom.
        dinle_->move(kGenislik - 30 - 9, (kYukseklik - 30) / 2);
        connect(dinle_, &QAbstractButton::clicked, this, &SesKutusu::dinlendi);
    }
    if (ayar_.kaydediliyor) {
        donen_ = new DpxDonenSimge(14, kVurgu, this);
        // The same 16 by 16 square at (12, 16) as isaret in paintEvent, which leaves the mark out
        // while saving; move the two together.
        donen_->setGeometry(12, (kYukseklik - 16) / 2, 16, 16);
    }
}

// Silence is tested first, so a silent sound that is also the default reads "ses çalmaz".
QString SesKutusu::altSatir() const {
    if (ayar_.kod == kSessizBildirimSesi)
        return QStringLiteral("ses çalmaz");
    if (ayar_.varsayilan)
        return QStringLiteral("varsayılan");
    return {};
}

void SesKutusu::enterEvent(QEnterEvent *olay) {
    uzerinde_ = true;
    update();
    QPushButton::enterEvent(olay);
}

void SesKutusu::leaveEvent(QEvent *olay) {
    uzerinde_ = false;
    update();
    QPushButton::leaveEvent(olay);
}

void SesKutusu::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool secili = ayar_.secili;
    const bool uzerinde = uzerinde_ && ayar_.tiklanir && !secili;
    const qreal kalinlik = secili ? 1.5 : 1.0;
    const QColor kenar = secili     ? QColor::fromRgba(kVurgu)
                         : uzerinde ? QColor::fromRgba(Tema::Palet::gri300)
                                    : QColor::fromRgba(Tema::kartKenari);
    const QColor zemin = secili     ? QColor::fromRgba(Tema::saydam(kVurgu, 0x0F))
                         : uzerinde ? QColor::fromRgba(Tema::Palet::gri50)
                                    : QColor::fromRgba(Tema::yuzey);
    p.setPen(QPen(kenar, kalinlik));
    p.setBrush(zemin);
    // A pen is centred on its path, so the path moves in by half the width (0.75 for the chosen
    // box, 0.5 otherwise) to keep the border from being clipped at the edge.
    const qreal ic = kalinlik / 2;
    p.drawRoundedRect(QRectF(rect()).adjusted(ic, ic, -ic, -ic), 10, 10);
    if (hasFocus()) {
        p.setPen(QPen(QColor::fromRgba(Tema::saydam(kVurgu, 0x66)), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 8, 8);
    }

    // The radio mark (the spinner stands there while this sound is being saved).
    const QRectF isaret(12, (height() - 16) / 2.0, 16, 16);
    if (!ayar_.kaydediliyor) {
        if (secili) {
            // One stroke makes the whole mark: the path is 11 wide and the pen 5, so the ring
            // reaches 16 outside and leaves a 6 pixel centre.
            p.setPen(QPen(QColor::fromRgba(kVurgu), 5));
            p.setBrush(QColor::fromRgba(Tema::yuzey));
            p.drawEllipse(isaret.adjusted(2.5, 2.5, -2.5, -2.5));
        } else {
            p.setPen(QPen(QColor::fromRgba(Tema::Palet::gri400), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(isaret.adjusted(0.75, 0.75, -0.75, -0.75));
        }
    }

    const qreal x = isaret.right() + 10;
    // The name gets what is left between the mark and the right-hand item: from x = 38 to 149
    // beside a listen button, or to 160 beside the silent icon. Longer names are elided.
    const qreal sag = width() - (dinle_ ? 30 + 9 + 8 : 16 + 12 + 8);
    const QString alt = altSatir();
    const QFont ad = dpxYazi(13, QFont::DemiBold);
    const QFontMetricsF olcu(ad);
    p.setFont(ad);
    p.setPen(QColor::fromRgba(secili ? Tema::Palet::indigo800 : Tema::Palet::gri800));
    const qreal adY = alt.isEmpty() ? (height() - olcu.height()) / 2.0 : 7;
    p.drawText(QRectF(x, adY, sag - x, olcu.height()), Qt::AlignLeft | Qt::AlignVCenter,
               olcu.elidedText(ayar_.ad, Qt::ElideRight, sag - x));
    if (!alt.isEmpty()) {
        const QFont k = dpxYazi(11);
        p.setFont(k);
        p.setPen(QColor::fromRgba(Tema::Palet::gri500));
        p.drawText(QRectF(x, adY + olcu.height(), sag - x, QFontMetricsF(k).height()),
                   Qt::AlignLeft | Qt::AlignVCenter, alt);
    }
    if (!dinle_)
        ikonCiz(p, QRectF(width() - 12 - 16, (height() - 16) / 2.0, 16, 16), kSessiz, 13,
                QColor::fromRgba(Tema::Palet::gri400));
}

SarmaliAlan::SarmaliAlan(QWidget *ust) : QWidget(ust) {
    auto *d = new SarmaliDuzen(8, 8, false, this);
    d->setContentsMargins(0, 0, 0, 0);
}

void SarmaliAlan::ekle(QWidget *oge) {
    layout()->addWidget(oge);
    // Shown with the ones it replaces gone, not a turn later as a layout would show it.
    oge->show();
}

// Items shift down as they are taken, so index 0 is taken until none is left. After takeAt the
// item belongs to the caller, and deleting it leaves the widget alive; hiding the widget at once
// keeps it from showing among its replacements until its deferred deletion.
void SarmaliAlan::bosalt() {
    while (QLayoutItem *o = layout()->takeAt(0)) {
        if (QWidget *w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
}

bool SarmaliAlan::event(QEvent *olay) {
    const bool sonuc = QWidget::event(olay);
    // Adding, removing or resizing a child can change the number of rows without resizing this
    // widget, so resizeEvent alone would miss it.
    if (olay->type() == QEvent::LayoutRequest)
        boyAyarla();
    return sonuc;
}

void SarmaliAlan::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    boyAyarla();
}

// A new minimum can resize the widget and lead back here through resizeEvent; setting it only when
// it differs lets that second pass end. The width is raised to at least 1 for a holder that has no
// size yet.
void SarmaliAlan::boyAyarla() {
    const int h = layout()->heightForWidth(std::max(1, width()));
    if (minimumHeight() != h)
        setMinimumHeight(h);
}

} // namespace tarvix
