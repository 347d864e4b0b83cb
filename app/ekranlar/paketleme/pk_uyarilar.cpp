/*
 * Draws two kinds of packing alert: a layer over the whole window that plays once, and a strip
 * that pulses for as long as it is shown. The layer runs a progress v from 0 to 1, hands it to a
 * drawing function on each repaint and then deletes itself. konfetiCiz and ucusCiz depend only on
 * their arguments, so any frame can be drawn on its own. The strip runs its value from 0 to 1 and
 * back, and paints shadow, icon and motion from it.
 */
#include "app/ekranlar/paketleme/pk_uyarilar.h"

#include "app/core/tema.h"
#include "app/core/yerel_ayar.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QVariantAnimation>

#include <cmath>
#include <numbers>

namespace tarvix {

namespace {

constexpr int kKonfetiMs = 2800;
constexpr int kUcusMs = 2900;
constexpr Ikon kUcak{0xE22D};  // an aeroplane pointing up
constexpr Ikon kDunya{0xF0AC}; // globe
constexpr Ikon kHediye{0xF06B};
constexpr Ikon kKutlama{0xF79F};

// The gift theme's violets and pink, then amber and cyan.
constexpr QRgb kKonfetiRenkleri[] = {Tema::Palet::mor700,   Tema::Palet::erguvan500, Tema::Palet::fusya500,
                                     Tema::Palet::fusya300, Tema::Palet::amber400,   Tema::Palet::turkuaz400};

// The given alpha replaces the colour's own instead of multiplying it.
QColor saydamlikla(QRgb renk, qreal a) {
    QColor c = QColor::fromRgba(renk);
    c.setAlphaF(std::clamp(a, 0.0, 1.0));
    return c;
}

// A soft shadow under a rounded box: a few widening, fading copies.
void golge(QPainter &p, const QRectF &kutu, qreal kose, QRgb renk, qreal opaklik, qreal bulanik,
           qreal asagi) {
    p.save();
    p.setPen(Qt::NoPen);
    const int adim = 6;
    // Drawn from widest to narrowest, so the copies overlap and darken towards the box. With
    // bulanik 30 they reach 15 px down to 2.5 px beyond it; at opaklik 0.45 each has 0.075 and six
    // together cover about 0.37.
    for (int i = adim; i >= 1; --i) {
        const qreal g = bulanik * i / adim / 2;
        p.setBrush(saydamlikla(renk, opaklik / adim));
        p.drawRoundedRect(kutu.adjusted(-g, -g + asagi, g, g + asagi), kose + g, kose + g);
    }
    p.restore();
}

} // namespace

// An easing curve from (0, 0) to (1, 1) with two control points: t is the x, the result is the y.
// Only t is clamped, so a control y above 1, such as 1.275, lets the result overshoot 1.
qreal kubikBezier(qreal x1, qreal y1, qreal x2, qreal y2, qreal t) {
    t = std::clamp(t, 0.0, 1.0);
    auto b = [](qreal a1, qreal a2, qreal s) {
        const qreal u = 1 - s;
        return 3 * u * u * s * a1 + 3 * u * s * s * a2 + s * s * s;
    };
    // The curve's parameter whose x is t, by halving: x grows with the parameter for 0 ≤ x1, x2 ≤ 1.
    qreal alt = 0, ust = 1, s = t;
    // Forty halvings narrow the parameter to 2^-40 without needing a slope. For t = 0 the result
    // is therefore a tiny value near zero, not exactly zero.
    for (int i = 0; i < 40; ++i) {
        s = (alt + ust) / 2;
        if (b(x1, x2, s) < t)
            alt = s;
        else
            ust = s;
    }
    return b(y1, y2, s);
}

// The same seed gives the same pieces, as each takes eight numbers in a fixed order. One more draw
// per piece would change every piece after the first for a given seed.
QList<KonfetiParcasi> konfetiParcalari(std::optional<quint32> tohum) {
    QRandomGenerator uretec = tohum ? QRandomGenerator(*tohum) : QRandomGenerator::securelySeeded();
    QList<KonfetiParcasi> l;
    l.reserve(30);
    for (int k = 0; k < 30; ++k) {
        qreal r[8];
        for (qreal &x : r)
            x = uretec.generateDouble();
        // Filled by position, so the order must follow the struct's fields. Each r is at least 0
        // and below 1: 0.22 * (r[3] - 0.5), for instance, lies between -0.11 and 0.11. The
        // remainder walks the six colours, giving five pieces to each.
        l << KonfetiParcasi{r[0],
                            0.35 * r[1],
                            0.75 + 0.45 * r[2],
                            0.22 * (r[3] - 0.5),
                            6 + 6 * r[4],
                            10 + 8 * r[5],
                            2 * std::numbers::pi * r[6],
                            12 * (r[7] - 0.5),
                            kKonfetiRenkleri[k % 6]};
    }
    return l;
}

// Returns how many pieces were drawn, leaving out those not yet started and those past the bottom.
int konfetiCiz(QPainter &p, QSizeF boyut, const QList<KonfetiParcasi> &parcalar, qreal v) {
    int cizilen = 0;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (const KonfetiParcasi &k : parcalar) {
        // The share of the fall done, counted from the piece's own delay, which must stay below 1.
        // With gecikme 0.2, hiz 1 and v 0.6 it is 0.4 / 0.8 = 0.5, and at a height of 400 the next
        // step puts y at 200.
        const qreal dusus = (v - k.gecikme) / (1 - k.gecikme) * k.hiz;
        if (dusus <= 0)
            continue;
        // Runs from 20 px above the area to 20 px below it, so pieces enter and leave out of
        // sight.
        const qreal y = dusus * (boyut.height() + 40) - 20;
        if (y > boyut.height() + 20)
            continue;
        p.save();
        // Moved first and turned second, so the piece spins about its own centre. The angles are
        // in radians, while the painter takes degrees.
        p.translate((k.x + k.kayma * dusus) * boyut.width(), y);
        p.rotate((k.aci + k.donus * dusus) * 180 / std::numbers::pi);
        // Fades to 0.15 at the bottom edge and no further.
        p.setBrush(saydamlikla(k.renk, 1 - 0.85 * dusus));
        p.drawRoundedRect(QRectF(-k.genislik / 2, -k.yukseklik / 2, k.genislik, k.yukseklik), 2, 2);
        p.restore();
        ++cizilen;
    }
    p.restore();
    return cizilen;
}

// A flat arc from 60 px left of the area to 60 px right of it. For 1000 by 500 it goes from (-60,
// 150) over (500, 70) to (1060, 150). The 60 px exceed half the plane's 64 px box, so it starts
// and ends out of sight.
QPointF ucusYolu(QSizeF boyut, qreal u) {
    return {(boyut.width() + 120) * u - 60,
            0.3 * boyut.height() - 0.16 * boyut.height() * std::sin(std::numbers::pi * u)};
}

// Each ring starts 0.14 after the one before and lasts 0.72, so the third ends exactly at v = 1.
// Ring 1 at v = 0.5 gives 0.36 / 0.72 = 0.5. Before its start and after its end there is no ring
// to draw.
std::optional<qreal> halkaAdimi(int i, qreal v) {
    const qreal t = std::clamp((v - 0.14 * i) / 0.72, 0.0, 1.0);
    if (t <= 0 || t >= 1)
        return std::nullopt;
    return t;
}

QString ucusRozetMetni(const QString &ulke) {
    const QString u = ulke.trimmed();
    return u.isEmpty() ? QStringLiteral("YURT DIŞI") : QStringLiteral("YURT DIŞI · ") + u;
}

// Painted from back to front: rings, trail, plane, then the badge over them all.
void ucusCiz(QPainter &p, QSizeF boyut, qreal v, const QString &ulke) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF merkez(boyut.width() / 2, boyut.height() / 2);
    const qreal uzun = std::max(boyut.width(), boyut.height());
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const std::optional<qreal> t = halkaAdimi(i, v);
        if (!t)
            continue;
        p.setPen(QPen(saydamlikla(Tema::Palet::turkuaz400, 0.55 * (1 - *t)), 1 + 5 * (1 - *t)));
        p.drawEllipse(merkez, 0.62 * uzun * *t, 0.62 * uzun * *t);
    }
    // Eased progress for plane and trail, slow at both ends; the rings, the trail's fading and the
    // badge follow the plain v.
    const qreal b = kubikBezier(0.42, 0, 0.58, 1, v);
    // The trail covers the path from its start to the plane in 28 pieces that gain opacity and
    // width towards the plane. The first piece has no opacity, so the tail has no hard end.
    for (int i = 0; i < 28; ++i) {
        QPen kalem(saydamlikla(Tema::Palet::turkuaz600, 0.55 * i / 28.0 * (1 - 0.5 * v)), 1 + 3.0 * i / 28);
        kalem.setCapStyle(Qt::RoundCap);
        p.setPen(kalem);
        p.drawLine(ucusYolu(boyut, b * i / 28), ucusYolu(boyut, b * (i + 1) / 28));
    }
    const QPointF ucak = ucusYolu(boyut, b);
    // A point slightly ahead gives the heading; the cap keeps it on the path during the last
    // hundredth.
    const QPointF ileri = ucusYolu(boyut, std::min(1.0, b + 0.01));
    // The glyph points up, so level flight to the right, an angle of 0, needs a turn of 90
    // degrees.
    const qreal aci = std::atan2(ileri.y() - ucak.y(), ileri.x() - ucak.x()) * 180 / std::numbers::pi + 90;
    p.save();
    p.translate(ucak);
    p.rotate(aci);
    ikonCiz(p, QRectF(-32, -32, 64, 64), kUcak, 54, QColor::fromRgba(Tema::Palet::turkuaz700));
    p.restore();

    // The badge: pops in with an overshoot in the first 15 %, fades in the last 20 %.
    const qreal olcek = kubikBezier(0.175, 0.885, 0.32, 1.275, std::clamp(v / 0.15, 0.0, 1.0));
    // Full until v = 0.8, then 0.5 at 0.9 and gone at 1.
    const qreal opaklik = std::clamp((1 - v) / 0.2, 0.0, 1.0);
    if (olcek > 0 && opaklik > 0) {
        const QFont f = [] {
            QFont y = dpxYazi(24, QFont::Black);
            y.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
            return y;
        }();
        const QString metin = ucusRozetMetni(ulke);
        // Padding on both sides, icon, gap and text. The letter spacing is already set on the
        // font, so the measured width includes it.
        const qreal g = 26 * 2 + 34 + 12 + QFontMetricsF(f).horizontalAdvance(metin);
        const qreal h = 16 * 2 + std::max<qreal>(34, QFontMetricsF(f).height());
        p.save();
        p.setOpacity(opaklik);
        // Centre first, then scale, so the badge grows from its middle. The opacity set above also
        // applies to the shadow and the icon.
        p.translate(merkez);
        p.scale(olcek, olcek);
        const QRectF kutu(-g / 2, -h / 2, g, h);
        golge(p, kutu, 20, Tema::Palet::turkuaz600, 0.45, 30, 0);
        QLinearGradient gr(kutu.topLeft(), kutu.topRight());
        gr.setColorAt(0, QColor::fromRgba(Tema::Palet::turkuaz700));
        gr.setColorAt(1, QColor::fromRgba(Tema::Palet::turkuaz600));
        p.setPen(Qt::NoPen);
        p.setBrush(gr);
        p.drawRoundedRect(kutu, 20, 20);
        const QColor beyaz = QColor::fromRgba(Tema::Palet::beyaz);
        ikonCiz(p, QRectF(kutu.left() + 26, -17, 34, 34), kDunya, 34, beyaz);
        p.setFont(f);
        p.setPen(beyaz);
        // The rectangle is as wide as the whole badge and so runs past its right edge; the text is
        // left-aligned and its width was measured, so it still ends at the padding.
        p.drawText(QRectF(kutu.left() + 26 + 34 + 12, kutu.top(), g, h), Qt::AlignVCenter | Qt::AlignLeft,
                   metin);
        p.restore();
    }
    p.restore();
}

// A missing setting or one that is not a boolean leaves the animations on; the type is tested
// before the value is read.
bool pkAnimasyonlarKapali() {
    const Json *d = YerelAyar::instance().deger("paketleme_animasyon_kapali");
    return d && d->is_boolean() && d->get<bool>();
}

// The window must not be null: it becomes the parent and owner, and its size is read at once.
// Clicks pass through and focus is never taken, so work goes on beneath the layer.
PkAnimasyonKatmani::PkAnimasyonKatmani(QWidget *pencere, int sureMs, Cizici cizici,
                                       std::function<void()> bitti)
    : QWidget(pencere), cizici_(std::move(cizici)), bitti_(std::move(bitti)),
      animasyon_(new QVariantAnimation(this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(pencere->rect());
    // The layer is no part of a layout, so it must follow the window's size by watching its resize
    // events.
    pencere->installEventFilter(this);
    animasyon_->setDuration(sureMs);
    animasyon_->setStartValue(0.0);
    animasyon_->setEndValue(1.0);
    connect(animasyon_, &QVariantAnimation::valueChanged, this, [this](const QVariant &d) {
        const qreal v = d.toReal();
        if (v != v_) {
            v_ = v;
            update();
        }
    });
    // The flag lets the end run only once. The callback comes before the deletion and must not
    // delete the layer itself, which is still used afterwards. deleteLater is needed because the
    // animation sending this signal is a child of the layer.
    connect(animasyon_, &QVariantAnimation::finished, this, [this] {
        if (bitirildi_)
            return;
        bitirildi_ = true;
        if (bitti_)
            bitti_();
        deleteLater(); // exactly this layer goes
    });
    // A child added to a window that is already visible stays hidden until shown; raise() puts it
    // above its siblings.
    show();
    raise();
    animasyon_->start();
}

// Freezes the layer at one frame. A stopped animation does not emit finished, so the layer then
// neither calls bitti_ nor removes itself.
void PkAnimasyonKatmani::ilerlemeAyarla(qreal v) {
    animasyon_->stop();
    v_ = v;
    update();
}

bool PkAnimasyonKatmani::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == parent() && olay->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

void PkAnimasyonKatmani::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // Called without a test, so the layer needs a drawing function that is not empty.
    cizici_(p, size(), v_);
}

// Any widget will do as context, since the layer covers its whole window. Null means that nothing
// is shown. The window owns the layer, which also deletes itself at the end, so a kept pointer
// should be a QPointer.
PkAnimasyonKatmani *hediyeKonfetiGoster(QWidget *baglam, bool animasyonlarKapali,
                                        std::optional<quint32> tohum) {
    if (!baglam || !baglam->window() || animasyonlarKapali)
        return nullptr;
    // Made once and captured by value, so every frame moves the same pieces.
    QList<KonfetiParcasi> parcalar = konfetiParcalari(tohum);
    return new PkAnimasyonKatmani(baglam->window(), kKonfetiMs, [parcalar](QPainter &p, QSizeF boy, qreal v) {
        konfetiCiz(p, boy, parcalar, v);
    });
}

PkAnimasyonKatmani *yurtDisiUcusGoster(QWidget *baglam, const QString &ulke, bool animasyonlarKapali) {
    if (!baglam || !baglam->window() || animasyonlarKapali)
        return nullptr;
    const QString u = ulke.trimmed();
    return new PkAnimasyonKatmani(baglam->window(), kUcusMs,
                                  [u](QPainter &p, QSizeF boy, qreal v) { ucusCiz(p, boy, v, u); });
}

PkUyariSeridi::PkUyariSeridi(Tur tur, QString ulke, QWidget *ust)
    : QWidget(ust), tur_(tur), ulke_(ulke.trimmed()), animasyon_(new QVariantAnimation(this)) {
    setObjectName(tur == Tur::hediye ? QStringLiteral("hediyeSeridi") : QStringLiteral("yurtDisiSeridi"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Half a pulse in milliseconds: a gift strip takes 1700 ms for a full one, the other 2200 ms.
    const int yarim = tur == Tur::hediye ? 850 : 1100;
    animasyon_->setDuration(2 * yarim);
    animasyon_->setKeyValueAt(0, 0.0);
    animasyon_->setKeyValueAt(0.5, 1.0);
    // Ending on the starting value keeps the endless loop free of jumps.
    animasyon_->setKeyValueAt(1, 0.0);
    animasyon_->setLoopCount(-1);
    connect(animasyon_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &d) { degerAyarla(d.toReal()); });
}

QString PkUyariSeridi::baslik() const {
    if (tur_ == Tur::hediye)
        return QStringLiteral("HEDİYE PAKETİ İSTENDİ");
    return ulke_.isEmpty() ? QStringLiteral("YURT DIŞI SİPARİŞİ")
                           : QStringLiteral("YURT DIŞI SİPARİŞİ · ") + ulke_;
}

QString PkUyariSeridi::aciklama() const {
    return tur_ == Tur::hediye
               ? QStringLiteral("Hediye paketi yapılmadan kutuyu kapatmayın.")
               : QStringLiteral("Bu paket yurt dışına gidiyor. Paketlemeye özellikle dikkat edin.");
}

void PkUyariSeridi::degerAyarla(qreal v) {
    v_ = v;
    update();
}

QSize PkUyariSeridi::sizeHint() const {
    // The height is 94. The box takes 68 of it from y = 2, leaving 24 below, while the shadow
    // reaches at most 14 + 8 = 22 px down.
    return {460, 14 * 2 + 40 + 26}; // room below for the shadow
}

QSize PkUyariSeridi::minimumSizeHint() const {
    return {240, sizeHint().height()};
}

// Running only while visible spares a hidden strip the endless timer work.
void PkUyariSeridi::showEvent(QShowEvent *) {
    animasyon_->start();
}

void PkUyariSeridi::hideEvent(QHideEvent *) {
    animasyon_->stop();
}

void PkUyariSeridi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool hediye = tur_ == Tur::hediye;
    const QRectF kutu(10, 2, width() - 20, height() - 26);
    // The shadow breathes with v_: for a gift its opacity goes from 0.3 to 0.55 and its blur from
    // 18 to 28.
    golge(p, kutu, 16, hediye ? Tema::Palet::mor600 : Tema::Palet::turkuaz600,
          hediye ? 0.3 + 0.25 * v_ : 0.3 + 0.28 * v_, 18 + 10 * v_, 8);
    QLinearGradient gr(kutu.topLeft(), kutu.topRight());
    if (hediye) {
        gr.setColorAt(0, QColor::fromRgba(Tema::Palet::mor700));
        gr.setColorAt(0.5, QColor::fromRgba(Tema::Palet::erguvan500));
        gr.setColorAt(1, QColor::fromRgba(Tema::Palet::fusya500));
    } else {
        gr.setColorAt(0, QColor::fromRgba(Tema::Palet::turkuaz700));
        gr.setColorAt(0.5, QColor::fromRgba(Tema::Palet::turkuaz600));
        gr.setColorAt(1, QColor::fromRgba(Tema::Palet::turkuaz400));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(gr);
    p.drawRoundedRect(kutu, 16, 16);
    const QColor beyaz = QColor::fromRgba(Tema::Palet::beyaz);
    const QRectF ikonAlani(kutu.left() + 16, kutu.center().y() - 15, 30, 30);
    p.save();
    // The origin moves to the icon's centre so that scaling and turning leave it in place. The
    // gift grows by up to 12 % and swings about 9 degrees either way; the globe makes a quarter
    // turn and back.
    p.translate(ikonAlani.center());
    if (hediye) {
        p.scale(1 + 0.12 * v_, 1 + 0.12 * v_);
        p.rotate((v_ - 0.5) * 0.32 * 180 / std::numbers::pi);
    } else {
        p.rotate(90 * v_);
    }
    ikonCiz(p, QRectF(-15, -15, 30, 30), hediye ? kHediye : kDunya, 30, beyaz);
    p.restore();
    const qreal x = ikonAlani.right() + 13;
    // The text stops 10 px before the right-hand icon. At a width of 460 it runs from 69 to 400,
    // and longer text is cut with "…".
    const qreal son = kutu.right() - 16 - 24 - 10;
    QFont b = dpxYazi(15, QFont::Black);
    b.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    const QFont a = dpxYazi(12, QFont::DemiBold);
    const qreal bh = QFontMetricsF(b).height(), ah = QFontMetricsF(a).height();
    // Centres the two lines and the 2 px between them as one block.
    const qreal ust = kutu.center().y() - (bh + 2 + ah) / 2;
    p.setPen(beyaz);
    p.setFont(b);
    p.drawText(QRectF(x, ust, son - x, bh), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(b).elidedText(baslik(), Qt::ElideRight, son - x));
    p.setFont(a);
    p.drawText(QRectF(x, ust + bh + 2, son - x, ah), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(a).elidedText(aciklama(), Qt::ElideRight, son - x));
    const QRectF sag(kutu.right() - 16 - 24, kutu.center().y() - 12, 24, 24);
    p.save();
    if (hediye) {
        p.setOpacity(0.7);
        ikonCiz(p, sag, kKutlama, 24, beyaz);
    } else {
        // The plane drifts from 3 px left to 3 px right of its place while rising 3 px, and the
        // turn makes it point right.
        p.translate(sag.center() + QPointF(6 * v_ - 3, -3 * v_));
        p.rotate(90);
        ikonCiz(p, QRectF(-12, -12, 24, 24), kUcak, 24, beyaz);
    }
    p.restore();
}

QWidget *hediyePaketiSerit(QWidget *ust) {
    return new PkUyariSeridi(PkUyariSeridi::Tur::hediye, {}, ust);
}

QWidget *yurtDisiSerit(const QString &ulke, QWidget *ust) {
    return new PkUyariSeridi(PkUyariSeridi::Tur::yurtDisi, ulke, ust);
}

} // namespace tarvix
