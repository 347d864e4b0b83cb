/*
 * Supplies the fonts, badges, icons and text cuts that the painted parts of the shell have in
 * common. Badges come as a pair: the size function measures the text, the caller places a
 * rectangle of that size, and the paint function fills it. The badge painters save and restore the
 * painter, so callers keep their pen, brush and font. Icons pass through a cache that lives as
 * long as the program.
 */
#include "app/kabuk/kenar_cizim.h"

#include "app/core/renk_karisimi.h"
#include "app/core/tema.h"
#include "app/kit/svg_ikon.h"

#include <QCache>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace tarvix::kenar {

QFont yazi(const QFont &taban, qreal piksel, int kalinlik) {
    QFont f(taban);
    // Pixel sizes are whole, so 9.28 becomes 9 and 12.5 becomes 13. The floor of 1 is there
    // because Qt rejects a pixel size of zero or less.
    f.setPixelSize(std::max(1, qRound(piksel)));
    f.setWeight(QFont::Weight(kalinlik));
    return f;
}

QFont yazi(qreal piksel, int kalinlik) {
    return yazi(QFont(), piksel, kalinlik);
}

// Adds 6 pixels at each side and 2 above and below. rozetCiz starts from the painter's font, so
// taban should be of the same family or the text may not fit.
QSizeF rozetBoyutu(const QFont &taban, const QString &metin) {
    const QFontMetricsF olcu(yazi(taban, 9.28, 600));
    return {olcu.horizontalAdvance(metin) + 12, olcu.height() + 4};
}

void rozetCiz(QPainter &ressam, const QRectF &alan, const QString &metin, bool soluk) {
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing);
    QColor yaziRengi, zemin, kenar;
    if (soluk) {
        yaziRengi = QColor::fromRgba(kAcikGri);
        zemin = yaziRengi;
        zemin.setAlphaF(0.14f);
        kenar = yaziRengi;
        kenar.setAlphaF(0.28f);
    } else {
        yaziRengi = QColor::fromRgba(Tema::Palet::amber700);
        zemin = QColor::fromRgba(Tema::Palet::bal50);
        kenar = QColor::fromRgba(Tema::Palet::bal200);
    }
    const QRectF kutu = alan.adjusted(0.5, 0.5, -0.5, -0.5);
    ressam.setPen(QPen(kenar, 1));
    ressam.setBrush(zemin);
    // A radius of half the height turns the ends into half circles.
    ressam.drawRoundedRect(kutu, kutu.height() / 2, kutu.height() / 2);
    ressam.setFont(yazi(ressam.font(), 9.28, 600));
    ressam.setPen(yaziRengi);
    ressam.drawText(alan, Qt::AlignCenter, metin);
    ressam.restore();
}

void rozetNoktasiCiz(QPainter &ressam, const QRectF &alan, bool soluk) {
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(QColor::fromRgba(soluk ? kAcikGri : Tema::Palet::amber500));
    ressam.drawEllipse(alan);
    ressam.restore();
}

QSizeF sayiRozetiBoyutu(const QFont &taban, const QString &metin) {
    const QFontMetricsF olcu(yazi(taban, 10, 700));
    const qreal yukseklik = 16;
    // A digit 6 pixels wide still gets 16 and so a circle; a text of 20 gets 30.
    return {std::max(yukseklik, olcu.horizontalAdvance(metin) + 10), yukseklik};
}

void sayiRozetiCiz(QPainter &ressam, const QRectF &alan, const QString &metin) {
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(QColor::fromRgba(Tema::Palet::kirmizi500));
    ressam.drawRoundedRect(alan, alan.height() / 2, alan.height() / 2);
    ressam.setFont(yazi(ressam.font(), 10, 700));
    ressam.setPen(QColor(Tema::Palet::beyaz));
    ressam.drawText(alan, Qt::AlignCenter, metin);
    ressam.restore();
}

void svgCiz(QPainter &ressam, const QRectF &alan, const QString &svg, int boyut, const QColor &renk) {
    static QCache<QString, QImage> onbellek(256);
    const qreal oran = ressam.device() ? ressam.device()->devicePixelRatioF() : 1.0;
    // Everything that changes the pixels is in the key, the screen's pixel ratio too, so a window
    // moved to another screen gets a fresh image.
    const QString anahtar = QString::number(boyut) + u'|' + QString::number(renk.rgba(), 16) + u'|' +
                            QString::number(oran) + u'|' + svg;
    QImage *resim = onbellek.object(anahtar);
    if (!resim) {
        resim = new QImage(SvgIkon::ciz(svg, boyut, renk, oran));
        // The cache owns the image from here on and drops the least recently used one beyond 256.
        // A null image is stored as well, so markup that cannot be drawn is not tried again at
        // each paint.
        onbellek.insert(anahtar, resim);
    }
    QRectF hedef(0, 0, boyut, boyut);
    hedef.moveCenter(alan.center());
    if (!resim->isNull()) {
        ressam.drawImage(hedef, *resim);
        return;
    }
    // The fallback symbol: four small outlined squares, as SvgIkon shows it.
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(QPen(renk, std::max(1.0, boyut / 12.0)));
    ressam.setBrush(Qt::NoBrush);
    // For a size of 18 the squares are 6.48 wide and start at 1.8 and 9.72, so the last ends at
    // 16.2, leaving 1.8 on both sides. i % 2 picks the column and i / 2 the row.
    const qreal k = boyut * 0.36;
    const qreal a = boyut * 0.1;
    for (int i = 0; i < 4; ++i)
        ressam.drawRoundedRect(
            QRectF(hedef.x() + a + (i % 2) * (k + a * 0.8), hedef.y() + a + (i / 2) * (k + a * 0.8), k, k),
            1.5, 1.5);
    ressam.restore();
}

QString sigdir(const QFont &f, const QString &metin, qreal genislik) {
    // A negative width, as when a badge leaves no room for the label, counts as zero.
    return QFontMetricsF(f).elidedText(metin, Qt::ElideRight, std::max<qreal>(0, genislik));
}

QColor karistir(const QColor &a, const QColor &b, qreal t) {
    return renkKarisimi(a, b, std::clamp<qreal>(t, 0, 1));
}

} // namespace tarvix::kenar
