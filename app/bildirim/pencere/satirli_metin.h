#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

namespace tarvix::bildirim_penceresi {

// A word-wrapped text of at most a few lines of a fixed height, the last cut with an ellipsis
// when the text goes on. Mouse events pass through to the card under it.
class SatirliMetin : public QWidget {
public:
    // satirBoyu: the height of a line in logical pixels; 0 takes the font's own.
    SatirliMetin(const QString &metin, const QFont &yazi, QColor renk, qreal satirBoyu, int enFazlaSatir,
                 QWidget *ust = nullptr);

    QString metin() const { return metin_; }
    void metinAyarla(const QString &metin);
    // The text as it is drawn at the current width, an ellipsis included.
    QString gorunenMetin() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QStringList satirlar(qreal genislik) const;
    qreal satirBoyu() const;

    QString metin_;
    QFont yazi_;
    QColor renk_;
    qreal satirBoyu_;
    int enFazlaSatir_;
};

} // namespace tarvix::bildirim_penceresi
