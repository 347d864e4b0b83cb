/*
 * Draws a square, rounded picture that can also serve as a button. The constructor requests the
 * image if it has both an address and a client, and its arrival repaints the widget and emits
 * yuklendi(); until then an icon on grey is drawn. eylemAyarla() decides whether a click does
 * anything, and the hover tint and badge are painted only with an action set.
 */
#include "app/ekranlar/depo/kart/kart_gorseli.h"

#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QPainter>
#include <QPainterPath>

namespace tarvix {

namespace P = Tema::Palet;

KartGorseli::KartGorseli(std::optional<QUrl> adres, int kenar, Ikon bosSimge, TokensizIstemci *istemci,
                         QWidget *ust)
    : UzerindeDugmesi(ust), adres_(std::move(adres)), kenar_(kenar), bosSimge_(bosSimge) {
    setFixedSize(kenar_, kenar_);
    setObjectName(QStringLiteral("kartGorseli"));
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // Runs a copy, so the action may replace eylem_ while it is executing.
        if (const auto eylem = eylem_)
            eylem();
    });
    if (!adres_ || !istemci)
        return;
    // The answer can arrive after the widget is gone.
    QPointer<KartGorseli> ben(this);
    // The client takes only http(s) and answers at once for a picture it holds.
    istemci->gorselGetir(*adres_, this, [ben](const QImage &gelen) {
        if (!ben)
            return;
        ben->resim_ = gelen;
        ben->update();
        Q_EMIT ben->yuklendi();
    });
}

// An empty function turns the button back into a plain picture without tooltip or hand cursor.
void KartGorseli::eylemAyarla(std::function<void()> eylem, const QString &ipucu) {
    eylem_ = std::move(eylem);
    setToolTip(eylem_ ? ipucu : QString());
    setCursor(eylem_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void KartGorseli::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The half-pixel inset keeps the 1-pixel outline sharp and inside the widget.
    const QRectF kutu = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath sekil;
    sekil.addRoundedRect(kutu, 12, 12);
    p.fillPath(sekil, QColor::fromRgba(P::gri100));
    if (resim_.isNull()) {
        ikonCiz(p, kutu, bosSimge_, kenar_ * 0.34, QColor::fromRgba(P::gri300));
    } else {
        p.save();
        p.setClipPath(sekil);
        const QSizeF kaynak = resim_.size();
        // The larger ratio fills the box and crops the excess. A 200x100 image in a 99x99 box
        // scales by 0.99 to 198x99, losing 49.5 on the left and right.
        const qreal olcek = std::max(kutu.width() / kaynak.width(), kutu.height() / kaynak.height());
        const QSizeF hedef = kaynak * olcek;
        p.drawImage(QRectF(kutu.center() - QPointF(hedef.width(), hedef.height()) / 2, hedef), resim_);
        p.restore();
    }
    p.setPen(QPen(QColor::fromRgba(P::gri200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sekil);
    if (!eylem_)
        return;
    if (uzerinde_)
        p.fillPath(sekil, QColor::fromRgba(Tema::saydam(P::siyah, 0x1F)));
    const QRectF rozet(kutu.right() - 24, kutu.bottom() - 24, 22, 22);
    p.setPen(QPen(QColor::fromRgba(P::beyaz), 2));
    p.setBrush(QColor::fromRgba(P::mavi600));
    p.drawEllipse(rozet);
    ikonCiz(p, rozet, Ikon{0xf304}, 10, QColor::fromRgba(P::beyaz));
}

} // namespace tarvix
