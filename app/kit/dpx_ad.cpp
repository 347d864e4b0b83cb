/*
 * Paints one line of text itself and behaves as a button only while an action is set. The
 * constructor also goes through setEylem, which keeps mouse transparency, cursor and hover flag in
 * step with eylem_. Painting and hover handling then only read that state.
 */
#include "dpx_ad.h"

#include "app/core/tema.h"

#include "dpx_yazi.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace tarvix {

namespace {
constexpr QRgb kKoyu = Tema::Palet::gri900;
} // namespace

DpxAd::DpxAd(const QString &metin, std::function<void()> eylem, QFont::Weight agirlik, QWidget *parent)
    : UzerindeDugmesi(parent), metin_(metin), agirlik_(agirlik) {
    setAccessibleName(metin);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (eylem_) {
            // Run from a copy, so the action may itself call setEylem and replace eylem_ while it
            // is still running.
            const auto eylem = eylem_;
            eylem();
        }
    });
    setEylem(std::move(eylem));
}

void DpxAd::setEylem(std::function<void()> eylem) {
    eylem_ = std::move(eylem);
    // Plain text lets clicks through to whatever holds it (a row, a card).
    setAttribute(Qt::WA_TransparentForMouseEvents, !eylem_);
    if (eylem_) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
        // Cleared so that a hover left from the old action does not show blue as soon as a new one
        // is set.
        uzerinde_ = false;
    }
    update();
}

QFont DpxAd::yazisi() const {
    return dpxYazi(12.8, agirlik_);
}

QSize DpxAd::sizeHint() const {
    const QFontMetricsF olcu(yazisi());
    return QSize(qCeil(olcu.horizontalAdvance(metin_)), qCeil(olcu.height()));
}

QSize DpxAd::minimumSizeHint() const {
    const QFontMetricsF olcu(yazisi());
    // Only the ellipsis has to fit: a layout may squeeze the name, and paintEvent cuts it to the
    // width left.
    return QSize(qCeil(olcu.horizontalAdvance(QStringLiteral("…"))), qCeil(olcu.height()));
}

void DpxAd::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    const QFont yazi = yazisi();
    ressam.setFont(yazi);
    ressam.setPen(QColor(eylem_ && uzerinde_ ? Tema::birincil : kKoyu));
    ressam.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetricsF(yazi).elidedText(metin_, Qt::ElideRight, width()));
}

void DpxAd::enterEvent(QEnterEvent *olay) {
    if (eylem_)
        UzerindeDugmesi::enterEvent(olay);
}

} // namespace tarvix
