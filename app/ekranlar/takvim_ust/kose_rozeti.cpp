/*
 * Places a small text label over a corner of another widget and keeps it there. An event filter on
 * that widget reports moves, resizes, visibility, stacking and a new parent, and each of these,
 * like a new text, leads to the one method that decides on showing and computes the place.
 */
#include "app/ekranlar/takvim_ust/kose_rozeti.h"

#include "app/core/tema.h"
#include "app/kit/dpx_yazi.h"

#include <QEvent>

namespace tarvix {

KoseRozeti::KoseRozeti(QWidget *hedef, QRect kare, QRgb zemin)
    : QLabel(hedef->parentWidget() ? hedef->parentWidget() : hedef), hedef_(hedef), kare_(kare) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAlignment(Qt::AlignCenter);
    setFont(dpxYazi(10, QFont::Bold));
    setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 2px solid %2; "
                                 "border-radius: 9px; padding: 0 3px; }")
                      .arg(Tema::stilRengi(zemin), Tema::stilRengi(Tema::Palet::beyaz)));
    QLabel::hide();
    hedef->installEventFilter(this);
    // As a sibling the badge would outlive its button, so it is deleted when the button goes; as a
    // child it goes with it anyway.
    if (parentWidget() != hedef)
        connect(hedef, &QObject::destroyed, this, &QObject::deleteLater);
}

void KoseRozeti::metinAyarla(const QString &metin) {
    setText(metin);
    yerlestir();
}

bool KoseRozeti::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == hedef_) {
        switch (olay->type()) {
        case QEvent::ParentChange:
            // setParent() also hides the badge; the placing that follows shows it again if it
            // should be seen.
            if (hedef_->parentWidget() && parentWidget() != hedef_->parentWidget())
                setParent(hedef_->parentWidget());
            yerlestir();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
            yerlestir();
            break;
        default:
            break;
        }
    }
    return QLabel::eventFilter(nesne, olay);
}

void KoseRozeti::yerlestir() {
    if (!hedef_)
        return;
    // A child is hidden along with its button by Qt; a sibling has to check the button's own
    // hidden state.
    const bool goster = !text().isEmpty() && (parentWidget() == hedef_ || !hedef_->isHidden());
    if (!goster) {
        hide();
        return;
    }
    // At least 18 px wide, the height, so a single digit stays round. With a square from x 0 to 35
    // and y 6, the right edge is at 42 and the top at 0, so the narrowest badge starts at x 24.
    const int genislik = std::max(18, fontMetrics().horizontalAdvance(text()) + 10);
    QPoint sagUst(kare_.right() + 1 + 6, kare_.top() - 6);
    if (parentWidget() != hedef_)
        sagUst = hedef_->mapTo(parentWidget(), sagUst);
    setGeometry(sagUst.x() - genislik, sagUst.y(), genislik, 18);
    show();
    // Keeps the badge above the button after the stacking order has changed.
    raise();
}

} // namespace tarvix
