#pragma once

#include <QLabel>

class QPainter;

namespace tarvix {

// A plain-text label that wraps at its words and breaks a word that is wider than its line (a
// long file name, an address) wherever it must, so that all of it shows inside the width it has:
// QLabel breaks only between words and shows such a word cut at both of its ends. Its text stays
// as given; only the drawing breaks it.
class DpxKirilanEtiket : public QLabel {
public:
    explicit DpxKirilanEtiket(const QString &metin = QString(), QWidget *ust = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    // The text laid out at the width inside the margins: its height, and with a painter drawn.
    qreal dizVeCiz(qreal genislik, QPainter *ressam) const;
};

} // namespace tarvix
