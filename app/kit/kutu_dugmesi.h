#pragma once

#include "app/kit/uzerinde_dugmesi.h"

#include <QAbstractButton>
#include <QColor>
#include <QMargins>

namespace tarvix {

// The buttons of the message boxes: filled in one colour (white label) or outlined (white with a
// grey border), at a given text size and inner spacing. Enter activates a focused one, as in a
// dialog; under the mouse a filled one darkens and an outlined one greys.
class KutuDugmesi : public UzerindeDugmesi {
    Q_OBJECT
public:
    struct Ayar {
        QString etiket;
        QColor dolgu; // invalid: outlined
        qreal yaziBoyu = 13.5;
        QMargins ic{16, 12, 16, 12};
        QColor yazi{}; // the label's colour; invalid: white on a fill, the text colour outlined
    };

    explicit KutuDugmesi(Ayar ayar, QWidget *ust = nullptr);

    const QString &etiket() const { return ayar_.etiket; }
    const QColor &dolgu() const { return ayar_.dolgu; }
    bool dolu() const { return ayar_.dolgu.isValid(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;

private:
    Ayar ayar_;
};

} // namespace tarvix
