/*
 * Measures and paints the payment window's buttons and mode chips, each with an optional key hint
 * in a small box. sizeHint and paintEvent both get the hint's width from tusGenisligi, so the room
 * asked for is the room painted into. The hint is just a picture: nothing here ties the named key
 * to the control, and the window that owns it has to react to that key. Colours are chosen anew at
 * each paint from the enabled, hover, pressed, focus and chosen state.
 */
#include "app/ekranlar/kasa/odeme/kasa_odeme_parcalari.h"

#include "app/core/tema.h"
#include "app/kit/dpx_yazi.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace tarvix {

namespace {

QFont tusYazisi() {
    return dpxYazi(10.5, QFont::Bold);
}

// The width a key hint takes, with its box.
qreal tusGenisligi(const QString &tus) {
    // The 12 is 6 px on either side of the centred text. An empty hint gives 0, which callers test
    // to drop the gap before it as well.
    return tus.isEmpty() ? 0 : QFontMetricsF(tusYazisi()).horizontalAdvance(tus) + 12;
}

// A key hint in a small rounded box; on a filled button translucent white.
void tusCiz(QPainter &ressam, const QRectF &alan, const QString &tus, bool dolu) {
    ressam.setPen(QPen(dolu ? QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, 0x44))
                            : QColor::fromRgba(Tema::Palet::gri300),
                       1));
    ressam.setBrush(dolu ? QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, 0x33))
                         : QColor::fromRgba(Tema::Palet::gri50));
    // The half-pixel inset puts the 1 px pen on whole pixels inside alan; without it the border
    // would blur and lose its outer half.
    ressam.drawRoundedRect(alan.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    ressam.setPen(dolu ? QColor(Tema::Palet::beyaz) : QColor::fromRgba(Tema::Palet::gri600));
    ressam.setFont(tusYazisi());
    ressam.drawText(alan, Qt::AlignCenter, tus);
}

} // namespace

KasaOdemeDugmesi::KasaOdemeDugmesi(Ayar ayar, QWidget *ust) : QAbstractButton(ust), ayar_(std::move(ayar)) {
    // The base class gets the label too, but paintEvent and sizeHint read ayar_.etiket, so a later
    // setText alone would not change what is drawn.
    setText(ayar_.etiket);
    setAccessibleName(ayar_.etiket);
    setCursor(Qt::PointingHandCursor);
    // With NoFocus a click leaves the focus where it was, for example in an amount field.
    setFocusPolicy(ayar_.odaklanir ? Qt::StrongFocus : Qt::NoFocus);
    setFont(dpxYazi(ayar_.yaziBoyu, QFont::DemiBold));
    // Hover makes Qt repaint on enter and leave, which the underMouse colour in paintEvent depends
    // on.
    setAttribute(Qt::WA_Hover);
}

QSize KasaOdemeDugmesi::sizeHint() const {
    const qreal tus = tusGenisligi(ayar_.tus);
    // 18 px of margin on each side, and 10 px between label and hint. A label of 100 px with a
    // hint box of 42 px asks for 100 + 36 + 52 = 188.
    const qreal w = QFontMetricsF(font()).horizontalAdvance(ayar_.etiket) + 36 + (tus > 0 ? tus + 10 : 0);
    return {int(std::ceil(w)), ayar_.yukseklik};
}

QSize KasaOdemeDugmesi::minimumSizeHint() const {
    // A tight row may squeeze a long button to 120 px, where paintEvent shortens the label; a
    // button narrower than that keeps its own width.
    return {std::min(sizeHint().width(), 120), ayar_.yukseklik};
}

void KasaOdemeDugmesi::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    const QRectF kutu = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool dolu = ayar_.dolgu.isValid();
    const bool uzerinde = isEnabled() && (underMouse() || isDown());
    QColor yazi;
    if (!isEnabled()) {
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(QColor::fromRgba(Tema::Palet::gri200));
        yazi = QColor::fromRgba(Tema::Palet::gri400);
    } else if (dolu) {
        const QColor c = uzerinde ? ayar_.dolgu.darker(110) : ayar_.dolgu;
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(c);
        yazi = QColor(Tema::Palet::beyaz);
    } else {
        ressam.setPen(QPen(QColor::fromRgba(Tema::Palet::gri300), 1));
        ressam.setBrush(QColor::fromRgba(uzerinde ? Tema::Palet::gri50 : Tema::Palet::beyaz));
        yazi = QColor::fromRgba(Tema::Palet::gri800);
    }
    ressam.drawRoundedRect(kutu, 10, 10);
    if (hasFocus()) {
        ressam.setPen(QPen(dolu && isEnabled() ? QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, 0xAA))
                                               : QColor::fromRgba(Tema::Palet::mavi300),
                           2));
        ressam.setBrush(Qt::NoBrush);
        ressam.drawRoundedRect(kutu.adjusted(3, 3, -3, -3), 8, 8);
    }
    const qreal tus = tusGenisligi(ayar_.tus);
    const QFontMetricsF olcu(font());
    const qreal icerik = olcu.horizontalAdvance(ayar_.etiket) + (tus > 0 ? tus + 10 : 0);
    // Label and hint are centred as one group, but never start left of 12. At width 200 with 120
    // px of content x is 40; with 190 px it would be 5 and becomes 12.
    qreal x = std::max<qreal>(12, (width() - icerik) / 2);
    ressam.setPen(yazi);
    ressam.setFont(font());
    const QRectF yaziAlani(x, 0, std::min(olcu.horizontalAdvance(ayar_.etiket), width() - x - 12), height());
    // The extra pixel keeps rounding from eliding a label that just fits.
    ressam.drawText(yaziAlani, Qt::AlignLeft | Qt::AlignVCenter,
                    olcu.elidedText(ayar_.etiket, Qt::ElideRight, yaziAlani.width() + 1));
    if (tus > 0) {
        x = yaziAlani.right() + 10;
        const qreal h = QFontMetricsF(tusYazisi()).height() + 6;
        tusCiz(ressam, QRectF(x, (height() - h) / 2, tus, h), ayar_.tus, dolu && isEnabled());
    }
}

void KasaOdemeDugmesi::keyPressEvent(QKeyEvent *olay) {
    // Handled here, the key does not go on to the payment window, which takes an Enter on its form
    // as a wish to complete the sale.
    if ((olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) &&
        olay->modifiers() == Qt::NoModifier) {
        olay->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(olay);
}

KasaOdemeCipi::KasaOdemeCipi(QString etiket, QString tus, QWidget *ust)
    : QAbstractButton(ust), etiket_(std::move(etiket)), tus_(std::move(tus)) {
    setText(etiket_);
    setAccessibleName(etiket_);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFont(dpxYazi(13, QFont::DemiBold));
}

void KasaOdemeCipi::seciliAyarla(bool secili) {
    // The window calls this for each chip at each redraw, so an unchanged chip must not repaint.
    if (secili_ == secili)
        return;
    secili_ = secili;
    update();
}

QSize KasaOdemeCipi::sizeHint() const {
    const qreal tus = tusGenisligi(tus_);
    const qreal w = QFontMetricsF(font()).horizontalAdvance(etiket_) + 24 + (tus > 0 ? tus + 6 : 0);
    return {int(std::ceil(w)), 36};
}

void KasaOdemeCipi::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    const QRectF kutu = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    ressam.setPen(
        QPen(QColor::fromRgba(secili_ ? Tema::Palet::mavi600 : Tema::Palet::gri200), secili_ ? 1.5 : 1));
    ressam.setBrush(QColor::fromRgba(secili_ ? Tema::Palet::mavi50 : Tema::Palet::beyaz));
    ressam.drawRoundedRect(kutu, 18, 18);
    ressam.setPen(QColor::fromRgba(secili_ ? Tema::Palet::mavi700 : Tema::Palet::gri700));
    ressam.setFont(font());
    const qreal tus = tusGenisligi(tus_);
    // The label is centred in what the hint leaves. At width 120 with a 28 px hint it gets 12 to
    // 74, and the hint starts at 80, after the 6 px gap.
    ressam.drawText(QRectF(12, 0, width() - 24 - (tus > 0 ? tus + 6 : 0), height()), Qt::AlignCenter,
                    etiket_);
    if (tus > 0) {
        const qreal h = QFontMetricsF(tusYazisi()).height() + 4;
        tusCiz(ressam, QRectF(width() - 12 - tus, (height() - h) / 2, tus, h), tus_, false);
    }
}

} // namespace tarvix
