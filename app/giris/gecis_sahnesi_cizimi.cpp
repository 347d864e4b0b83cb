/*
 * Draws the transition's content as one centred column: icon tile, word mark, loading track, and
 * two lines of text. sahneBoyutu adds up the same heights and gaps that sahneCiz steps through, so
 * a change to one must be made in the other, or the column sits off centre and its blurred image
 * gets the wrong size. The icon comes from an embedded PNG, scaled to the screen's pixel ratio and
 * cached.
 */
#include "app/giris/giris_boyayicilari.h"

#include "app/core/gomulu_png.h"
#include "app/core/tema.h"
#include "app/giris/giris_cizimleri.h"
#include "app/giris/giris_renkleri.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPixmapCache>

#include <algorithm>

namespace tarvix {

namespace {

constexpr double kKutu = 74;
constexpr double kIz = 176;
// The streak's width, 73.92 px of the 176 px track.
constexpr double kSerit = kIz * 0.42;
constexpr double kTik = 13;

QFont isaretYazisi() {
    return girisYazisi(15, QFont::Bold, 0.3);
}
QFont ilkSatirYazisi() {
    return girisYazisi(12, QFont::Normal, 0.3);
}
QFont ikinciSatirYazisi() {
    return girisYazisi(12.5, QFont::Normal, 0.3);
}

double yukseklik(const QFont &yazi) {
    const QFontMetricsF o(yazi);
    return o.ascent() + o.descent();
}

// Ascent and descent only: a line box without extra leading.
void satirCiz(QPainter &p, const QFont &yazi, const QColor &renk, double x, double ust,
              const QString &metin) {
    p.setFont(yazi);
    p.setPen(renk);
    // drawText takes the baseline, so the ascent is added to get there from the line's top edge.
    p.drawText(QPointF(x, ust + QFontMetricsF(yazi).ascent()), metin);
}

} // namespace

// In two parts because sahneCiz paints each in its own colour.
KelimeIsareti kelimeIsareti() {
    return {QStringLiteral("Tar"), QStringLiteral("vix")};
}

QImage uygulamaIkonuResmi(int kenar, qreal dpr) {
    // The smallest drawing of the icon that is at least this big: the 256 px one takes a few
    // milliseconds of the first frame to read and shrink, the 64 px one a tenth of that.
    const int piksel = qMax(1, qRound(kenar * dpr));
    const QString dosya = piksel <= 64    ? QStringLiteral(":/assets/images/tarvix-icon-64.png")
                          : piksel <= 128 ? QStringLiteral(":/assets/images/tarvix-icon-128.png")
                                          : QStringLiteral(":/assets/images/tarvix-icon.png");
    const QImage kaynak = gomuluPng(dosya);
    if (kaynak.isNull())
        return {};
    QImage olcekli = kaynak.scaled(piksel, piksel, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // With the ratio set, the picture counts as kenar units wide: 50 at a ratio of 2 is scaled to
    // 100 pixels from the 128 px file and still measures 50.
    olcekli.setDevicePixelRatio(dpr);
    return olcekli;
}

QPixmap uygulamaIkonu(int kenar, qreal dpr) {
    // The ratio is part of the key, so screens with different ratios don't share a picture.
    const QString anahtar = QStringLiteral("giris-ikon-%1-%2").arg(kenar).arg(dpr);
    QPixmap ikon;
    if (QPixmapCache::find(anahtar, &ikon))
        return ikon;
    const QImage resim = uygulamaIkonuResmi(kenar, dpr);
    // A failed read is not cached; the next call tries again.
    if (resim.isNull())
        return {};
    ikon = QPixmap::fromImage(resim);
    girisResmiKoy(anahtar, ikon);
    return ikon;
}

// The width is that of the widest of the five blocks; the height runs from the tile's top to the
// second line's descent. Both are rounded up so that an image of this size cuts nothing off.
QSizeF sahneBoyutu(const QString &ilkSatir, const QString &ikinciSatir) {
    const KelimeIsareti isaret = kelimeIsareti();
    const QFont iy = isaretYazisi(), y1 = ilkSatirYazisi(), y2 = ikinciSatirYazisi();
    const double isaretGenisligi = QFontMetricsF(iy).horizontalAdvance(isaret.ilk + isaret.son);
    const double satirGenisligi = kTik + 6 + QFontMetricsF(y1).horizontalAdvance(ilkSatir);
    const double genislik = std::max(
        {kKutu, isaretGenisligi, kIz, satirGenisligi, QFontMetricsF(y2).horizontalAdvance(ikinciSatir)});
    const double boy =
        kKutu + 13 + yukseklik(iy) + 16 + 2 + 16 + std::max(kTik, yukseklik(y1)) + 7 + yukseklik(y2);
    return {std::ceil(genislik), std::ceil(boy)};
}

void sahneCiz(QPainter &p, const QPointF &merkez, std::optional<double> dongu, double tik,
              const QString &ilkSatir, const QString &ikinciSatir) {
    const QSizeF boyut = sahneBoyutu(ilkSatir, ikinciSatir);
    const double orta = merkez.x();
    // y is the top edge of the next block; each block adds its own height and the gap after it.
    double y = merkez.y() - boyut.height() / 2;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // The icon tile with its shadow and sky-blue glow.
    const QRectF kutu(orta - kKutu / 2, y, kKutu, kKutu);
    // Painted before the tile, so that the tile lies on top of both.
    golgeCiz(p, kutu, 20, QColor(Tema::saydam(GirisRenk::gece, 0x8C)), 0, 18, 42, -14);
    golgeCiz(p, kutu, 20, QColor::fromRgba(Tema::saydam(GirisRenk::odakMavi, 0x66)), 0, 0, 56, -6);
    p.setPen(QPen(QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, 41)), 1));
    p.setBrush(QColor(Tema::Palet::beyaz));
    // The half pixel inset keeps the 1 px outline within the tile's edge.
    p.drawRoundedRect(kutu.adjusted(0.5, 0.5, -0.5, -0.5), 20, 20);
    const QRectF ikonAlani = kutu.adjusted(12, 12, -12, -12);
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    // The empty source rectangle means the whole picture. It fills the 74 - 2 * 12 = 50 units
    // inside the tile, whatever its pixel count.
    p.drawPixmap(ikonAlani, uygulamaIkonu(int(ikonAlani.width()), dpr), QRectF());
    y += kKutu + 13;

    // The word mark.
    const KelimeIsareti isaret = kelimeIsareti();
    const QFont iy = isaretYazisi();
    const QFontMetricsF io(iy);
    const double ilkGenislik = io.horizontalAdvance(isaret.ilk);
    // The two parts are centred as one word, and the second starts where the first one's advance
    // ends.
    const double x0 = orta - io.horizontalAdvance(isaret.ilk + isaret.son) / 2;
    satirCiz(p, iy, QColor(GirisRenk::parlakYazi), x0, y, isaret.ilk);
    satirCiz(p, iy, QColor(GirisRenk::acikMavi), x0 + ilkGenislik, y, isaret.son);
    y += yukseklik(iy) + 16;

    // The loading track and its streak.
    const QRectF iz(orta - kIz / 2, y, kIz, 2);
    QPainterPath izYolu;
    izYolu.addRoundedRect(iz, 2, 2);
    p.fillPath(izYolu, QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, 26)));
    if (dongu) {
        // Phase 0 puts the streak's left edge at -1.1 widths, about 81 px before the track, and
        // phase 1 at 3.4 widths, about 251 px along the 176 px track. It is out of sight at both
        // ends, so the jump back to 0 doesn't show.
        const double sol = iz.left() + (4.5 * *dongu - 1.1) * kSerit;
        QLinearGradient serit(sol, 0, sol + kSerit, 0);
        serit.setColorAt(0, QColor::fromRgba(Tema::saydam(GirisRenk::odakMavi, 0x00)));
        serit.setColorAt(0.45, QColor(GirisRenk::odakMavi));
        serit.setColorAt(0.62, QColor(GirisRenk::acikMavi));
        serit.setColorAt(1, QColor::fromRgba(Tema::saydam(GirisRenk::acikMavi, 0x00)));
        p.save();
        // Intersecting keeps a clip the caller may have set; the restore below lifts the track's
        // clip again before the text is drawn.
        p.setClipPath(izYolu, Qt::IntersectClip);
        p.fillRect(QRectF(sol, iz.top(), kSerit, iz.height()), serit);
        p.restore();
    }
    y += 2 + 16;

    // The check mark and the first line.
    const QFont y1 = ilkSatirYazisi();
    // The row is as high as the taller of check mark and text, and each is centred in it.
    const double satirBoyu = std::max(kTik, yukseklik(y1));
    const double satirGenisligi = kTik + 6 + QFontMetricsF(y1).horizontalAdvance(ilkSatir);
    const double sx = orta - satirGenisligi / 2;
    tikCiz(p, QRectF(sx, y + (satirBoyu - kTik) / 2, kTik, kTik), tik);
    QColor gok(GirisRenk::acikMavi);
    gok.setAlphaF(0.88f);
    satirCiz(p, y1, gok, sx + kTik + 6, y + (satirBoyu - yukseklik(y1)) / 2, ilkSatir);
    y += satirBoyu + 7;

    const QFont y2 = ikinciSatirYazisi();
    QColor soluk(GirisRenk::parlakYazi);
    soluk.setAlphaF(0.55f);
    satirCiz(p, y2, soluk, orta - QFontMetricsF(y2).horizontalAdvance(ikinciSatir) / 2, y, ikinciSatir);
    p.restore();
}

} // namespace tarvix
