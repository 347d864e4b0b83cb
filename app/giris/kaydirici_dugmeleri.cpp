/*
 * Draws the slider's arrow buttons and its row of dots, both of which glide from one look to the
 * next. On a change the values on the screen are copied to baslangic_ and the animation restarts,
 * so a change halfway through goes on without a jump. A click only calls the given function; the
 * dots move when seciliAyarla is called.
 */
#include "app/giris/kaydirici_dugmeleri.h"

#include "app/core/tema.h"
#include "app/giris/animasyon_saati.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace tarvix {

namespace {
constexpr int kCap = 34;
constexpr int kGecisMs = 200;
constexpr double kNoktaBoyu = 9;
constexpr double kCubuk = 26;
constexpr double kAralik = 8;

QColor beyaz(double opaklik) {
    QColor c(QColor(Tema::Palet::beyaz));
    c.setAlphaF(float(opaklik));
    return c;
}
} // namespace

NavDugme::NavDugme(bool sola, std::function<void()> eylem, QWidget *ust)
    : QWidget(ust), sola_(sola), eylem_(std::move(eylem)), gecis_(new QVariantAnimation(this)) {
    setFixedSize(kCap, kCap + 1); // room for the lift
    setCursor(Qt::PointingHandCursor);
    gecis_->setDuration(kGecisMs);
    gecis_->setStartValue(0.0);
    gecis_->setEndValue(1.0);
    connect(gecis_, &QVariantAnimation::valueChanged, this, [this](const QVariant &t) {
        // The target is read at each step, so hover and etkin_ share one animation, and a button
        // that is off always heads for 0. If the pointer leaves at 0.4, the value is 0.2 halfway
        // through.
        const double hedef = uzerinde_ && etkin_ ? 1 : 0;
        vurgu_ = baslangic_ + (hedef - baslangic_) * t.toDouble();
        update();
    });
}

void NavDugme::etkinAyarla(bool etkin) {
    if (etkin == etkin_)
        return;
    etkin_ = etkin;
    setCursor(etkin ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
    // The hover is unchanged, but its target depends on etkin_, so the transition has to run
    // again.
    vurgula(uzerinde_);
}

void NavDugme::vurgula(bool uzerinde) {
    uzerinde_ = uzerinde;
    baslangic_ = vurgu_;
    // start does nothing on a running animation; stopping first makes it begin again from 0.
    gecis_->stop();
    gecis_->start();
}

void NavDugme::enterEvent(QEnterEvent *) {
    vurgula(true);
}

void NavDugme::leaveEvent(QEvent *) {
    vurgula(false);
}

void NavDugme::mouseReleaseEvent(QMouseEvent *olay) {
    // The widget itself stays enabled in Qt and still receives clicks, so etkin_ has to be tested
    // here.
    if (etkin_ && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && eylem_)
        eylem_();
}

void NavDugme::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!etkin_)
        p.setOpacity(0.38);
    const double dolgu = etkin_ ? 0.08 + 0.10 * vurgu_ : 0.06;
    // The circle rises by 1 px at full hover, into the extra row of the widget's height.
    const QRectF daire(0.5, 1.5 - (etkin_ ? vurgu_ : 0), kCap - 1, kCap - 1);
    p.setPen(QPen(beyaz(0.24), 1));
    p.setBrush(beyaz(dolgu));
    p.drawEllipse(daire);
    ikonCiz(p, daire, Ikon{char32_t(sola_ ? 0xF053 : 0xF054), IkonStili::Dolu}, 13,
            QColor(Tema::Palet::beyaz));
}

NoktaSatiri::NoktaSatiri(int adet, std::function<void(int)> eylem, QWidget *ust)
    : QWidget(ust), eylem_(std::move(eylem)), deger_(size_t(std::max(adet, 0)), 0.0), baslangic_(deger_),
      gecis_(new QVariantAnimation(this)) {
    if (!deger_.empty())
        deger_[0] = 1;
    const int n = int(deger_.size());
    // One bar plus a dot and a gap for each other slide: 4 slides give 26 + 3 * 17 = 77 px. During
    // a change one dot grows by as much as the others shrink, so the row keeps this width.
    setFixedSize(int(std::ceil(kCubuk + (n - 1) * (kNoktaBoyu + kAralik))), int(kNoktaBoyu));
    setCursor(Qt::PointingHandCursor);
    gecis_->setDuration(kGecisMs);
    gecis_->setStartValue(0.0);
    gecis_->setEndValue(1.0);
    connect(gecis_, &QVariantAnimation::valueChanged, this, [this](const QVariant &t) {
        const double e = egriYumusak(t.toDouble());
        for (size_t i = 0; i < deger_.size(); ++i) {
            const double hedef = int(i) == secili_ ? 1 : 0;
            deger_[i] = baslangic_[i] + (hedef - baslangic_[i]) * e;
        }
        update();
    });
}

void NoktaSatiri::seciliAyarla(int indeks) {
    if (indeks == secili_)
        return;
    secili_ = indeks;
    baslangic_ = deger_;
    gecis_->stop();
    gecis_->start();
}

std::vector<double> NoktaSatiri::kutular() const {
    std::vector<double> g;
    for (double d : deger_)
        g.push_back(kNoktaBoyu + (kCubuk - kNoktaBoyu) * d);
    return g;
}

QRectF NoktaSatiri::noktaKutusu(int i) const {
    // Uses the final widths, not the animated ones. With dot 1 selected, dot 2 starts at 9 + 8 +
    // 26 + 8 = 51.
    double x = 0;
    for (int k = 0; k < i; ++k)
        x += (k == secili_ ? kCubuk : kNoktaBoyu) + kAralik;
    return QRectF(x, 0, i == secili_ ? kCubuk : kNoktaBoyu, kNoktaBoyu);
}

void NoktaSatiri::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() != Qt::LeftButton || !eylem_)
        return;
    // Hit-tested on the layout the dots are moving to, so a quick second click lands where
    // the dots will be.
    for (int i = 0; i < int(deger_.size()); ++i) {
        const QRectF kutu = noktaKutusu(i);
        // The gaps between dots belong to none of them, so a click there does nothing.
        if (olay->position().x() >= kutu.left() && olay->position().x() < kutu.right()) {
            eylem_(i);
            return;
        }
    }
}

void NoktaSatiri::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    double x = 0;
    const std::vector<double> g = kutular();
    for (size_t i = 0; i < g.size(); ++i) {
        p.setBrush(beyaz(0.32 + 0.60 * deger_[i]));
        p.drawRoundedRect(QRectF(x, 0, g[i], kNoktaBoyu), kNoktaBoyu / 2, kNoktaBoyu / 2);
        // Each dot starts where the one before it ends at this moment, so neighbours slide along
        // as a dot widens.
        x += g[i] + kAralik;
    }
}

} // namespace tarvix
