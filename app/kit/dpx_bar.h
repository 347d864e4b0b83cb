#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QPainter;

namespace tarvix {

// A thin progress bar: a pale track and, from the left, the filled share in the colour of a tone
// key ("err" red, "warn" amber, anything else blue).
class DpxBar : public QWidget {
    Q_OBJECT
public:
    explicit DpxBar(double yuzde, QString ton = {}, QWidget *ust = nullptr);

    double yuzde() const { return yuzde_; }
    const QString &ton() const { return ton_; }
    void ayarla(double yuzde, const QString &ton);

    static constexpr int kYukseklik = 6;
    static constexpr int kEnAzGenislik = 60;

    static QColor renk(const QString &ton);
    // The filled share of the track, 0 … 1; a value that is not a number counts as empty.
    static double doluluk(double yuzde);
    static void ciz(QPainter &ressam, const QRectF &iz, double yuzde, const QString &ton);

    QSize sizeHint() const override { return {kEnAzGenislik, kYukseklik}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    double yuzde_;
    QString ton_;
};

} // namespace tarvix
