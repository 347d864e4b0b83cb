#pragma once

#include "platform/ayri_cekirdek.h"

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <memory>

class QPainter;

namespace tarvix {

class AnimasyonSaati;
class KatmanSaati;
class Kapsayici;
class SenaryoKaydirici;

// The left half of the login screen: the word mark, the slides read from the web panel's
// sign-in page (or the built-in slide) with auto-advance, arrows and dots, over the panel's
// lights and grid. Follows the interface language.
class GirisMarkaPaneli : public QWidget {
    Q_OBJECT
public:
    explicit GirisMarkaPaneli(Kapsayici &kapsayici, QWidget *ust = nullptr);
    ~GirisMarkaPaneli() override;

    // The scroller, none while the slides load.
    SenaryoKaydirici *kaydirici() const { return kaydirici_; }
    // The lock-up of logo and word mark, in the panel's coordinates.
    QRect logoKutusu() const;
    AnimasyonSaati &saat() const;
    // Brings the lights to the clock's time; repaints only when they visibly moved.
    void ilerle();
    // Draws the lights for a panel of that size on a thread of its own, while the screen is
    // built: the first paint at that size shows them instead of a preview.
    void katmanlariHazirla(QSize boyut);

protected:
    void paintEvent(QPaintEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    void showEvent(QShowEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;

private:
    void senaryolarDegisti();
    void yerlestir();
    int dikeyBosluk() const;
    int logoAraligi() const;
    void onizlemeCiz(QPainter &p);

    Kapsayici &kapsayici_;
    SenaryoKaydirici *kaydirici_ = nullptr;
    std::unique_ptr<KatmanSaati> saat_;
    int isik_ = -1;     // the lights' drift step
    QRect bulanikAlan_; // the shown picture box, in the panel's coordinates
    // The lights at a quarter of the resolution; the lock-up.
    QImage isiklar_;
    QPixmap logo_;
    // The lights drawn on a worker, for the size and scale they were drawn for.
    struct Katmanlar {
        QSize boyut;
        qreal dpr = 1;
        QImage isiklar;
    };
    AyriIs<Katmanlar> katmanlar_;
    qreal logoDpr_;
    AyriIs<QImage> logoGelecek_; // the lock-up, drawn on a worker for logoDpr_
    bool hazirlanacak_ = false;  // the lights are built right after a preview frame
    bool senaryolarIstendi_ = false;
    double olcek_ = 1; // the slides' scale, chosen for the panel's size
};

} // namespace tarvix
