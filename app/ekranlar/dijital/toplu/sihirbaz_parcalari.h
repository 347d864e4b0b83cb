#pragma once

// Small drawing helpers the wizard's views share.

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dj_duzen.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>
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

// Plain text on at most satir lines, the last one cut with "…"; as tall as those lines whatever
// its width, so a card's height never depends on its text.
class KisaYazi : public QWidget {
public:
    KisaYazi(int satir, QRgb r, int punto, bool kalin, QWidget *ust = nullptr)
        : QWidget(ust), satir_(satir), renk_(r) {
        QFont f = font();
        f.setPixelSize(punto);
        if (kalin)
            f.setWeight(QFont::DemiBold);
        setFont(f);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setFixedHeight(fontMetrics().lineSpacing() * satir_);
    }
    void setText(const QString &metin) {
        if (metin == metin_)
            return;
        metin_ = metin;
        setToolTip(metin);
        update();
    }
    const QString &text() const { return metin_; }
    void renkAyarla(QRgb r) {
        renk_ = r;
        update();
    }
    QSize sizeHint() const override { return {60, height()}; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setPen(renk(renk_));
        const QFontMetrics fm = fontMetrics();
        QTextLayout duzen(metin_, font());
        duzen.beginLayout();
        int y = 0;
        for (int n = 0; n < satir_; ++n) {
            QTextLine l = duzen.createLine();
            if (!l.isValid())
                break;
            l.setLineWidth(width());
            const QString parca = metin_.mid(l.textStart(), n == satir_ - 1 ? -1 : l.textLength());
            const QString gosterilen =
                n == satir_ - 1 ? fm.elidedText(parca.simplified(), Qt::ElideRight, width()) : parca;
            p.drawText(QRect(0, y, width(), fm.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter,
                       gosterilen.trimmed());
            y += fm.lineSpacing();
        }
        duzen.endLayout();
    }

private:
    int satir_;
    QRgb renk_;
    QString metin_;
};

} // namespace tarvix::dijital_toplu
