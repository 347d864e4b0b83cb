#pragma once

#include <QRgb>
#include <QWidget>

#include <optional>

namespace tarvix {

struct KsPalet;

// A label and its value in one line: the label takes the free width (cut with an ellipsis), the
// value stands at the right. Emphasised rows (totals) are bolder and darker.
class KsSatir : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString etiket;
        QString deger;
        bool vurgulu = false;
        std::optional<QRgb> degerRengi; // none: the palette's text colour
        qreal yaziBoyu = 13;
        // The value's colour as a palette role, ahead of degerRengi; it follows the palette.
        QRgb KsPalet::*degerRolu = nullptr;
    };

    explicit KsSatir(Ayar ayar, QWidget *ust = nullptr);

    const QString &etiket() const { return ayar_.etiket; }
    const QString &deger() const { return ayar_.deger; }
    void degerAyarla(const QString &deger);
    // The colour the value is drawn in now.
    QRgb degerRengi() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QFont etiketYazisi() const;
    QFont degerYazisi() const;

    Ayar ayar_;
};

} // namespace tarvix
