#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace tarvix {

class AnimasyonSaati;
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
    AnimasyonSaati &saat() const { return *saat_; }
    // Brings the lights to the clock's time; repaints only when they visibly moved.
    void ilerle();

protected:
    void paintEvent(QPaintEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    void showEvent(QShowEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;

private:
    void senaryolarDegisti();
    void yerlestir();
    QRect logoKutusu() const;
    void yuzeyiHazirla();
    void isiklariHazirla();
    void arkayiHazirla();
    void logoyuHazirla();

    Kapsayici &kapsayici_;
    SenaryoKaydirici *kaydirici_ = nullptr;
    AnimasyonSaati *saat_;
    int isik_ = -1;     // the lights' drift step
    QRect bulanikAlan_; // the shown picture box, in the panel's coordinates
    // Surface and grid; the lights; both composed at the lights' current step; the lock-up.
    QPixmap yuzey_, isiklar_, arka_, logo_;
    bool arkaKirli_ = true;
};

} // namespace tarvix
