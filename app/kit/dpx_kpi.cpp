/*
 * Draws a figure tile and turns a click on it into the owner's action. The width decides the
 * layout: simgeGorunur tells whether the icon square fits beside the caption, sutun derives the
 * text column from that, and the value's scale and the note's line breaks are measured against
 * that column. Painting uses the same methods as the public getters for these, so what they report
 * is what is drawn. Only the upper-cased caption is worked out ahead, so a resize needs no step of
 * its own.
 */
#include "dpx_kpi.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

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
// Size 20 times 1.2 makes a row 24 high whatever the font's own height. The row keeps its 24 when
// the value shrinks, so the note under it does not move.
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
QFont notYazisi() {
    return dpxYazi(11, QFont::Normal);
}
constexpr qreal kNotArasi = 4;

} // namespace

// The height is held at sizeHint's while the width may grow or shrink. The body reads ayar_, since
// the parameter has been moved from by then.
DpxKpi::DpxKpi(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    gorunenBaslik_ = buyukHarf(ayar_.baslik);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (ayar_.dokun)
        setCursor(Qt::PointingHandCursor);
}

void DpxKpi::degerAyarla(const QString &deger, const QString &birim) {
    ayar_.deger = deger;
    ayar_.birim = birim;
    // The value's natural width is part of sizeHint, so the layout has to ask again. seciliAyarla
    // needs a repaint alone, as the border lies inside the tile.
    updateGeometry();
    update();
}

void DpxKpi::seciliAyarla(bool secili) {
    if (ayar_.secili == secili)
        return;
    ayar_.secili = secili;
    update();
}

// Works from width() and not from sutun(), which calls this method and would recurse. Beside the
// square the text has the width less 77: in a tile of 200 a caption of 123 still fits, while one
// of 124 drops the square and the column becomes 172.
bool DpxKpi::simgeGorunur() const {
    const qreal yer = width() - (kDolgu + kKare + kAra) - kDolgu;
    return QFontMetricsF(baslikYazisi()).horizontalAdvance(gorunenBaslik_) <= yer;
}

QRectF DpxKpi::sutun() const {
    const qreal x = simgeGorunur() ? kDolgu + kKare + kAra : kDolgu;
    return QRectF(x, kDolgu, std::max<qreal>(0, width() - x - kDolgu), height() - 2 * kDolgu);
}

// The unit is measured with its leading space, just as paintEvent draws it; if the two differed,
// the scaled line would miss the column's edge.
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

QStringList DpxKpi::notSatirlari() const {
    if (ayar_.not_.isEmpty())
        return {};
    const QFontMetricsF olcu(notYazisi());
    const qreal genislik = std::max<qreal>(1, sutun().width());
    // Word by word into the first line; what is left goes to the second, cut when it goes on.
    const QStringList kelimeler = ayar_.not_.split(u' ', Qt::SkipEmptyParts);
    QString ilk;
    qsizetype i = 0;
    // The first word is taken even when it is too wide, and elidedText cuts it below. After the
    // loop i is the first word left for the second line.
    for (; i < kelimeler.size(); ++i) {
        const QString aday = ilk.isEmpty() ? kelimeler[i] : ilk + u' ' + kelimeler[i];
        if (!ilk.isEmpty() && olcu.horizontalAdvance(aday) > genislik)
            break;
        ilk = aday;
    }
    QStringList satirlar{olcu.elidedText(ilk, Qt::ElideRight, genislik)};
    if (i < kelimeler.size())
        satirlar << olcu.elidedText(kelimeler.mid(i).join(u' '), Qt::ElideRight, genislik);
    return satirlar;
}

QSize DpxKpi::sizeHint() const {
    qreal sutunYuksekligi = QFontMetricsF(baslikYazisi()).height() + kSatirArasi + kDegerSatiri;
    // Room for two lines is kept as soon as there is a note, even one that fits in a single line,
    // so the height does not depend on the width.
    if (!ayar_.not_.isEmpty())
        sutunYuksekligi += kNotArasi + 2 * QFontMetricsF(notYazisi()).lineSpacing();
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

    const DpxRenk ton = ayar_.ton;
    const qreal kalinlik = ayar_.secili ? 2 : 1;
    ressam.setPen(QPen(ayar_.secili ? ton.koyu() : QColor(Tema::kartKenari), kalinlik));
    ressam.setBrush(QColor(Tema::Palet::beyaz));
    // A pen is centred on its path, so moving the rectangle in by half the pen's width, 0.5 or 1,
    // keeps the whole border inside the tile.
    const qreal ic = kalinlik / 2;
    ressam.drawRoundedRect(QRectF(rect()).adjusted(ic, ic, -ic, -ic), kKose, kKose);

    if (simgeGorunur()) {
        const QRectF kare(kDolgu, (height() - kKare) / 2.0, kKare, kKare);
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(ton.acik());
        ressam.drawRoundedRect(kare, kKareKosesi, kKareKosesi);
        ikonCiz(ressam, kare, ayar_.simge, 15, ton.koyu());
    }

    const QRectF s = sutun();
    const QFont bf = baslikYazisi();
    const QFontMetricsF bo(bf);
    const QStringList notlar = notSatirlari();
    const QFontMetricsF no(notYazisi());
    const qreal icerikYuksekligi = bo.height() + kSatirArasi + kDegerSatiri +
                                   (notlar.isEmpty() ? 0 : kNotArasi + notlar.size() * no.lineSpacing());
    // Centres the lines really drawn, which take less than the room sizeHint kept when the note
    // has one line.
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
    // Scaling runs from the row's top left, so half the height lost is added to keep the value
    // centred: at 0.82 the row of 24 loses 4.32 and starts 2.16 lower.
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
    y += kDegerSatiri + kNotArasi;
    ressam.setFont(notYazisi());
    ressam.setPen(QColor(Tema::Palet::gri500));
    for (const QString &satir : notlar) {
        ressam.drawText(QRectF(s.left(), y, s.width(), no.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter,
                        satir);
        y += no.lineSpacing();
    }
}

void DpxKpi::mousePressEvent(QMouseEvent *olay) {
    // A left press arms the click only when there is an action; a release outside the tile then
    // drops it.
    basili_ = ayar_.dokun && olay->button() == Qt::LeftButton;
    QWidget::mousePressEvent(olay);
}

void DpxKpi::mouseReleaseEvent(QMouseEvent *olay) {
    const bool tiklandi =
        basili_ && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint());
    // Cleared before the action runs, because no member may be touched once it has; the early
    // return skips the base handler for the same reason.
    basili_ = false;
    if (tiklandi) {
        const auto dokun = ayar_.dokun; // the action may replace this tile
        dokun();
        return;
    }
    QWidget::mouseReleaseEvent(olay);
}

} // namespace tarvix
