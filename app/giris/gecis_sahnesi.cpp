/*
 * Computes and paints the login screen's closing transition from a single value t. degerAyarla
 * stores t and asks for a repaint, and paintEvent derives the whole picture from it, so the scene
 * keeps no clock and can be painted at any t in any order. The halves go down first, then the veil
 * with its halo, then the content. Content that is still out of focus takes a detour through a
 * blurred image.
 */
#include "app/giris/gecis_sahnesi.h"

#include "app/giris/giris_cizimleri.h"
#include "app/giris/giris_hareketi.h"
#include "app/giris/giris_stili.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <array>
#include <cmath>

namespace tarvix {

namespace {

constexpr qreal kSureMs = 1550;

// Three passes of a box blur, one of the cheapest good stand-ins for a Gaussian of that sigma.
void kutuBulaniklastir(QImage &resim, qreal sigma) {
    if (sigma <= 0)
        return;
    // Three boxes of width sqrt(12 * sigma² / 3 + 1) together have the variance sigma²; the radius
    // is half that width, rounded. Sigma 5.5 gives a width of 11.05, so a radius of 6 and a box of
    // 13 pixels.
    const int yaricap = std::max(1, int(std::round(std::sqrt(12 * sigma * sigma / 3 + 1) / 2)));
    const int w = resim.width(), h = resim.height();
    // A pass writes its results in place, so it reads from this copy of the line; one buffer, as
    // long as the longer side, serves rows and columns.
    std::vector<QRgb> tampon(std::max(w, h));
    auto gecis = [&](bool yatay) {
        const int uzunluk = yatay ? w : h;
        const int sayi = yatay ? h : w;
        for (int s = 0; s < sayi; ++s) {
            // The cast needs a 32-bit format. The averaging needs premultiplied colour, or fully
            // transparent pixels would tint the edges.
            auto piksel = [&](int i) -> QRgb & {
                return yatay ? reinterpret_cast<QRgb *>(resim.scanLine(s))[i]
                             : reinterpret_cast<QRgb *>(resim.scanLine(i))[s];
            };
            for (int i = 0; i < uzunluk; ++i)
                tampon[i] = piksel(i);
            int a = 0, r = 0, g = 0, b = 0;
            // Pixels beyond the ends add nothing while the divisor stays the full box width, so
            // they count as transparent and the borders fade out.
            auto ekle = [&](int i, int isaret) {
                if (i < 0 || i >= uzunluk)
                    return;
                const QRgb p = tampon[i];
                a += isaret * qAlpha(p);
                r += isaret * qRed(p);
                g += isaret * qGreen(p);
                b += isaret * qBlue(p);
            };
            for (int i = -yaricap; i <= yaricap; ++i)
                ekle(i, 1);
            const int bolen = 2 * yaricap + 1;
            // A running sum: after pixel i the box drops i - yaricap and takes in i + yaricap + 1,
            // so the cost per pixel doesn't grow with the radius.
            for (int i = 0; i < uzunluk; ++i) {
                piksel(i) = qRgba(r / bolen, g / bolen, b / bolen, a / bolen);
                ekle(i - yaricap, -1);
                ekle(i + yaricap + 1, 1);
            }
        }
    };
    for (int i = 0; i < 3; ++i) {
        gecis(true);
        gecis(false);
    }
}

} // namespace

SahneKaresi sahneKaresi(qreal t) {
    static const QEasingCurve perdeEgrisi = bezierEgrisi(0.4, 0.0, 0.5, 1.0);
    static const QEasingCurve girisEgrisi = bezierEgrisi(0.19, 0.82, 0.3, 1.0);
    static const QEasingCurve donguEgrisi = bezierEgrisi(0.55, 0.1, 0.35, 0.95);
    static constexpr std::array<QPointF, 3> derinlik{{{0.0, -560}, {0.3, -300}, {1.0, 0}}};
    static constexpr std::array<QPointF, 3> opaklik{{{0.0, 0}, {0.3, 1}, {1.0, 1}}};
    static constexpr std::array<QPointF, 3> bulaniklik{{{0.0, 11}, {0.3, 6}, {1.0, 0}}};

    const qreal ms = std::clamp<qreal>(t, 0, 1) * kSureMs;
    SahneKaresi kare;
    // Each part has its own time window: the veil 0 to 640 ms, the content 200 to 1100 ms, the
    // check mark 800 to 1220 ms. Outside its window a part hands egriDegeri a value outside 0..1,
    // such as -200 / 900 at the start.
    kare.perdeOpakligi = egriDegeri(perdeEgrisi, ms / 640);
    const qreal e = egriDegeri(girisEgrisi, (ms - 200) / 900);
    const qreal z = parcali(derinlik, e);
    // The same perspective as for the halves, but from behind the screen plane: z = -560 gives
    // 1400 / 1960, about 0.71, and the content grows to 1 as z reaches 0.
    kare.olcek = 1400 / (1400 - z);
    kare.opaklik = parcali(opaklik, e);
    kare.bulaniklik = parcali(bulaniklik, e);
    if (ms >= 500)
        kare.dongu = egriDegeri(donguEgrisi, std::fmod(ms - 500, 1250) / 1250);
    kare.tik = egriDegeri(yumusakEgri(), (ms - 800) / 420);
    return kare;
}

GecisSahnesi::GecisSahnesi(QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("gecisSahnesi"));
    setFocusPolicy(Qt::StrongFocus);
    hide();
}

// The rectangles are in this widget's coordinates. No repaint is requested here; the pictures show
// with the next one, such as degerAyarla causes.
void GecisSahnesi::yarilariAyarla(QPixmap marka, QRect markaYeri, QPixmap auth, QRect authYeri) {
    marka_ = std::move(marka);
    markaYeri_ = markaYeri;
    auth_ = std::move(auth);
    authYeri_ = authYeri;
}

void GecisSahnesi::metinleriAyarla(const QString &ilkSatir, const QString &ikinciSatir) {
    ilkSatir_ = ilkSatir;
    ikinciSatir_ = ikinciSatir;
    update();
}

void GecisSahnesi::degerAyarla(qreal t) {
    t_ = t;
    update();
}

// An ignored event would travel on to the parent widget; accepting it here, as in the handlers
// below, ends its way.
void GecisSahnesi::mousePressEvent(QMouseEvent *olay) {
    olay->accept();
}
void GecisSahnesi::mouseReleaseEvent(QMouseEvent *olay) {
    olay->accept();
}
void GecisSahnesi::mouseDoubleClickEvent(QMouseEvent *olay) {
    olay->accept();
}
void GecisSahnesi::wheelEvent(QWheelEvent *olay) {
    olay->accept();
}
void GecisSahnesi::keyPressEvent(QKeyEvent *olay) {
    olay->accept();
}

// Scales about the window's centre, not the picture's own, so both halves move as parts of one
// scene: at scale 1.22 a point 100 px left of the centre moves to 122 px.
void GecisSahnesi::yariCiz(QPainter &p, const QPixmap &resim, const QRect &yer, qreal olcek,
                           qreal opaklik) const {
    if (resim.isNull() || opaklik <= 0.001)
        return;
    const QPointF merkez(width() / 2.0, height() / 2.0);
    p.save();
    p.setOpacity(opaklik);
    p.translate(merkez);
    p.scale(olcek, olcek);
    p.translate(-merkez);
    p.drawPixmap(yer, resim);
    p.restore();
}

void GecisSahnesi::icerikCiz(QPainter &p, const SahneKaresi &kare) {
    if (kare.opaklik <= 0.001)
        return;
    const QSizeF boyut = sahneBoyutu(ilkSatir_, ikinciSatir_);
    const QPointF merkez(width() / 2.0, height() / 2.0);
    const qreal sigma = kare.bulaniklik / 2;
    // A blur this small is not visible, so the content is painted straight onto the widget without
    // the cost of an image.
    if (kare.bulaniklik <= 0.05) {
        p.save();
        p.setOpacity(kare.opaklik);
        p.translate(merkez);
        p.scale(kare.olcek, kare.olcek);
        p.translate(-merkez);
        sahneCiz(p, merkez, kare.dongu, kare.tik, ilkSatir_, ikinciSatir_);
        p.restore();
        return;
    }
    // Blurred: the content is drawn into a small picture of its own, blurred there and laid on.
    const int pay = int(std::ceil(3 * sigma)) + 2;
    const qreal oran = devicePixelRatioF();
    // The margin leaves room for the blur to spread: a blur of 11 means sigma 5.5 and 19 px on
    // each side. The image is sized in device pixels, so sigma is multiplied by the same ratio
    // below.
    const QSize resimBoyu((boyut + QSizeF(2 * pay, 2 * pay)).toSize() * oran);
    QImage resim(resimBoyu, QImage::Format_ARGB32_Premultiplied);
    resim.setDevicePixelRatio(oran);
    resim.fill(Qt::transparent);
    {
        // The painter's scope ends before the blur, which writes to the image's pixels directly.
        QPainter r(&resim);
        r.setRenderHint(QPainter::Antialiasing);
        const QPointF icMerkez(boyut.width() / 2 + pay, boyut.height() / 2 + pay);
        sahneCiz(r, icMerkez, kare.dongu, kare.tik, ilkSatir_, ikinciSatir_);
    }
    kutuBulaniklastir(resim, sigma * oran);
    p.save();
    p.setOpacity(kare.opaklik);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(merkez);
    p.scale(kare.olcek, kare.olcek);
    // The origin is still at the window's centre here, so half the content's size plus the margin
    // leads back to the image's top left corner.
    p.drawImage(QPointF(-boyut.width() / 2 - pay, -boyut.height() / 2 - pay), resim);
    p.restore();
}

void GecisSahnesi::paintEvent(QPaintEvent *) {
    // At 0 nothing is painted, and what lies beneath the scene stays visible.
    if (t_ <= 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const CikisDegeri marka = markaCikis(t_);
    const CikisDegeri auth = authCikis(t_);
    yariCiz(p, marka_, markaYeri_, marka.olcek, marka.opaklik);
    yariCiz(p, auth_, authYeri_, auth.olcek, auth.opaklik);

    const SahneKaresi kare = sahneKaresi(t_);
    p.save();
    p.setOpacity(kare.perdeOpakligi);
    p.fillRect(rect(), QColor::fromRgba(GirisRenk::perde));
    perdeHalesiCiz(p, QSizeF(size()));
    p.restore();
    icerikCiz(p, kare);
}

} // namespace tarvix
