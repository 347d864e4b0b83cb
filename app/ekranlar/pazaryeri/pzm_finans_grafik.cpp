/*
 * Draws the daily finance chart and handles its hover, clicks and choice of series.
 * PzmFinansGrafik sorts the days once and shares that list with PzmGrafikBoyayici, a painter built
 * anew for each paint from the widget's current state. The inner Alan turns mouse positions into
 * day indexes with the painter's own rule, stores the hovered day in the widget and calls
 * guncelle(), which refreshes the caption and the drawing together. Choosing another series
 * changes tur_, on which the painter, the chips and the legend all depend.
 */
#include "app/ekranlar/pazaryeri/pzm_finans_grafik.h"

#include "app/core/tema.h"
#include "app/ekranlar/pazaryeri/pzm_renkler.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// These two stay the same for every chart; the net profit line and the order and product bars use
// the colour passed to the widget.
const QColor kBrut(pzmFinansRengi(PzmFinansRengi::brut).rgba());
const QColor kOnceki(pzmFinansRengi(PzmFinansRengi::oncekiAy).rgba());

// A small legend entry: a 10 px dot (a ring for the previous month) and its caption.
class Lejant : public QWidget {
public:
    Lejant(QString metin, QColor renk, bool halka, QWidget *ust)
        : QWidget(ust), metin_(std::move(metin)), renk_(renk), halka_(halka) {
        // The font must be set before the width is measured from it. The width is 16 px up to the
        // text, the text itself and 2 px to spare.
        QFont f = font();
        f.setPixelSize(11);
        setFont(f);
        setFixedSize(16 + fontMetrics().horizontalAdvance(metin_) + 2, 18);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF nokta(1, 4, 10, 10);
        if (halka_) {
            p.setPen(QPen(renk_, 2));
            p.setBrush(Qt::NoBrush);
            // Inset by 1 px because half of the 2 px pen falls outside the path; the ring then has
            // the same 10 px outer size as a filled dot.
            p.drawEllipse(nokta.adjusted(1, 1, -1, -1));
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(renk_);
            p.drawEllipse(nokta);
        }
        p.setPen(QColor::fromRgba(P::gri500));
        p.drawText(QRectF(16, 0, width() - 16, height()), Qt::AlignVCenter | Qt::AlignLeft, metin_);
    }

private:
    QString metin_;
    QColor renk_;
    bool halka_;
};

} // namespace

PzmGrafikBoyayici::PzmGrafikBoyayici(Gunler gunler, PzmGrafikTuru tur, QColor renk, bool onceki,
                                     std::optional<int> uzerinde)
    : gunler_(std::move(gunler)), tur_(tur), renk_(renk), onceki_(onceki), uzerinde_(uzerinde) {}

// The day lists are compared by pointer, not by content, so a new list with equal days still asks
// for a repaint.
bool PzmGrafikBoyayici::shouldRepaint(const PzmGrafikBoyayici &e) const {
    return !(e.gunler_ == gunler_ && e.tur_ == tur_ && e.uzerinde_ == uzerinde_ && e.renk_ == renk_ &&
             e.onceki_ == onceki_);
}

// Maps a horizontal position to a day, or to none left of the plot. With 300 px of plot and 30
// days a day is 10 px wide, so 25 px into the plot is index 2. The right edge itself would give 30
// and is clamped to 29.
std::optional<int> PzmGrafikBoyayici::gunIndeksi(double x, double genislik, int adet) {
    if (adet <= 0 || x < kSol)
        return std::nullopt;
    const double w = (genislik - kSol) / adet;
    if (w <= 0)
        return std::nullopt;
    return std::clamp(int(std::floor((x - kSol) / w)), 0, adet - 1);
}

// Short axis amounts with one decimal from a thousand up: 1250 gives "1,3 B", −2500000 gives "−2,5
// Mn" and 999 stays "999". The unit is chosen from the absolute value and the sign added at the
// end.
QString PzmGrafikBoyayici::_kisa(double v) {
    const double a = std::abs(v);
    QString s;
    if (a >= 1000000)
        s = QString::number(std::round(a / 1000000 * 10) / 10, 'f', 1) + QStringLiteral(" Mn");
    else if (a >= 1000)
        s = QString::number(std::round(a / 1000 * 10) / 10, 'f', 1) + QStringLiteral(" B");
    else
        s = QString::number(std::round(a), 'f', 0);
    s.replace(u'.', u',');
    return v < 0 ? QStringLiteral("\u2212") + s : s;
}

// The position in the result has a meaning that paint() relies on: 0 is the bars, 1 the net profit
// line, 2 the previous month. The last two exist only for the income view, and the third only with
// onceki_. Each series has one value per day.
QList<QList<double>> PzmGrafikBoyayici::seriler() const {
    QList<QList<double>> s;
    const QList<PzmFinansGunu> &g = *gunler_;
    QList<double> a, b, c;
    for (const PzmFinansGunu &d : g) {
        switch (tur_) {
        case PzmGrafikTuru::gelir:
            a << d.brutSatis;
            b << d.netKar;
            c << d.oncekiNetKar;
            break;
        case PzmGrafikTuru::siparis:
            a << double(d.siparis);
            break;
        case PzmGrafikTuru::urun:
            a << double(d.urun);
            break;
        }
    }
    s << a;
    if (tur_ == PzmGrafikTuru::gelir) {
        s << b;
        if (onceki_)
            s << c;
    }
    return s;
}

// Starting both ends at 0 keeps the zero line inside the plot, from which the bars grow.
std::pair<double, double> PzmGrafikBoyayici::aralik() const {
    double lo = 0, hi = 0;
    for (const QList<double> &s : seriler())
        for (double v : s) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    // When every value is 0 the range becomes 0 to 1, as y() in paint() divides by its length.
    if (hi - lo < 0.000001)
        hi = lo + 1;
    return {lo, hi};
}

// Five labels from the lowest value up, in the same steps as the grid lines in paint(). A range of
// −200 to 800 gives −200, 50, 300, 550 and 800. Orders and products are counts and are rounded to
// whole numbers.
QStringList PzmGrafikBoyayici::izgaraEtiketleri() const {
    const auto [lo, hi] = aralik();
    QStringList l;
    for (int k = 0; k <= 4; ++k) {
        const double v = lo + k * (hi - lo) / 4;
        l << (tur_ == PzmGrafikTuru::gelir ? _kisa(v) : QString::number(qint64(std::round(v))));
    }
    return l;
}

void PzmGrafikBoyayici::_yaz(QPainter &p, const QString &metin, QPointF nokta, bool sagaYasla) {
    QFont f = p.font();
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(QColor::fromRgba(P::gri400));
    const QFontMetricsF fm(f);
    const double w = fm.horizontalAdvance(metin);
    // Right-aligned, the point is the right edge and vertical middle of the text; otherwise it is
    // the top centre. drawText expects the baseline, hence the ascent in both cases.
    if (sagaYasla)
        p.drawText(QPointF(nokta.x() - w, nokta.y() - fm.height() / 2 + fm.ascent()), metin);
    else
        p.drawText(QPointF(nokta.x() - w / 2, nokta.y() + fm.ascent()), metin);
}

void PzmGrafikBoyayici::_cizgi(QPainter &p, const QList<double> &degerler,
                               const std::function<double(double)> &y, QColor renk, double w,
                               bool kesik) const {
    // Points sit in the middle of each day's column, in line with its bar.
    QList<QPointF> noktalar;
    for (qsizetype i = 0; i < degerler.size(); ++i)
        noktalar << QPointF(kSol + (double(i) + 0.5) * w, y(degerler[i]));
    // Dashes are drawn by hand, 4 px on and 4 px off, starting afresh at each segment. A 10 px
    // segment gets 0 to 4 and 8 to 10, the last one cut at the end point.
    if (kesik) {
        p.setPen(QPen(renk, 1.6));
        for (qsizetype i = 0; i + 1 < noktalar.size(); ++i) {
            const QPointF a = noktalar[i], b = noktalar[i + 1];
            const double boy = std::hypot(b.x() - a.x(), b.y() - a.y());
            // Two equal points have no direction, and the division below would be by zero.
            if (boy <= 0)
                continue;
            const QPointF yon = (b - a) / boy;
            for (double t = 0; t < boy; t += 8)
                p.drawLine(a + yon * t, a + yon * std::min(t + 4, boy));
        }
        return;
    }
    p.setPen(QPen(renk, 2.2));
    for (qsizetype i = 0; i + 1 < noktalar.size(); ++i)
        p.drawLine(noktalar[i], noktalar[i + 1]);
    // The solid line also marks every day with a dot, so a month with a single day still shows its
    // value though there is no segment to draw.
    p.setPen(Qt::NoPen);
    p.setBrush(renk);
    for (const QPointF &n : std::as_const(noktalar))
        p.drawEllipse(n, 2.6, 2.6);
}

void PzmGrafikBoyayici::paint(QPainter &p, QSizeF boyut) const {
    const QList<PzmFinansGunu> &gunler = *gunler_;
    const int n = int(gunler.size());
    // Must come before the column width is worked out, which divides by the number of days.
    if (n == 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QList<QList<double>> s = seriler();
    const auto [lo, hi] = aralik();
    const double W = boyut.width(), H = boyut.height();
    // P is the plot height from here on, yet P::gri300 below still means the palette, since a name
    // before :: is looked up among namespaces and types, not variables.
    const double B = H - kAlt, P = B - kUst;
    // Turns a value into a height, with lo on the bottom edge and hi at the top: in a range of
    // −200 to 800, the value 300 lies halfway. lo and hi are copied under their own names because
    // a structured binding cannot be captured directly before C++20.
    const auto y = [lo = lo, hi = hi, P](double v) {
        return kUst + P * (1 - (v - lo) / (hi - lo));
    };
    const double w = (W - kSol) / n;
    const QStringList etiketler = izgaraEtiketleri();
    for (int k = 0; k <= 4; ++k) {
        const double v = lo + k * (hi - lo) / 4;
        p.setPen(QPen(QColor::fromRgba(Tema::kartBaslikCizgisi), 1));
        p.drawLine(QPointF(kSol, y(v)), QPointF(W, y(v)));
        _yaz(p, etiketler[k], QPointF(52, y(v)), true);
    }
    // Drawn only when the range goes below zero; otherwise the lowest grid line already is the
    // zero line.
    if (lo < 0) {
        p.setPen(QPen(QColor::fromRgba(P::gri300), 1));
        p.drawLine(QPointF(kSol, y(0)), QPointF(W, y(0)));
    }
    // The index is checked again because the painter accepts one from outside, whatever the length
    // of the list.
    if (uzerinde_ && *uzerinde_ >= 0 && *uzerinde_ < n) {
        QColor c(P::gri900);
        c.setAlpha(15);
        p.fillRect(QRectF(kSol + *uzerinde_ * w, kUst, w, B - kUst), c);
    }
    // Skips day labels so that they start at least 28 px apart: columns of 10 px label every third
    // day, columns of 30 px every day.
    const int adim = std::max(1, int(std::ceil(28 / w)));
    for (int i = 0; i < n; i += adim) {
        const PzmFinansGunu &g = gunler[i];
        QString e;
        // "2024-05-07" gives "07". A shorter date falls back to the day number padded to two
        // digits, and without one the text is shown as it is.
        if (g.tarih.size() >= 10)
            e = g.tarih.mid(8, 2);
        else if (g.gun > 0)
            e = QStringLiteral("%1").arg(g.gun, 2, 10, QChar(u'0'));
        else
            e = g.tarih;
        _yaz(p, e, QPointF(kSol + (i + 0.5) * w, B + 4), false);
    }
    // Bars take 60 percent of the column within 2 to 18 px: a 20 px column has a 12 px bar, a 40
    // px one stops at 18.
    const double cubuk = std::clamp(0.6 * w, 2.0, 18.0);
    QColor cr = tur_ == PzmGrafikTuru::gelir ? kBrut : renk_;
    cr.setAlphaF(tur_ == PzmGrafikTuru::gelir ? 0.28f : 0.75f);
    p.setPen(Qt::NoPen);
    p.setBrush(cr);
    for (int i = 0; i < n; ++i) {
        const double x = kSol + (i + 0.5) * w;
        // The bar spans from the zero line to the value; the minimum and the absolute height let a
        // negative value hang below the line.
        const double y0 = y(0), y1 = y(s[0][i]);
        p.drawRoundedRect(QRectF(x - cubuk / 2, std::min(y0, y1), cubuk, std::abs(y1 - y0)), 3, 3);
    }
    if (tur_ == PzmGrafikTuru::gelir) {
        // Painted after the bars and before the net profit line, so the latter stays on top where
        // they cross. s[2] exists just under this same condition.
        if (onceki_)
            _cizgi(p, s[2], y, kOnceki, w, true);
        _cizgi(p, s[1], y, renk_, w, false);
    }
    p.restore();
}

// Sorts a copy by the date text, which is chronological for YYYY-MM-DD. Days with the same date
// keep the order they came in.
QList<PzmFinansGunu> pzmGrafikGunleri(const QList<PzmFinansGunu> &gunler) {
    QList<PzmFinansGunu> l = gunler;
    std::stable_sort(l.begin(), l.end(),
                     [](const PzmFinansGunu &a, const PzmFinansGunu &b) { return a.tarih < b.tarih; });
    return l;
}

// Decides whether the previous month appears at all: its line, legend entry and caption part.
// Amounts within 0.004 of zero count as none.
bool pzmGrafikOncekiVar(const QList<PzmFinansGunu> &gunler) {
    return std::any_of(gunler.begin(), gunler.end(),
                       [](const PzmFinansGunu &g) { return std::abs(g.oncekiNetKar) > 0.004; });
}

QString pzmGrafikAltYazi(const QList<PzmFinansGunu> &sirali, std::optional<int> uzerinde, bool onceki) {
    // No hovered day, or an index outside the list, gives the hint instead of figures.
    if (!uzerinde || *uzerinde < 0 || *uzerinde >= sirali.size())
        return QStringLiteral("Bir güne tıklayarak gün dökümünü açabilirsiniz");
    const PzmFinansGunu &g = sirali[*uzerinde];
    QString s = crTarih(g.tarih) + QStringLiteral(" · net kâr ") + crPara(g.netKar) +
                QStringLiteral(" · brüt ") + crPara(g.brutSatis);
    if (onceki)
        s += QStringLiteral(" · önceki ay ") + crPara(g.oncekiNetKar);
    return s + QStringLiteral(" · %1 sipariş · %2 ürün").arg(g.siparis).arg(g.urun);
}

// The 240 px drawing area: hover and click by the painter's day rule.
class PzmFinansGrafik::Alan : public QWidget {
public:
    explicit Alan(PzmFinansGrafik &g) : QWidget(&g), g_(g) {
        setObjectName(QStringLiteral("pzm-fn-grafik-alan"));
        setFixedHeight(240);
        // Without tracking, move events arrive only while a button is held, and hovering would do
        // nothing.
        setMouseTracking(true);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    // Built per paint from the current state; the days are shared, so no list is copied.
    PzmGrafikBoyayici boyayici() const {
        return PzmGrafikBoyayici(g_.gunler_, g_.tur_, g_.renk_, g_.onceki_, g_.uzerinde_);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        boyayici().paint(p, size());
    }
    void mouseMoveEvent(QMouseEvent *e) override {
        const auto i = PzmGrafikBoyayici::gunIndeksi(e->position().x(), width(), int(g_.gunler_->size()));
        // Movement within the same day changes nothing, so it causes no repaint.
        if (i == g_.uzerinde_)
            return;
        g_.uzerinde_ = i;
        g_.guncelle();
    }
    void leaveEvent(QEvent *) override {
        if (!g_.uzerinde_)
            return;
        g_.uzerinde_.reset();
        g_.guncelle();
    }
    void mousePressEvent(QMouseEvent *e) override {
        // The day is taken from the click itself, not from uzerinde_, so it does not depend on an
        // earlier move event.
        const auto i = PzmGrafikBoyayici::gunIndeksi(e->position().x(), width(), int(g_.gunler_->size()));
        if (i && g_.gunAc_)
            g_.gunAc_((*g_.gunler_)[*i].tarih);
    }

private:
    PzmFinansGrafik &g_;
};

PzmFinansGrafik::PzmFinansGrafik(QList<PzmFinansGunu> gunler, QColor renk, QColor yumusak, QColor kenar,
                                 QString ayEtiketi, std::function<void(const QString &)> gunAc, QWidget *ust)
    : QWidget(ust), gunler_(std::make_shared<const QList<PzmFinansGunu>>(pzmGrafikGunleri(gunler))),
      onceki_(pzmGrafikOncekiVar(gunler)), renk_(renk), yumusak_(yumusak), kenar_(kenar),
      gunAc_(std::move(gunAc)) {
    setObjectName(QStringLiteral("pzm-fn-grafik"));
    auto *d = dpxDikeyDuzen(this, 10, {16, 14, 16, 14});
    const QString baslik = ayEtiketi.isEmpty() ? QStringLiteral("Günlük Grafik")
                                               : QStringLiteral("Günlük Grafik — ") + ayEtiketi;
    d->addWidget(dpxPikselEtiketi(baslik, 15, QFont::DemiBold, P::gri900, this));
    // Without days the controls, drawing area and caption are never created, which is why turSec
    // and guncelle test for them.
    if (gunler_->isEmpty()) {
        auto *bos =
            dpxPikselEtiketi(QStringLiteral("Grafik verisi yok."), 13, QFont::Normal, P::gri500, this);
        bos->setObjectName(QStringLiteral("pzm-fn-grafik-bos"));
        bos->setContentsMargins(0, 30, 0, 30);
        d->addWidget(bos);
        return;
    }
    kontroller_ = new QWidget(this);
    new SarmaliDuzen(8, 6, false, kontroller_);
    d->addWidget(kontroller_);
    alan_ = new Alan(*this);
    d->addWidget(alan_);
    alt_ = dpxPikselEtiketi({}, 11, QFont::Normal, P::gri500, this);
    alt_->setObjectName(QStringLiteral("pzm-fn-grafik-alt"));
    alt_->setAlignment(Qt::AlignCenter);
    d->addWidget(alt_);
    // Needs the layout given to kontroller_ above; guncelle() then fills the caption, which was
    // created empty.
    kontrolleriKur();
    guncelle();
}

void PzmFinansGrafik::kontrolleriKur() {
    QLayout *l = kontroller_->layout();
    // Everything is rebuilt because both the active chip and the legend depend on tur_.
    dpxDuzeniBosalt(l);
    for (const auto &[tur, etiket, ad] : {std::tuple{PzmGrafikTuru::gelir, "Gelirler", "gelir"},
                                          std::tuple{PzmGrafikTuru::siparis, "Sipariş", "siparis"},
                                          std::tuple{PzmGrafikTuru::urun, "Ürün", "urun"}}) {
        // A plain copy for the click handler, since the structured binding itself cannot be
        // captured before C++20.
        const PzmGrafikTuru t = tur;
        auto *c = new PzmCip(
            QString::fromUtf8(etiket), std::nullopt, tur_ == t, renk_, [this, t] { turSec(t); }, QString(),
            kontroller_);
        c->setObjectName(QStringLiteral("pzm-fn-grafik-") + QString::fromLatin1(ad));
        l->addWidget(c);
    }
    auto *bosluk = new QWidget(kontroller_);
    bosluk->setFixedWidth(12);
    l->addWidget(bosluk);
    if (tur_ == PzmGrafikTuru::gelir) {
        l->addWidget(new Lejant(QStringLiteral("Net kâr"), renk_, false, kontroller_));
        l->addWidget(new Lejant(QStringLiteral("Brüt"), kBrut, false, kontroller_));
        // Follows the same flag as the dashed line, so the legend does not name a line that is not
        // drawn.
        if (onceki_)
            l->addWidget(new Lejant(QStringLiteral("Önceki ay"), kOnceki, true, kontroller_));
    } else {
        l->addWidget(
            new Lejant(tur_ == PzmGrafikTuru::siparis ? QStringLiteral("Sipariş") : QStringLiteral("Ürün"),
                       renk_, false, kontroller_));
    }
}

void PzmFinansGrafik::turSec(PzmGrafikTuru tur) {
    if (tur == tur_ || !kontroller_)
        return;
    tur_ = tur;
    // Rebuilt after the click that chose it has returned: the chip is not deleted under itself.
    QMetaObject::invokeMethod(
        this, [this] { kontrolleriKur(); }, Qt::QueuedConnection);
    // Runs at once, so the drawing changes with the click while the chips follow when the queued
    // call is handled.
    guncelle();
}

QWidget *PzmFinansGrafik::alan() const {
    return alan_;
}

QString PzmFinansGrafik::altYazi() const {
    return pzmGrafikAltYazi(*gunler_, uzerinde_, onceki_);
}

void PzmFinansGrafik::guncelle() {
    if (alt_)
        alt_->setText(altYazi());
    if (alan_)
        alan_->update();
}

} // namespace tarvix
