/*
 * Paints the login card's small drawings with QPainter and breaks text into a limited number of
 * lines. The drawing functions work in fixed design units or steps, and each saves the painter on
 * entry and restores it on exit, so the caller's transform, pen and brush survive. Nothing is kept
 * between calls.
 */
#include "app/giris/giris_boyayicilar.h"

#include "app/core/tema.h"
#include "app/giris/giris_renkleri.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <cmath>

namespace tarvix {

void onayIsaretiCiz(QPainter &p, const QRectF &kare, qreal ilerleme) {
    if (ilerleme <= 0)
        return;
    const qreal olcek = kare.width() / 24.0;
    const QPointF a(4.6, 12.7), b(9.7, 17.8), c(19.4, 8.0);
    const qreal ilk = std::hypot(b.x() - a.x(), b.y() - a.y());
    const qreal ikinci = std::hypot(c.x() - b.x(), c.y() - b.y());
    // The stroke length still to draw, shared out arm by arm. The arms measure about 7.2 and 13.8
    // units, so at 0.5 there are 10.5 to spend: the short arm is drawn whole and the long one gets
    // the remaining 3.3, about 24% of it.
    qreal kalan = std::min<qreal>(ilerleme, 1) * (ilk + ikinci);

    QPainterPath yol(a);
    const qreal birinciPay = std::min(kalan, ilk);
    yol.lineTo(a + (b - a) * (birinciPay / ilk));
    kalan -= birinciPay;
    if (kalan > 0)
        yol.lineTo(b + (c - b) * (kalan / ikinci));

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(kare.topLeft());
    p.scale(olcek, olcek);
    p.setPen(QPen(QColor(Tema::Palet::beyaz), 2.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(yol);
    p.restore();
}

void playLogosuCiz(QPainter &p, const QRectF &kare) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(kare.topLeft());
    const qreal olcek = kare.width() / 48.0;
    p.scale(olcek, olcek);
    p.setPen(Qt::NoPen);

    auto ucgen = [&p](QRgb renk, QPointF a, QPointF b, QPointF c) {
        QPainterPath yol(a);
        yol.lineTo(b);
        yol.lineTo(c);
        yol.closeSubpath();
        p.fillPath(yol, QColor::fromRgba(renk));
    };
    ucgen(GirisRenk::magazaTurkuaz, {7, 5.2}, {7, 42.8}, {28.5, 24});
    QPainterPath sari(QPointF(28.5, 24));
    sari.lineTo(35.3, 18.1);
    sari.lineTo(42.9, 22.4);
    // The curve rounds the right-hand tip, which two straight edges would leave sharp.
    sari.quadTo(QPointF(45.15, 24), QPointF(42.9, 25.6));
    sari.lineTo(35.3, 29.9);
    sari.closeSubpath();
    p.fillPath(sari, QColor::fromRgba(GirisRenk::magazaSari));
    ucgen(GirisRenk::magazaKirmizi, {7, 42.8}, {35.3, 30}, {28.5, 24});
    ucgen(GirisRenk::magazaMavi, {7, 5.2}, {35.3, 18}, {28.5, 24});
    p.restore();
}

void zerreciklerCiz(QPainter &p, const QSizeF &alan) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    auto kafes = [&](QColor renk, qreal dx, qreal dy, qreal x0, qreal y0) {
        p.setBrush(renk);
        // The index range reaches one step past each edge, so dots cut by the border are drawn
        // too. For a width of 300 with dx 96 and x0 -22, i runs from -1 to 5, with centres from
        // -118 to 458.
        const int iBas = int(std::floor((-dx - x0) / dx));
        const int iSon = int(std::ceil((alan.width() + dx - x0) / dx));
        const int jBas = int(std::floor((-dy - y0) / dy));
        const int jSon = int(std::ceil((alan.height() + dy - y0) / dy));
        for (int i = iBas; i <= iSon; ++i)
            for (int j = jBas; j <= jSon; ++j)
                p.drawEllipse(QPointF(dx * i + x0, dy * j + y0), 1.1, 1.1);
    };
    kafes(QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, 140)), 96, 62, -22, -11);
    kafes(QColor::fromRgba(Tema::saydam(GirisRenk::cizgiMavi, 160)), 138, 84, 5, 4);
    p.restore();
}

QStringList satirlaraSigdir(const QString &metin, const QFont &yazi, qreal genislik, int enCok) {
    QStringList satirlar;
    if (metin.isEmpty() || enCok <= 0)
        return satirlar;
    QTextLayout duzen(metin, yazi);
    duzen.beginLayout();
    int sonBaslangic = 0;
    for (;;) {
        QTextLine satir = duzen.createLine();
        if (!satir.isValid())
            break;
        satir.setLineWidth(genislik);
        // The last permitted line is not taken as broken here; only its start is noted, so that
        // all the remaining text can be elided as one piece. With enCok 1 that start is 0.
        if (satirlar.size() == enCok - 1) {
            sonBaslangic = satir.textStart();
            break;
        }
        satirlar.append(metin.mid(satir.textStart(), satir.textLength()).trimmed());
        sonBaslangic = satir.textStart() + satir.textLength();
    }
    duzen.endLayout();
    // Text that ended exactly on the line before leaves sonBaslangic at its full length, so no
    // empty line is added. A remainder that fits the width comes back from elidedText without an
    // ellipsis.
    if (satirlar.size() == enCok - 1 && sonBaslangic < metin.size()) {
        const QString kalan = metin.mid(sonBaslangic).trimmed();
        satirlar.append(QFontMetricsF(yazi).elidedText(kalan, Qt::ElideRight, genislik));
    }
    return satirlar;
}

} // namespace tarvix
