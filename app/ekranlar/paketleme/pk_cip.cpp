/*
 * Measures and paints the chip and runs its action when the left button is released over it. Text,
 * colour and action are set only in the constructor. sizeHint and paintEvent repeat the same
 * paddings and font, so a change to one must be made in the other.
 */
#include "app/ekranlar/paketleme/pk_cip.h"

#include "app/core/tema.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QMouseEvent>
#include <QPainter>

namespace tarvix {

namespace {

constexpr int kYukseklik = 26;
constexpr int kIkon = 12;

// Used for both measuring and painting, so the text fits the width sizeHint gives.
QFont cipYazisi(const QFont &temel) {
    QFont f = temel;
    f.setPixelSize(12);
    f.setWeight(QFont::DemiBold);
    return f;
}

} // namespace

PkCip::PkCip(Ikon simge, QString metin, QRgb renk, std::function<void()> eylem, QString ipucu, QWidget *ust)
    : QWidget(ust), simge_(simge), metin_(std::move(metin)), renk_(renk), eylem_(std::move(eylem)) {
    setToolTip(ipucu);
    if (eylem_)
        setCursor(Qt::PointingHandCursor);
    // Layouts neither stretch nor squeeze the chip; it keeps its sizeHint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize PkCip::sizeHint() const {
    const QFontMetrics fm(cipYazisi(font()));
    // Left padding, icon, gap, text, right padding: a text 40 px wide gives 10 + 12 + 6 + 40 + 10
    // = 78.
    return {10 + kIkon + 6 + fm.horizontalAdvance(metin_) + 10, kYukseklik};
}

void PkCip::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor dolgu(renk_), kenar(renk_);
    dolgu.setAlphaF(0.08);
    kenar.setAlphaF(0.18);
    p.setPen(QPen(kenar, 1));
    p.setBrush(dolgu);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    ikonCiz(p, QRectF(10, (height() - kIkon) / 2.0, kIkon, kIkon), simge_, kIkon, QColor(renk_));
    p.setFont(cipYazisi(font()));
    p.setPen(QColor(renk_));
    p.drawText(QRect(10 + kIkon + 6, 0, width(), height()), Qt::AlignVCenter | Qt::AlignLeft, metin_);
}

void PkCip::mouseReleaseEvent(QMouseEvent *olay) {
    // Letting go outside the chip drops the click.
    if (eylem_ && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint())) {
        // The action may delete this chip, for instance by rebuilding its row, and eylem_ with it.
        // The local copy stays alive through the call, and nothing of the chip is touched after
        // it.
        const auto eylem = eylem_;
        eylem();
        return;
    }
    QWidget::mouseReleaseEvent(olay);
}

PkCip *pkDurumCipi(Ikon simge, const QString &etiket, bool acik, const QString &aciklama,
                   std::function<void()> eylem, QWidget *ust) {
    // The same word ends both the chip's text and its tooltip, so the two cannot disagree.
    const QString durum = acik ? QStringLiteral("AÇIK") : QStringLiteral("KAPALI");
    return new PkCip(simge, etiket + QLatin1Char(' ') + durum,
                     acik ? Tema::Palet::yesil700 : Tema::Palet::gri500, std::move(eylem),
                     aciklama + QStringLiteral(" — ") + durum, ust);
}

} // namespace tarvix
