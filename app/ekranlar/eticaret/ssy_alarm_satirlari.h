#pragma once

// The lines of an alert box drawn on one widget: a box holds up to a hundred word-wrapped lines,
// and as labels each one was a widget of its own, polished under the box's style sheet and
// measured several times on its first showing (most of the screen's first-load stall). Here the
// lines are measured once for a width and only the exposed ones are drawn.

#include <QFont>
#include <QHash>
#include <QList>
#include <QRgb>
#include <QWidget>

#include <memory>

namespace tarvix {

class SsyAlarmSatirlari : public QWidget {
    Q_OBJECT
public:
    struct Satir {
        QString metin;
        int piksel = 12;
        QFont::Weight agirlik = QFont::Normal;
        QRgb renk = 0;   // none: the palette's text colour
        int girinti = 0; // from the left edge
    };

    // aralik: the space between two lines, as a layout's spacing.
    SsyAlarmSatirlari(QList<Satir> satirlar, int aralik, QWidget *ust = nullptr);
    ~SsyAlarmSatirlari() override;

    const QList<Satir> &satirlar() const { return satirlar_; }
    // The lines' texts, one a line (what a screen reader reads, and what the tests compare).
    QString metin() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void changeEvent(QEvent *olay) override;

private:
    // Shapes the lines' texts, once (also ahead of the first layout, on a turn of its own).
    void sekillendir() const;

    // The lines laid out at one width, with each one's top.
    struct Olcu;
    const Olcu &olc(int genislik) const;
    QFont yazi(int piksel, QFont::Weight agirlik) const;

    QList<Satir> satirlar_;
    int aralik_;
    std::unique_ptr<Olcu> olcu_;
    mutable QHash<int, int> yukseklikler_;
};

} // namespace tarvix
