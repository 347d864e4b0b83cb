#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <optional>

namespace tarvix {

// Everything the transition scene shows at the transition value t (0..1 over 1550 ms).
struct SahneKaresi {
    qreal perdeOpakligi = 0; // the veil and its halo
    qreal olcek = 1;         // the content, entering from depth
    qreal opaklik = 0;
    qreal bulaniklik = 0;       // 0 below 0.05: no blur
    std::optional<qreal> dongu; // the loading streak's phase, none in the first 500 ms
    qreal tik = 0;              // the check mark's progress
};
SahneKaresi sahneKaresi(qreal t);

// The scene over the whole login screen while its closing transition plays: the two halves of the
// screen (pictures taken when it began) receding about the window's centre, the veil with its
// halo, and the content announcing the verified session. It takes every mouse click, so nothing
// underneath can be used any more.
class GecisSahnesi : public QWidget {
    Q_OBJECT
public:
    explicit GecisSahnesi(QWidget *ust = nullptr);

    // The pictures of the brand panel (with the version line) and of the login column, and where
    // they stood.
    void yarilariAyarla(QPixmap marka, QRect markaYeri, QPixmap auth, QRect authYeri);
    void metinleriAyarla(const QString &ilkSatir, const QString &ikinciSatir);
    void degerAyarla(qreal t);
    qreal deger() const { return t_; }
    const QString &ilkSatir() const { return ilkSatir_; }
    const QString &ikinciSatir() const { return ikinciSatir_; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void mouseDoubleClickEvent(QMouseEvent *olay) override;
    void wheelEvent(QWheelEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;

private:
    void yariCiz(QPainter &p, const QPixmap &resim, const QRect &yer, qreal olcek, qreal opaklik) const;
    void icerikCiz(QPainter &p, const SahneKaresi &kare);

    qreal t_ = 0;
    QPixmap marka_;
    QRect markaYeri_;
    QPixmap auth_;
    QRect authYeri_;
    QString ilkSatir_;
    QString ikinciSatir_;
};

} // namespace tarvix
