#pragma once

#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QRgb>

namespace tarvix {

// A count badge over the top-right corner of a square inside a button, reaching 6 px beyond its
// edges. It stands beside the button (in the button's parent) so that the button itself keeps
// the square's width in the bar; it lets clicks through and follows the button's place and
// visibility.
class KoseRozeti : public QLabel {
public:
    // kare: the square inside hedef that the badge sits on.
    KoseRozeti(QWidget *hedef, QRect kare, QRgb zemin);

    // Shown while the text is not empty and the button is shown.
    void metinAyarla(const QString &metin);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void yerlestir();

    QPointer<QWidget> hedef_;
    QRect kare_;
};

} // namespace tarvix
