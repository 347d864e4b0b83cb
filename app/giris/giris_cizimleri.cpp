/*
 * Paints the login screen's layers with QPainter: gradients for the ground and glows, box-blurred
 * masks for shadows, and tiled or stamped pictures for the grid and dust. Gradient painters work
 * out their geometry from the area or box they get and fill straight into the caller's painter.
 * Shadows, the dust dot and the grid cell are rendered into a QImage once, turned into a pixmap
 * and stored through girisResmiKoy, which records each key so that girisResimleriniBirak can take
 * them all out again. golgeResmi and IzgaraBoyayici::resimdenCiz stay on QImage and touch neither
 * the cache nor that list, which is what lets them run off the main thread.
 */
#include "app/giris/giris_cizimleri.h"

#include "app/core/tema.h"
#include "app/giris/giris_boyayicilari.h"
#include "app/giris/giris_renkleri.h"
#include "app/kit/dpx_yazi.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QRadialGradient>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tarvix {

namespace {

// The keys girisResmiKoy put into the cache since the last girisResimleriniBirak.
QStringList &koyulanResimler() {
    // A function-local static, built on first use. No lock guards it, so it must be used from the
    // main thread, as QPixmapCache itself must.
    static QStringList anahtarlar;
    return anahtarlar;
}

// Multiplies the colour's own alpha instead of replacing it: a colour already at 0.5 with opaklik
// 0.18 comes out at 0.09.
QColor opak(QRgb argb, double opaklik) {
    QColor c = QColor::fromRgba(argb);
    c.setAlphaF(float(c.alphaF() * opaklik));
    return c;
}

// Keeps red, green and blue and drops only the alpha, so a gradient ending here changes in opacity
// and not in hue.
QColor seffaf(const QColor &renk) {
    QColor c = renk;
    c.setAlpha(0);
    return c;
}

// Three box blurs of this width come close to a Gaussian of standard deviation sigma.
int kutuGenisligi(double sigma) {
    // The variance of three boxes of width w is 3(w² - 1) / 12, solved here for w. Sigma 4 gives
    // sqrt(65) = 8.06, so 8; sigma 0 gives 1, a box that changes nothing.
    return std::max(1, int(std::lround(std::sqrt(12.0 * sigma * sigma / 3.0 + 1.0))));
}

// One blur pass along the rows (yatay) or the columns, in place. Running sums make each pixel cost
// one subtraction whatever the radius. v must hold genislik × yukseklik values, row by row.
void kutuBulaniklastir(std::vector<float> &v, int genislik, int yukseklik, int yaricap, bool yatay) {
    const int n = yatay ? genislik : yukseklik;
    const int satirlar = yatay ? yukseklik : genislik;
    // The line is copied out first, so that results written back into v do not feed the pixels
    // still to come. onek[i] is the sum of the first i values, hence one entry more than the line
    // has.
    std::vector<float> satir(static_cast<size_t>(n)), onek(static_cast<size_t>(n) + 1);
    for (int s = 0; s < satirlar; ++s) {
        for (int i = 0; i < n; ++i)
            satir[size_t(i)] = v[size_t(yatay ? s * genislik + i : i * genislik + s)];
        onek[0] = 0;
        for (int i = 0; i < n; ++i)
            onek[size_t(i) + 1] = onek[size_t(i)] + satir[size_t(i)];
        const float bolen = float(2 * yaricap + 1);
        for (int i = 0; i < n; ++i) {
            const int a = std::max(0, i - yaricap), b = std::min(n, i + yaricap + 1);
            v[size_t(yatay ? s * genislik + i : i * genislik + s)] =
                (onek[size_t(b)] - onek[size_t(a)]) / bolen;
        }
    }
}

} // namespace

QFont girisYazisi(double piksel, int agirlik, double harfAraligi) {
    QFont yazi{QString::fromLatin1(Tema::yaziAilesi)};
    dpxBoyutAyarla(yazi, piksel);
    yazi.setWeight(QFont::Weight(agirlik));
    // Spacing is set only when asked for; otherwise the font keeps its default spacing.
    if (harfAraligi != 0)
        yazi.setLetterSpacing(QFont::AbsoluteSpacing, harfAraligi);
    return yazi;
}

// Draws a circular gradient of radius yx in a coordinate system squeezed vertically by yy / yx,
// which turns it into the ellipse. For 1000 × 500 with rx 0.6 and ry 0.5 the radii are 600 and
// 250.
void elipsGradyan(QPainter &p, const QSizeF &alan, const QColor &renk, double rx, double ry, double durak,
                  double cx, double cy, QPainter::CompositionMode karisim) {
    const double yx = rx * alan.width(), yy = ry * alan.height();
    // A zero radius would divide by zero in the scale below, so an empty area draws nothing.
    if (yx <= 0 || yy <= 0)
        return;
    p.save();
    // The lit square can reach past the area: centred at 850 with a lit radius of 330 it would run
    // to 1180 in an area 1000 wide. The clip must be set before the translation, while coordinates
    // still start at the area's corner.
    p.setClipRect(QRectF(QPointF(), alan), Qt::IntersectClip);
    p.setCompositionMode(karisim);
    p.translate(cx * alan.width(), cy * alan.height());
    p.scale(1, yy / yx);
    QRadialGradient g(QPointF(), yx);
    g.setColorAt(0, renk);
    g.setColorAt(std::clamp(durak, 0.0, 1.0), seffaf(renk));
    g.setColorAt(1, seffaf(renk));
    // Beyond the stop it is transparent: filling only the lit square gives the same picture.
    const double r = yx * std::clamp(durak, 0.0, 1.0);
    p.fillRect(QRectF(-r, -r, 2 * r, 2 * r), g);
    p.restore();
}

// Leaves the painter's state alone: the fill is cut by intersecting rectangles, so no clip or save
// is needed. In a 100 × 100 rectangle with the centre at (0.2, 0.2) the farthest corner is
// hypot(80, 80) = 113 away.
void daireGradyan(QPainter &p, const QRectF &d, const QColor &renk, double durak, double cx, double cy) {
    const QPointF merkez(d.left() + cx * d.width(), d.top() + cy * d.height());
    double yaricap = 0;
    for (const QPointF &kose : {d.topLeft(), d.topRight(), d.bottomLeft(), d.bottomRight()})
        yaricap = std::max(yaricap, std::hypot(kose.x() - merkez.x(), kose.y() - merkez.y()));
    if (yaricap <= 0)
        return;
    QRadialGradient g(merkez, yaricap);
    g.setColorAt(0, renk);
    g.setColorAt(std::clamp(durak, 0.0, 1.0), seffaf(renk));
    g.setColorAt(1, seffaf(renk));
    const double r = yaricap * std::clamp(durak, 0.0, 1.0);
    p.fillRect(QRectF(merkez.x() - r, merkez.y() - r, 2 * r, 2 * r).intersected(d), g);
}

void govdeZeminiCiz(QPainter &p, const QSizeF &alan) {
    // The gradient runs from corner to corner, darkening or lightening towards the middle stop;
    // this opaque layer has to come before the two glows, which blend over it.
    QLinearGradient zemin(QPointF(), QPointF(alan.width(), alan.height()));
    zemin.setColorAt(0, QColor(GirisRenk::sayfa));
    zemin.setColorAt(0.5, QColor(GirisRenk::derinLacivert));
    zemin.setColorAt(1, QColor(GirisRenk::sayfa));
    p.fillRect(QRectF(QPointF(), alan), zemin);
    elipsGradyan(p, alan, QColor::fromRgba(Tema::saydam(GirisRenk::derinLacivert, 0x99)), 0.6, 0.5, 0.55,
                 0.85, 0.7);
    elipsGradyan(p, alan, opak(GirisRenk::mavi, 0.35), 0.8, 0.6, 0.6, 0.1, 0.3);
}

void govdeParlamasiCiz(QPainter &p, const QSizeF &alan) {
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    // The angle is read as in a CSS linear-gradient: 0° points up and it grows clockwise. 115°
    // gives the direction (0.906, 0.423), to the right and a little down.
    const double aci = 115 * std::numbers::pi / 180;
    const QPointF yon(std::sin(aci), -std::cos(aci));
    // This length puts the top-left corner exactly on stop 0 and the bottom-right one on stop 1.
    // An area of 1000 × 500 gives 906 + 211 = 1117 or so.
    const double uzunluk = alan.width() * std::abs(std::sin(aci)) + alan.height() * std::abs(std::cos(aci));
    const QPointF merkez(alan.width() / 2, alan.height() / 2);
    QLinearGradient bant(merkez - yon * (uzunluk / 2), merkez + yon * (uzunluk / 2));
    const QColor beyaz = opak(Tema::Palet::beyaz, 0.04);
    bant.setColorAt(0, beyaz);
    bant.setColorAt(0.10, beyaz);
    bant.setColorAt(0.45, seffaf(beyaz));
    bant.setColorAt(1, seffaf(beyaz));
    p.fillRect(QRectF(QPointF(), alan), bant);
    p.restore();
    elipsGradyan(p, alan, opak(Tema::Palet::beyaz, 0.12), 0.35, 0.2, 0.7, 0.7, 0.18,
                 QPainter::CompositionMode_Screen);
    elipsGradyan(p, alan, opak(GirisRenk::cizgiMavi, 0.14), 0.24, 0.14, 0.75, 0.32, 0.78,
                 QPainter::CompositionMode_Screen);
}

double bulanikCekirdek(double yaricap) {
    // The outer 160 px of the radius are the fade, whatever the size: radius 200 gives 40 / 200 =
    // 0.2, and any radius up to 160 gives 0, leaving no solid core.
    return yaricap <= 0 ? 0 : std::clamp((yaricap - 160) / yaricap, 0.0, 1.0);
}

void bulanikDaireCiz(QPainter &p, const QRectF &kutu, const QColor &renk) {
    const double r = std::min(kutu.width(), kutu.height()) / 2;
    if (r <= 0)
        return;
    const double k = bulanikCekirdek(r);
    QRadialGradient g(kutu.center(), r);
    const QColor dolu = opak(renk.rgba(), 0.18);
    g.setColorAt(0, dolu);
    if (k > 0)
        g.setColorAt(k, dolu);
    // Halfway through the fade the opacity is 0.099, 55 % of the core's 0.18, a little above a
    // straight line. With a core of 0.2 this stop lies at 0.6.
    g.setColorAt((k + 1) / 2, opak(renk.rgba(), 0.099));
    g.setColorAt(1, seffaf(renk));
    p.fillRect(QRectF(kutu.center().x() - r, kutu.center().y() - r, 2 * r, 2 * r), g);
}

void yumusakKureCiz(QPainter &p, const QRectF &kutu, const QColor &renk, double boyut) {
    const double r = std::min(kutu.width(), kutu.height()) / 2;
    if (r <= 0)
        return;
    QRadialGradient g(kutu.center(), r);
    QColor orta = renk;
    orta.setAlphaF(renk.alphaF() * 0.45f);
    g.setColorAt(0, renk);
    // The middle stop follows the nominal size, not the box: boyut 200 in a box of radius 100 puts
    // it at 0.525, and a larger box for the same boyut moves it inwards. The clamp keeps the
    // position within what a gradient accepts.
    g.setColorAt(std::clamp(0.35 * boyut / r * 0.75, 0.0, 1.0), orta);
    g.setColorAt(1, seffaf(renk));
    p.fillRect(QRectF(kutu.center().x() - r, kutu.center().y() - r, 2 * r, 2 * r), g);
}

void parcaciklarCiz(QPainter &p, const QSizeF &alan, double kayma) {
    constexpr double kAralik = 62;
    constexpr double kYaricap = 1.2;
    // fmod keeps the sign of its first argument, so 62 is added and the remainder taken again to
    // land in 0..62: a kayma of -10 becomes 52. The lattice therefore starts at -29 or further
    // out, never inside the area.
    const double kalan = std::fmod(std::fmod(kayma, kAralik) + kAralik, kAralik);
    const double bas = -29 - kalan;
    // One dot rendered at the lattice's sub-pixel phase, then stamped at whole pixels: a few
    // hundred blits instead of as many anti-aliased ellipses.
    const double tamBas = std::floor(bas);
    // The spacing is a whole number, so all dots share this fraction and one picture serves them
    // all. It is rounded to eighths in the key, which bounds the number of pictures: a kayma of
    // 0.25 gives a start of -29.25, fraction 0.75 and step 6.
    const double kesir = bas - tamBas;
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const int kenar = 5;
    const QString anahtar = QStringLiteral("giris-toz-%1-%2").arg(int(std::lround(kesir * 8))).arg(dpr);
    QPixmap nokta;
    if (!QPixmapCache::find(anahtar, &nokta)) {
        QImage resim(QSize(kenar, kenar) * dpr, QImage::Format_ARGB32_Premultiplied);
        resim.setDevicePixelRatio(dpr);
        resim.fill(Qt::transparent);
        QPainter r(&resim);
        r.setRenderHint(QPainter::Antialiasing);
        r.setPen(Qt::NoPen);
        r.setBrush(opak(Tema::Palet::beyaz, 0.027));
        // The same rounding as in the key, so a cached dot matches its name. The centre lies
        // between 2 and 3, and with radius 1.2 the dot spans at most 0.8 to 4.2, inside the 5 px
        // picture.
        const double ofset = std::lround(kesir * 8) / 8.0;
        r.drawEllipse(QPointF(2 + ofset, 2 + ofset), kYaricap, kYaricap);
        r.end();
        nokta = QPixmap::fromImage(resim);
        girisResmiKoy(anahtar, nokta);
    }
    for (double y = bas; y < alan.height() + 60; y += kAralik)
        for (double x = bas; x < alan.width() + 60; x += kAralik)
            p.drawPixmap(QPointF(std::floor(x) - 2, std::floor(y) - 2), nokta);
}

void tikCiz(QPainter &p, const QRectF &kare, double ilerleme) {
    if (ilerleme <= 0)
        return;
    // The points below are given on a 24-unit square and scaled to the real one.
    const double olcek = kare.width() / 24;
    const QPointF a = kare.topLeft() + QPointF(5, 12.6) * olcek;
    const QPointF b = kare.topLeft() + QPointF(9.6, 17.2) * olcek;
    const QPointF c = kare.topLeft() + QPointF(19, 8) * olcek;
    const double l1 = std::hypot(b.x() - a.x(), b.y() - a.y());
    const double l2 = std::hypot(c.x() - b.x(), c.y() - b.y());
    // Progress is measured along both strokes together, so the pen moves evenly. In 24-unit terms
    // they are 6.5 and 13.2 long: at 0.5 the target is 9.8, the first stroke is complete and a
    // quarter of the second is drawn.
    const double hedef = std::min(ilerleme, 1.0) * (l1 + l2);
    QPainterPath yol(a);
    if (hedef <= l1) {
        yol.lineTo(a + (b - a) * (hedef / l1));
    } else {
        yol.lineTo(b);
        yol.lineTo(b + (c - b) * ((hedef - l1) / l2));
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(GirisRenk::acikMavi), 2.8 * olcek, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(yol);
    p.restore();
}

namespace {

// Turns a CSS-like blur radius into a standard deviation; 24 gives 14.36. Zero or less means a
// sharp edge.
double golgeSigmasi(double bulanik) {
    return bulanik > 0 ? bulanik * 0.57735 + 0.5 : 0;
}

} // namespace

void girisResmiKoy(const QString &anahtar, const QPixmap &resim) {
    // A key is recorded only if the cache took the picture, and only once, since a picture the
    // cache has evicted is drawn and put in again under the same key.
    if (QPixmapCache::insert(anahtar, resim) && !koyulanResimler().contains(anahtar))
        koyulanResimler().append(anahtar);
}

void girisResimleriniBirak() {
    for (const QString &anahtar : std::as_const(koyulanResimler()))
        QPixmapCache::remove(anahtar);
    koyulanResimler().clear();
}

// Three standard deviations, rounded up, in logical pixels: a blur of 24 needs 44. golgeResmi and
// golgeCiz must both use this value, or the picture would be placed off its shape.
double golgePayi(double bulanik) {
    return std::ceil(3 * golgeSigmasi(bulanik));
}

// Draws the shape as an opaque mask, blurs only its alpha, then tints the result with renk. sekil,
// yaricap and pay are logical pixels; the mask and the blur work in device pixels.
QImage golgeResmi(const QSizeF &sekil, double yaricap, const QColor &renk, double bulanik, double yayilma,
                  qreal dpr) {
    const double sigma = golgeSigmasi(bulanik);
    const double pay = golgePayi(bulanik);
    const QSize boyut = (sekil + QSizeF(2 * pay, 2 * pay)).toSize() * dpr;
    QImage maske(boyut, QImage::Format_ARGB32_Premultiplied);
    maske.fill(Qt::transparent);
    {
        // The inner block ends the painter before the mask's pixels are read.
        QPainter m(&maske);
        m.setRenderHint(QPainter::Antialiasing);
        m.scale(dpr, dpr);
        m.setPen(Qt::NoPen);
        m.setBrush(QColor(Tema::Palet::siyah));
        // The corners grow with the spread; a negative spread larger than the radius gives square
        // corners.
        const double r = std::max(0.0, yaricap + yayilma);
        m.drawRoundedRect(QRectF(pay, pay, sekil.width(), sekil.height()), r, r);
    }
    const int w = maske.width(), h = maske.height();
    std::vector<float> alfa(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const QRgb *satir = reinterpret_cast<const QRgb *>(maske.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alfa[size_t(y) * size_t(w) + size_t(x)] = float(qAlpha(satir[x]));
    }
    if (sigma > 0) {
        // Sigma is scaled to device pixels, and the halved width gives a box of 2r + 1. A blur of
        // 24 at ratio 1 has width 29 and radius 14, so three rounds spread 42 px, within the
        // margin of 44.
        const int kutuYaricapi = kutuGenisligi(sigma * dpr) / 2;
        for (int tur = 0; tur < 3; ++tur) {
            kutuBulaniklastir(alfa, w, h, kutuYaricapi, true);
            kutuBulaniklastir(alfa, w, h, kutuYaricapi, false);
        }
    }
    QImage sonuc(w, h, QImage::Format_ARGB32_Premultiplied);
    const QRgb on = renk.rgba();
    for (int y = 0; y < h; ++y) {
        QRgb *satir = reinterpret_cast<QRgb *>(sonuc.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // The mask's alpha is scaled by the colour's own and rounded: 127.5 under a colour of
            // alpha 51 gives 26. The pixel is then premultiplied, as the image format requires.
            const int a =
                std::clamp(int(alfa[size_t(y) * size_t(w) + size_t(x)] * qAlpha(on) / 255.0f + 0.5f), 0, 255);
            satir[x] = qPremultiply(qRgba(qRed(on), qGreen(on), qBlue(on), a));
        }
    }
    // Set last, because the loops above count device pixels; from here on the picture reports its
    // size in logical ones.
    sonuc.setDevicePixelRatio(dpr);
    return sonuc;
}

void golgeCiz(QPainter &p, const QRectF &kutu, double yaricap, const QColor &renk, double dx, double dy,
              double bulanik, double yayilma) {
    const double pay = golgePayi(bulanik);
    const QRectF sekil = kutu.adjusted(-yayilma, -yayilma, yayilma, yayilma);
    // A negative spread can shrink the box to nothing, which leaves no shadow to draw.
    if (sekil.width() <= 0 || sekil.height() <= 0)
        return;
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    // dx and dy are not part of the key: they only move the finished picture, so shadows differing
    // in offset alone share one.
    const QString anahtar = QStringLiteral("giris-golge-%1x%2-%3-%4-%5-%6")
                                .arg(sekil.width())
                                .arg(sekil.height())
                                .arg(yaricap)
                                .arg(renk.rgba())
                                .arg(bulanik)
                                .arg(dpr);
    QPixmap golge;
    if (!QPixmapCache::find(anahtar, &golge)) {
        golge = QPixmap::fromImage(golgeResmi(sekil.size(), yaricap, renk, bulanik, yayilma, dpr));
        girisResmiKoy(anahtar, golge);
    }
    // The picture's corner lies pay pixels outside the shape's, so the margin is taken off to
    // bring the shape back to its place.
    p.drawPixmap(QPointF(sekil.left() + dx - pay, sekil.top() + dy - pay), golge);
}

// One 40 px cell, kenar device pixels wide: its left and top lines, the corner where they cross
// blended twice, as two crossing lines are. Tiled, it draws the whole grid as one fill: each
// line drawn on its own was a tall one-pixel blend of its own.
static QImage izgaraKaresiResmi(int kenar, qreal dpr) {
    QImage kare(kenar, kenar, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so the lines below are in logical pixels: at ratio 2 each is
    // two device pixels thick in a cell of 80.
    kare.setDevicePixelRatio(dpr);
    kare.fill(Qt::transparent);
    QPainter p(&kare);
    const QColor cizgi = opak(Tema::Palet::beyaz, 0.03);
    p.fillRect(QRectF(0, 0, 1, IzgaraBoyayici::kAralik), cizgi);
    p.fillRect(QRectF(0, 0, IzgaraBoyayici::kAralik, 1), cizgi);
    return kare;
}

static int izgaraKenari(qreal dpr) {
    // A tile needs a whole number of device pixels: ratio 1.25 gives exactly 50, ratio 1.33 gives
    // 53.2 and is rounded to 53.
    return qMax(1, qRound(IzgaraBoyayici::kAralik * dpr));
}

static QPixmap izgaraKaresi(qreal dpr) {
    const QString anahtar = QStringLiteral("giris-izgara-%1").arg(dpr);
    QPixmap kare;
    if (QPixmapCache::find(anahtar, &kare))
        return kare;
    kare = QPixmap::fromImage(izgaraKaresiResmi(izgaraKenari(dpr), dpr));
    girisResmiKoy(anahtar, kare);
    return kare;
}

void IzgaraBoyayici::resimdenCiz(QPainter &p, const QSizeF &alan, qreal dpr) {
    // A texture brush tiles from the origin, as the pixmap tiles from the area's corner; its
    // transform lays one tile pixel on one device pixel.
    QImage kare = izgaraKaresiResmi(izgaraKenari(dpr), dpr);
    // Back to ratio 1, so that the brush sees plain pixels and only the transform scales them: at
    // 1.25 the 50 px tile covers 40 logical pixels.
    kare.setDevicePixelRatio(1);
    QBrush doku(kare);
    doku.setTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    p.fillRect(QRectF(QPointF(), alan), doku);
}

void IzgaraBoyayici::ciz(QPainter &p, const QSizeF &alan, const QRectF &sinir) {
    // Only the part being painted: a small repaint draws a few pixels. The tiles stay anchored at
    // the area's corner, so parts painted apart meet without a seam.
    const QRectF bolge = sinir.isValid() ? sinir & QRectF(QPointF(), alan) : QRectF(QPointF(), alan);
    if (bolge.isEmpty())
        return;
    const QPixmap kare = izgaraKaresi(p.device() ? p.device()->devicePixelRatioF() : 1.0);
    // The offset tells where in a cell the part begins: a part starting at x = 95 begins 15 px
    // into its cell, so its next line falls at 120.
    p.drawTiledPixmap(bolge, kare,
                      QPointF(std::fmod(bolge.left(), kAralik), std::fmod(bolge.top(), kAralik)));
}

void panelIsiklariCiz(QPainter &p, const QSizeF &alan) {
    // The glows are placed in a rectangle wider than the area, from -0.1 to 1.2 of its width and
    // -0.1 to 1.15 of its height. A centre of (0.18, 0.2) there is about (0.13, 0.15) of the area
    // itself.
    const QRectF genis(-0.1 * alan.width(), -0.1 * alan.height(), 1.3 * alan.width(), 1.25 * alan.height());
    daireGradyan(p, genis, QColor::fromRgba(Tema::saydam(GirisRenk::vurgu, 0x33)), 0.45, 0.18, 0.2);
    daireGradyan(p, genis, opak(GirisRenk::mavi, 0.22), 0.42, 0.74, 0.42);
    daireGradyan(p, genis, opak(GirisRenk::cizgiMavi, 0.18), 0.38, 0.3, 0.84);
}

// The same squeezed circle as in elipsGradyan, built here because this halo passes through a
// middle colour at 0.38 on its way out.
void perdeHalesiCiz(QPainter &p, const QSizeF &alan) {
    const double yx = 0.62 * alan.width(), yy = 0.52 * alan.height();
    if (yx <= 0 || yy <= 0)
        return;
    p.save();
    p.setClipRect(QRectF(QPointF(), alan), Qt::IntersectClip);
    p.translate(alan.width() / 2, alan.height() / 2);
    p.scale(1, yy / yx);
    QRadialGradient g(QPointF(), yx);
    g.setColorAt(0, QColor::fromRgba(Tema::saydam(GirisRenk::odakMavi, 0x33)));
    g.setColorAt(0.38, opak(GirisRenk::mavi, 0.13));
    g.setColorAt(0.76, QColor::fromRgba(Tema::saydam(GirisRenk::kiyi, 0x00)));
    g.setColorAt(1, QColor::fromRgba(Tema::saydam(GirisRenk::kiyi, 0x00)));
    // The fade ends at stop 0.76, so the square stops there too; the two values must change
    // together.
    const double r = yx * 0.76;
    p.fillRect(QRectF(-r, -r, 2 * r, 2 * r), g);
    p.restore();
}

} // namespace tarvix
