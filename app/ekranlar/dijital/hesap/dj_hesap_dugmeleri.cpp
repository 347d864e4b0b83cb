/*
 * Paints the connect button by hand and builds two small text widgets, a grey note line and a
 * coloured strip. What the button shows and does is fixed by its constructor arguments: ready,
 * busy and the action decide colours, cursor, tooltip and whether a click runs anything, so
 * another state needs a new button. After that just the hover flag and the spinner's angle change;
 * their handlers store the value and ask for a repaint, and paintEvent reads it.
 */
#include "app/ekranlar/dijital/hesap/dj_hesap_dugmeleri.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/hesap/dj_hesap_gorunumu.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

constexpr QRgb kGri = Tema::Palet::gri400;

QFont etiketYazisi() {
    QFont f;
    f.setPixelSize(13);
    f.setWeight(QFont::Bold);
    return f;
}

QString etiket(const QString &platform) {
    return platformAdi(platform) + QStringLiteral(" bağla");
}

} // namespace

DjBaglaDugmesi::DjBaglaDugmesi(const QString &platform, bool hazir, bool mesgul, std::function<void()> eylem,
                               QWidget *ust)
    : QAbstractButton(ust), platform_(platform), hazir_(hazir), mesgul_(mesgul), eylem_(std::move(eylem)) {
    setObjectName(QStringLiteral("bagla:") + platform);
    // The label is kept as the button's text because sizeHint measures text() and paintEvent draws
    // it; both take their font from etiketYazisi, so the width fits what is drawn.
    setText(etiket(platform));
    setFocusPolicy(Qt::TabFocus);
    setCursor(etkin() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (!hazir_)
        setToolTip(yapilandirilmamisIpucu(platform));
    // The widget stays enabled without an action, so clicks still arrive here. The check keeps an
    // empty std::function from being called, which would throw. etkin() does not look at mesgul_:
    // a busy button ignores clicks only when it was given no action.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (etkin())
            eylem_();
    });
    // The animation exists for a busy button alone and is its child, so it ends with the button.
    // One turn takes 900 ms and the loop count of -1 repeats it without end.
    if (mesgul_) {
        donme_ = new QVariantAnimation(this);
        donme_->setStartValue(0.0);
        donme_->setEndValue(360.0);
        donme_->setDuration(900);
        donme_->setLoopCount(-1);
        connect(donme_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
            aci_ = v.toReal();
            update();
        });
        donme_->start();
    }
}

QSize DjBaglaDugmesi::sizeHint() const {
    const QFontMetrics fm(etiketYazisi());
    // Left margin 14, icon 14, gap 7, text, right margin 14: a text 80 pixels wide asks for 129.
    // paintEvent places the icon and label by the same numbers, so change them together.
    return {14 + 14 + 7 + fm.horizontalAdvance(text()) + 14, 36};
}

void DjBaglaDugmesi::enterEvent(QEnterEvent *olay) {
    uzerinde_ = true;
    update();
    QAbstractButton::enterEvent(olay);
}

void DjBaglaDugmesi::leaveEvent(QEvent *olay) {
    uzerinde_ = false;
    update();
    QAbstractButton::leaveEvent(olay);
}

void DjBaglaDugmesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor renk = hazir_ ? platformRengi(platform_) : QColor::fromRgba(kGri);
    QColor zemin = renk;
    zemin.setAlphaF(uzerinde_ && etkin() ? 0.14 : 0.08);
    QColor kenar = renk;
    kenar.setAlphaF(0.28);
    if (!hazir_) {
        zemin = QColor::fromRgba(Tema::Palet::gri50);
        kenar = QColor::fromRgba(Tema::Palet::gri200);
    }
    // The half pixel inset puts the one pixel rim on whole pixels and keeps it inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(kenar, 1));
    p.setBrush(zemin);
    p.drawRoundedRect(r, 10, 10);
    // Set after the background is drawn, so it fades just the icon and label. A platform that is
    // not ready is already grey and is not faded further.
    if (!etkin() && !mesgul_)
        p.setOpacity(hazir_ ? 0.55 : 1.0);
    const QRectF simge(14, (height() - 14) / 2.0, 14, 14);
    if (mesgul_) {
        p.setPen(QPen(renk, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise, so the minus sign
        // turns the three-quarter arc clockwise. At aci_ 90 it starts at -1440.
        p.drawArc(simge.adjusted(1, 1, -1, -1), int(-aci_ * 16), 270 * 16);
    } else {
        ikonCiz(p, simge, platformIkonu(platform_), 13, renk);
    }
    p.setPen(renk);
    p.setFont(etiketYazisi());
    p.drawText(QRectF(simge.right() + 7, 0, width() - simge.right() - 7, height()),
               Qt::AlignVCenter | Qt::AlignLeft, text());
}

QWidget *djNot(char32_t ikon, const QString &metin, QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *s = dpxYatayDuzen(w, 6, {0, 4, 0, 0});
    auto *simge = new IkonEtiketi(Ikon{ikon}, 10, QColor::fromRgba(kGri), w);
    s->addWidget(simge, 0, Qt::AlignTop);
    auto *l = new QLabel(metin, w);
    l->setObjectName(QStringLiteral("not"));
    // Plain text keeps markup characters in the message as they are instead of letting the label
    // guess rich text.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: %1; font-size: 11.2px;").arg(Tema::stilRengi(kGri)));
    s->addWidget(l, 1);
    return w;
}

QFrame *djSerit(DjSeritRengi renk, const QString &metin, QWidget *ust) {
    const bool sari = renk == DjSeritRengi::sari;
    const QRgb arka = sari ? Tema::Palet::amber50 : Tema::Palet::kirmizi50;
    const QRgb kenar = sari ? Tema::Palet::amber200 : Tema::Palet::kirmizi200;
    const QRgb yazi = sari ? Tema::Palet::amber800 : Tema::Palet::kirmizi700;
    auto *f = new QFrame(ust);
    f->setObjectName(sari ? QStringLiteral("seritSari") : QStringLiteral("seritKirmizi"));
    // The rule is bound to the object name, so the border does not spread to the labels inside,
    // which are frames too. The name must therefore be set before this line reads it.
    f->setStyleSheet(
        QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 12px; }")
            .arg(f->objectName(), Tema::stilRengi(arka), Tema::stilRengi(kenar)));
    auto *s = dpxYatayDuzen(f, 10, {14, 10, 14, 10});
    s->addWidget(new IkonEtiketi(Ikon{0xf071}, 13, QColor::fromRgba(yazi), f), 0, Qt::AlignTop);
    auto *l = new QLabel(metin, f);
    l->setObjectName(QStringLiteral("seritMetni"));
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: %1; font-size: 12.6px;").arg(Tema::stilRengi(yazi)));
    s->addWidget(l, 1);
    return f;
}

} // namespace tarvix
