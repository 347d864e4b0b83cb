#pragma once

#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QRgb>

#include <functional>

namespace tarvix {

// Keeps a badge over the top-right corner of hedef, or of kare inside it, tasma pixels beyond it
// right and up. The badge stands beside hedef, in its parent, so it may reach over hedef's edge
// while hedef keeps its own width in a bar (inside hedef when hedef has no parent); it follows
// hedef as it moves, resizes, shows, hides and changes parent, stays above it, and goes with it.
// It is shown while goster holds and hedef is shown. The kit's corner badge and the cafe's count
// badge stand this way.
class DpxKoseTakibi : public QObject {
public:
    DpxKoseTakibi(QWidget *rozet, QWidget *hedef, QRect kare, int tasma, std::function<bool()> goster);

    QWidget *hedef() const { return hedef_; }
    void yerlestir();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    QWidget *rozet_;
    QPointer<QWidget> hedef_;
    QRect kare_; // empty: the whole of hedef
    int tasma_;
    std::function<bool()> goster_;
};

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
    void paintEvent(QPaintEvent *olay) override;

private:
    DpxKoseTakibi *takip_;
    QRgb zemin_;
};

} // namespace tarvix
