#pragma once

#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QRgb>

namespace tarvix {

// A small round badge with a count over the top-right corner of another widget, or of a square
// inside it (the "2" of a filters button, the unread count of the top bar's bell). It stands
// beside that widget, in its parent, so that it may reach over the widget's edge while the
// widget keeps its own width in a bar; it follows the widget as it moves, resizes, shows, hides
// and changes parent, stays above it, lets clicks through, and goes with it. A badge without a
// parent's widget to stand in stands in the widget itself.
class DpxKoseRozeti : public QLabel {
    Q_OBJECT
public:
    // The count in the accent blue over hedef's corner.
    DpxKoseRozeti(QWidget *hedef, int sayi);
    // kare: the part of hedef it sits on; zemin: its colour. Empty (hidden) until it has a text.
    DpxKoseRozeti(QWidget *hedef, QRect kare, QRgb zemin);

    // Shown while the text is not empty and hedef is shown.
    void metinAyarla(const QString &metin);
    int sayi() const { return text().toInt(); }

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;

private:
    void yerlestir();

    QPointer<QWidget> hedef_;
    QRect kare_; // empty: the whole of hedef
    QRgb zemin_;
};

} // namespace tarvix
