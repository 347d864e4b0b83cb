#pragma once

// Small drawing helpers the wizard's views share.

#include "app/core/tema.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLayout>
#include <QTimer>

#include <functional>

namespace tarvix::dijital_toplu {

inline QColor renk(QRgb r) {
    return QColor::fromRgba(r);
}

// Plain text (server text never turns into markup) in a colour, a pixel size and a weight.
inline QLabel *yazi(const QString &metin, QRgb r, int punto = 0, bool kalin = false, QWidget *ust = nullptr) {
    auto *l = new QLabel(metin, ust);
    l->setTextFormat(Qt::PlainText);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, renk(r));
    l->setPalette(p);
    QFont f = l->font();
    if (punto > 0)
        f.setPixelSize(punto);
    if (kalin)
        f.setWeight(QFont::DemiBold);
    l->setFont(f);
    return l;
}

// Empties a layout; its widgets go on the next turn (one of them may be mid-click).
inline void bosalt(QLayout *l) {
    while (QLayoutItem *o = l->takeAt(0)) {
        if (QWidget *w = o->widget()) {
            w->hide();
            w->deleteLater();
        } else if (QLayout *alt = o->layout()) {
            bosalt(alt);
        }
        delete o;
    }
}

// Half opacity for a control that does nothing now.
inline void soluklastir(QWidget *w, bool soluk) {
    if (!soluk) {
        w->setGraphicsEffect(nullptr);
        return;
    }
    auto *e = new QGraphicsOpacityEffect(w);
    e->setOpacity(0.5);
    w->setGraphicsEffect(e);
}

// A tap runs after the click has finished, so the view may be drawn again meanwhile.
inline void sonra(QObject *o, std::function<void()> f) {
    QTimer::singleShot(0, o, std::move(f));
}

} // namespace tarvix::dijital_toplu
