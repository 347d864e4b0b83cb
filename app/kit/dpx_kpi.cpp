#include "dpx_kpi.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/kit/dpx_yazi.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tarvix {

namespace {

constexpr qreal kDolgu = 14;
constexpr qreal kKare = 38;
constexpr qreal kKareKosesi = 10;
constexpr qreal kKose = 12;
constexpr qreal kAra = 11;
constexpr qreal kSatirArasi = 2;
constexpr qreal kDegerSatiri = 20 * 1.2;

QFont baslikYazisi() {
    QFont yazi = dpxYazi(10.88, QFont::Bold);
    yazi.setLetterSpacing(QFont::AbsoluteSpacing, 0.44);
    return yazi;
}
QFont degerYazisi() {
    return dpxYazi(20, QFont::ExtraBold);
}
QFont birimYazisi() {
    return dpxYazi(10.88, QFont::DemiBold);
}

} // namespace

DpxKpi::DpxKpi(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    gorunenBaslik_ = buyukHarf(ayar_.baslik);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (ayar_.dokun)
        setCursor(Qt::PointingHandCursor);
}

void DpxKpi::degerAyarla(const QString &deger, const QString &birim) {
    ayar_.deger = deger;
    ayar_.birim = birim;
    updateGeometry();
    update();
}

bool DpxKpi::simgeGorunur() const {
    const qreal yer = width() - (kDolgu + kKare + kAra) - kDolgu;
    return QFontMetricsF(baslikYazisi()).horizontalAdvance(gorunenBaslik_) <= yer;
}

QRectF DpxKpi::sutun() const {
    const qreal x = simgeGorunur() ? kDolgu + kKare + kAra : kDolgu;
    return QRectF(x, kDolgu, std::max<qreal>(0, width() - x - kDolgu), height() - 2 * kDolgu);
}

qreal DpxKpi::degerSatiriGenisligi() const {
    qreal genislik = QFontMetricsF(degerYazisi()).horizontalAdvance(ayar_.deger);
    if (!ayar_.birim.isEmpty())
        genislik += QFontMetricsF(birimYazisi()).horizontalAdvance(QLatin1Char(' ') + ayar_.birim);
    return genislik;
}

qreal DpxKpi::degerOlcegi() const {
    const qreal dogal = degerSatiriGenisligi();
    const qreal alan = sutun().width();
    if (dogal <= alan || dogal <= 0)
        return 1;
    return alan / dogal;
}

QSize DpxKpi::sizeHint() const {
    const qreal sutunYuksekligi = QFontMetricsF(baslikYazisi()).height() + kSatirArasi + kDegerSatiri;
    const qreal yukseklik = 2 * kDolgu + std::max(kKare, sutunYuksekligi);
    const qreal genislik = kDolgu + kKare + kAra + std::max<qreal>(degerSatiriGenisligi(), 80) + kDolgu;
    return {static_cast<int>(std::ceil(genislik)), static_cast<int>(std::ceil(yukseklik))};
}

QSize DpxKpi::minimumSizeHint() const {
    // The value line shrinks, so the tile may be as narrow as its icon square and a sliver.
    return {static_cast<int>(kDolgu + kKare + kAra + 24 + kDolgu), sizeHint().height()};
}

void DpxKpi::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setRenderHint(QPainter::TextAntialiasing);

    ressam.setPen(QPen(QColor(Tema::kartKenari), 1));
    ressam.setBrush(QColor(Tema::Palet::beyaz));
    ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kKose, kKose);

    if (simgeGorunur()) {
        const DpxRenk ton = ayar_.ton;
        const QRectF kare(kDolgu, (height() - kKare) / 2.0, kKare, kKare);
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(ton.acik());
        ressam.drawRoundedRect(kare, kKareKosesi, kKareKosesi);
        ikonCiz(ressam, kare, ayar_.simge, 15, ton.koyu());
    }

    const QRectF s = sutun();
    const QFont bf = baslikYazisi();
    const QFontMetricsF bo(bf);
    const qreal icerikYuksekligi = bo.height() + kSatirArasi + kDegerSatiri;
    qreal y = s.top() + (s.height() - icerikYuksekligi) / 2;
    ressam.setFont(bf);
    ressam.setPen(QColor(Tema::Palet::gri400));
    ressam.drawText(QRectF(s.left(), y, s.width(), bo.height()), Qt::AlignLeft | Qt::AlignVCenter,
                    bo.elidedText(gorunenBaslik_, Qt::ElideRight, s.width()));
    y += bo.height() + kSatirArasi;

    // The value and its unit share one baseline and shrink together.
    const qreal olcek = degerOlcegi();
    const QFont df = degerYazisi();
    const QFont uf = birimYazisi();
    const QFontMetricsF dfo(df);
    ressam.save();
    ressam.translate(s.left(), y + (kDegerSatiri * (1 - olcek)) / 2);
    ressam.scale(olcek, olcek);
    const qreal taban = (kDegerSatiri - dfo.height()) / 2 + dfo.ascent();
    ressam.setFont(df);
    ressam.setPen(ayar_.degerRengi.value_or(QColor(Tema::Palet::gri900)));
    ressam.drawText(QPointF(0, taban), ayar_.deger);
    if (!ayar_.birim.isEmpty()) {
        ressam.setFont(uf);
        ressam.setPen(QColor(Tema::Palet::gri400));
        ressam.drawText(QPointF(dfo.horizontalAdvance(ayar_.deger), taban), QLatin1Char(' ') + ayar_.birim);
    }
    ressam.restore();
}

void DpxKpi::mousePressEvent(QMouseEvent *olay) {
    basili_ = ayar_.dokun && olay->button() == Qt::LeftButton;
    QWidget::mousePressEvent(olay);
}

void DpxKpi::mouseReleaseEvent(QMouseEvent *olay) {
    const bool tiklandi =
        basili_ && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint());
    basili_ = false;
    if (tiklandi) {
        const auto dokun = ayar_.dokun; // the action may replace this tile
        dokun();
        return;
    }
    QWidget::mouseReleaseEvent(olay);
}

} // namespace tarvix
