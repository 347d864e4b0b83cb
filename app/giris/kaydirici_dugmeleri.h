#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QVariantAnimation;

namespace tarvix {

// An arrow button of the slide scroller: a 34 px frosted circle with a chevron, lifted 1 px
// while hovered. Disabled it is dimmed, shows the "forbidden" pointer and ignores clicks.
class NavDugme : public QWidget {
    Q_OBJECT
public:
    NavDugme(bool sola, std::function<void()> eylem, QWidget *ust = nullptr);

    void etkinAyarla(bool etkin);
    bool etkin() const { return etkin_; }
    bool uzerinde() const { return uzerinde_; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    void vurgula(bool uzerinde);

    bool sola_;
    std::function<void()> eylem_;
    bool etkin_ = true;
    bool uzerinde_ = false;
    double vurgu_ = 0, baslangic_ = 0; // 0 rest, 1 hovered
    QVariantAnimation *gecis_;
};

// The scroller's dots: the shown slide's is a 26 px bar, the others 9 px circles; a change
// animates over 200 ms; a click on a dot runs eylem with its index.
class NoktaSatiri : public QWidget {
    Q_OBJECT
public:
    NoktaSatiri(int adet, std::function<void(int)> eylem, QWidget *ust = nullptr);

    void seciliAyarla(int indeks);
    int secili() const { return secili_; }
    // Dot i's box at rest, for clicks and tests.
    QRectF noktaKutusu(int i) const;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    std::vector<double> kutular() const; // current widths

    std::function<void(int)> eylem_;
    int secili_ = 0;
    std::vector<double> deger_, baslangic_; // 0 circle, 1 bar
    QVariantAnimation *gecis_;
};

} // namespace tarvix
