#pragma once

#include <QWidget>

#include <functional>

namespace tarvix {

// A check box row: the box, the label and an optional grey second line. A click anywhere on the
// row, or Space while it has the focus, flips the value and reports the new one.
class DpxOnayKutusu : public QWidget {
    Q_OBJECT
public:
    DpxOnayKutusu(bool deger, const QString &etiket, const QString &altSatir = {},
                  std::function<void(bool)> degisti = {}, QWidget *parent = nullptr);

    bool deger() const { return deger_; }
    // Shows the value; reports nothing.
    void setDeger(bool deger);
    void setEtiket(const QString &etiket);
    void setAltSatir(const QString &altSatir);
    void setDegisti(std::function<void(bool)> degisti) { degisti_ = std::move(degisti); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;

private:
    void cevir();

    bool deger_;
    QString etiket_;
    QString altSatir_;
    std::function<void(bool)> degisti_;
    bool basili_ = false;
};

} // namespace tarvix
