#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

class QLabel;

namespace tarvix {

// A plain-text label in a font and colour that wraps onto more lines: the kit's explanations.
QLabel *kfEtiket(const QString &metin, const QFont &yazi, QRgb renk, Qt::Alignment hiza = Qt::AlignLeft,
                 QWidget *ust = nullptr);

// One line of text in a font and colour, cut with "…" when it gets less room than it asks for:
// the titles, captions and labels of the cafe kit. Its minimum width is that of "…".
class KfYazi : public QWidget {
    Q_OBJECT
public:
    KfYazi(QString metin, QFont yazi, QColor renk, QWidget *ust = nullptr);

    const QString &metin() const { return metin_; }
    const QColor &renk() const { return renk_; }
    void metinAyarla(const QString &metin);
    void renkAyarla(const QColor &renk);
    void hizaAyarla(Qt::Alignment hiza);
    void harfAraligiAyarla(qreal piksel);
    // True when the text does not fit its width and is drawn cut.
    bool kesik() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString metin_;
    QFont yazi_;
    QColor renk_;
    Qt::Alignment hiza_ = Qt::AlignLeft | Qt::AlignVCenter;
};

} // namespace tarvix
