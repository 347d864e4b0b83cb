/*
 * Paints the calendar's event chips and holiday badges straight into a caller's painter and builds
 * the texts that go with them. The painting functions take their colours from the palette
 * functions of tk_dagitim.h, fill a rounded shape, then fit the text into what width is left. They
 * save the painter first and restore it at the end, so clip, pen and font don't leak into the
 * caller's next piece. Tooltip texts are plain, with line breaks, and tkDuzIpucuGoster turns such
 * a text into markup at the last step.
 */
#include "app/ekranlar/takvim/ortak/tk_cizim.h"

#include "app/core/tema.h"
#include "app/kit/dpx_yazi.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QToolTip>

namespace tarvix {

namespace {

// fromRgba keeps the alpha byte; QColor's own QRgb constructor would ignore it and give an opaque
// colour.
QColor renk(QRgb r) {
    return QColor::fromRgba(r);
}

QFont saatYazisi() {
    return dpxYazi(10 * 4.0 / 3.0, QFont::Bold);
}

QFont cipYazisi() {
    return dpxYazi(12, QFont::Medium);
}

QFont rozetYazisi() {
    return dpxYazi(11, QFont::Bold);
}

} // namespace

void tkCipYazilariniYukle() {
    // Building a QFont loads nothing; asking its metrics for a height makes Qt find the face. The
    // list holds the same three functions the painting uses, so a font added there belongs here
    // too.
    for (const QFont &yazi : {saatYazisi(), cipYazisi(), rozetYazisi()})
        (void)QFontMetricsF(yazi).height();
}

// Moves each channel from a towards b by the given share: 200 towards 100 at 0.12 gives 188. The
// alpha of b plays no part.
QColor tkKaristir(QRgb a, QRgb b, qreal opaklik) {
    const QColor x = renk(a), y = renk(b);
    return QColor::fromRgbF(x.redF() + (y.redF() - x.redF()) * opaklik,
                            x.greenF() + (y.greenF() - x.greenF()) * opaklik,
                            x.blueF() + (y.blueF() - x.blueF()) * opaklik, x.alphaF());
}

QString tkBaslikMetni(const TkEtkinlik &e) {
    const QString b = e.baslik();
    return b.isEmpty() ? QStringLiteral("(Başlıksız)") : b;
}

QString tkEtkinlikIpucu(const TkEtkinlik &e) {
    QString metin = tkBaslikMetni(e) + QLatin1Char('\n') + tkEtkinlikTarihMetni(e) + QStringLiteral(" · ") +
                    tkEtkinlikSaatMetni(e);
    const QString konum = e.konum().trimmed();
    if (!konum.isEmpty())
        metin += QLatin1Char('\n') + konum;
    return metin;
}

void tkCipCiz(QPainter &p, const QRectF &alan, const TkEtkinlik &e, const TkOzelRenkler &ozel,
              bool saatGoster, bool uzerinde) {
    const TkEtkinlikPaleti palet = takvimEtkinlikPaleti(e, ozel);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath yol;
    yol.addRoundedRect(alan, 5, 5);
    p.fillPath(yol, uzerinde ? tkKaristir(palet.zemin, palet.vurgu, 0.12) : renk(palet.zemin));
    // The clip must come before the accent bar, whose square corners would otherwise stick out of
    // the rounded chip.
    p.setClipPath(yol);
    p.fillRect(QRectF(alan.left(), alan.top(), 3, alan.height()), renk(palet.vurgu));
    // The 3 pixel bar and a gap of 4. For a chip from 0 to 100 the title gets 89 pixels; after a
    // start time 30 wide, x is 41 and 55 remain.
    qreal x = alan.left() + 7;
    p.setPen(renk(palet.yazi));
    if (saatGoster && !takvimTumGunMu(e)) {
        const QString saat = e.baslangicSaati();
        if (!saat.isEmpty()) {
            const QFont kalin = saatYazisi();
            p.setFont(kalin);
            const QRectF r(x, alan.top(), alan.right() - x - 4, alan.height());
            p.drawText(r, Qt::AlignVCenter | Qt::AlignLeft, saat);
            x += QFontMetricsF(kalin).horizontalAdvance(saat) + 4;
        }
    }
    QFont yazi = cipYazisi();
    // Set on the title's font alone, after the time is drawn, so a cancelled event's time stays
    // unstruck.
    yazi.setStrikeOut(e.iptal());
    p.setFont(yazi);
    const QRectF r(x, alan.top(), std::max<qreal>(0, alan.right() - x - 4), alan.height());
    p.drawText(r, Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetricsF(yazi).elidedText(tkBaslikMetni(e), Qt::ElideRight, r.width()));
    p.restore();
}

QString tkTatilRozetiMetni(const QList<TkTatil> &tatiller) {
    if (tatiller.isEmpty())
        return {};
    QString metin = tatiller.first().baslik();
    // The count leaves out the holiday already named: three holidays end in "+2".
    if (tatiller.size() > 1)
        metin += QStringLiteral(" +") + QString::number(tatiller.size() - 1);
    return metin;
}

QString tkTatilRozetiIpucu(const QList<TkTatil> &tatiller) {
    QStringList satirlar;
    for (const TkTatil &t : tatiller)
        satirlar << t.baslik() + QStringLiteral(" (") + t.turAdi() + QLatin1Char(')');
    return satirlar.join(QLatin1Char('\n'));
}

void tkTatilRozetiCiz(QPainter &p, const QRectF &alan, const QList<TkTatil> &tatiller,
                      const TkOzelRenkler &ozel) {
    if (tatiller.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath yol;
    yol.addRoundedRect(alan, 4, 4);
    p.fillPath(yol, renk(takvimTatilRengi(tatiller.first(), ozel)));
    const QFont yazi = rozetYazisi();
    p.setFont(yazi);
    p.setPen(renk(Tema::Palet::beyaz));
    const QRectF r = alan.adjusted(6, 0, -6, 0);
    p.drawText(r, Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetricsF(yazi).elidedText(tkTatilRozetiMetni(tatiller), Qt::ElideRight, r.width()));
    p.restore();
}

void tkDuzIpucuGoster(const QPoint &genel, const QString &metin, QWidget *w) {
    // Checked before the wrapping, since an empty text inside the paragraph tags would no longer
    // be empty to QToolTip.
    if (metin.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    // Server texts are shown as they stand: escaped into a paragraph that keeps the line breaks.
    QToolTip::showText(
        genel, QStringLiteral("<p style='white-space:pre'>") + metin.toHtmlEscaped() + QStringLiteral("</p>"),
        w);
}

} // namespace tarvix
