/*
 * Lays out and paints a chart of daily values. geometri turns the three series into rectangles,
 * lines and label areas for a given size, and ciz only paints that result, so positions are
 * decided in one place. The number of bars sets the slot width for everything else, and
 * dokunulanGun divides the width the same way to find the day under a tap.
 */
#include "app/ekranlar/pazaryeri/kanal/idefix_gunluk_grafik.h"

#include "app/core/tema.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

// A series that was not given reads as an empty list; the static one outlives the call, so
// returning a reference is valid.
const QList<double> &liste(const IdfGunlukGrafik::Seri &s) {
    static const QList<double> kBos;
    return s ? *s : kBos;
}

} // namespace

IdfGunlukGrafik::IdfGunlukGrafik(Seri cubuklar, Seri cizgi, Seri kesikli, int vurgu)
    : cubuklar_(std::move(cubuklar)), cizgi_(std::move(cizgi)), kesikli_(std::move(kesikli)), vurgu_(vurgu) {}

IdfGunlukGrafik::Geometri IdfGunlukGrafik::geometri(QSizeF boyut) const {
    Geometri g;
    const QList<double> &c = liste(cubuklar_);
    const int n = int(c.size());
    // Without bars there is no slot width, so the geometry stays empty even when a line was given.
    if (n == 0)
        return g;
    for (const QList<double> *l : {&c, &liste(cizgi_), &liste(kesikli_)})
        for (double v : *l) {
            g.olcek.ust = std::max(g.olcek.ust, v);
            g.olcek.alt = std::min(g.olcek.alt, v);
        }
    const qreal h = boyut.height() - kEtiketAlani;
    const qreal aralik = g.olcek.ust - g.olcek.alt;
    // The scale starts at 1 and 0 and only widens, so the divisor is at least 1. With 100 of plot
    // height and values from -10 to 40, the value 40 lies at 0, the value 0 at 80 and -10 at 100.
    const auto y = [&](double v) {
        return h - (v - g.olcek.alt) / aralik * h;
    };
    const qreal d = boyut.width() / n;
    g.tabanY = y(0);
    for (int i = 0; i < n; ++i) {
        if (i == vurgu_)
            g.vurgu = QRectF(i * d, 0, d, h);
        const double v = c[i];
        if (v != 0) {
            // A bar spans from its value to the zero line, so a negative one hangs below it. It
            // fills the middle 64% of its slot: 1.8 to 8.2 in a slot 10 wide.
            const qreal ust = y(std::max(v, 0.0)), alt = y(std::min(v, 0.0));
            g.cubuklar << QRectF(QPointF(i * d + 0.18 * d, ust), QPointF(i * d + 0.82 * d, alt));
        }
        // Labels the days 1, 5, 10, 15 and so on.
        if (i == 0 || (i + 1) % 5 == 0)
            g.etiketler << Etiket{i + 1, QRectF(i * d, h + 4, d, kEtiketAlani - 4)};
    }
    // Joins the centres of neighbouring slots. The dashed form keeps every second segment, days 1
    // to 2, then 3 to 4, so its gaps are whole days wide; fewer than two values give no line.
    const auto hat = [&](const QList<double> &l, bool kesik) {
        QList<QLineF> parcalar;
        for (int i = 1; i < l.size(); ++i)
            if (!kesik || i % 2 == 1)
                parcalar << QLineF((i - 0.5) * d, y(l[i - 1]), (i + 0.5) * d, y(l[i]));
        return parcalar;
    };
    g.kesikli = hat(liste(kesikli_), true);
    g.cizgi = hat(liste(cizgi_), false);
    return g;
}

void IdfGunlukGrafik::ciz(QPainter &p, QSizeF boyut) const {
    const Geometri g = geometri(boyut);
    if (gunSayisi() == 0)
        return;
    namespace P = Tema::Palet;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(Tema::kartKenari), 0));
    p.drawLine(QPointF(0, g.tabanY), QPointF(boyut.width(), g.tabanY));
    if (g.vurgu)
        p.fillRect(*g.vurgu, QColor::fromRgba(Tema::saydam(P::mavi600, 0x14)));
    // The bars change colour when the solid line is present.
    const QRgb cubuk = liste(cizgi_).isEmpty() ? P::mavi600 : P::yesil700;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(Tema::saydam(cubuk, 0x59)));
    for (const QRectF &r : g.cubuklar)
        p.drawRect(r);
    QFont f = p.font();
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(QColor::fromRgba(P::gri400));
    for (const Etiket &e : g.etiketler)
        p.drawText(e.alan, Qt::AlignHCenter | Qt::AlignTop, QString::number(e.gun));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor::fromRgba(P::gri400), 1.2));
    p.drawLines(g.kesikli);
    p.setPen(QPen(QColor::fromRgba(P::gri900), 1.8));
    p.drawLines(g.cizgi);
    p.restore();
}

bool IdfGunlukGrafik::yenidenCizilmeli(const IdfGunlukGrafik &onceki) const {
    return vurgu_ != onceki.vurgu_ || cubuklar_ != onceki.cubuklar_ || cizgi_ != onceki.cizgi_ ||
           kesikli_ != onceki.kesikli_;
}

int IdfGunlukGrafik::dokunulanGun(qreal x, qreal genislik, int gunSayisi) {
    if (genislik <= 0 || gunSayisi <= 0 || x < 0 || x >= genislik)
        return -1;
    // With 30 days over a width of 300, x = 45 gives 4.5 and so slot 4, the fifth day. The clamp
    // keeps a result rounded up at the right edge inside the last slot.
    return std::clamp(int(std::floor(x / genislik * gunSayisi)), 0, gunSayisi - 1);
}

} // namespace tarvix
