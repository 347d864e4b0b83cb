#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace tarvix {

class Kapsayici;

// Wraps the root view's whole content: a mandatory update replaces it with the update screen
// (splash and login screen included); otherwise, for a signed-in user outside the login screen's
// hold, the update card lies over the bottom of the page while an update is offered and not
// postponed, or being installed.
class GuncellemeKatmani : public QWidget {
    Q_OBJECT
public:
    static constexpr int kYanBosluk = 16;
    static constexpr int kAltBosluk = 18;

    GuncellemeKatmani(Kapsayici &kapsayici, QWidget *icerik, std::function<bool()> tutuluyor,
                      QWidget *ust = nullptr);

    QWidget *icerik() const { return icerik_; }
    QWidget *zorunluEkran() const { return zorunlu_; }
    QWidget *kart() const { return kart_; }

    void yenile();

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void yerlestir();

    Kapsayici &kapsayici_;
    QWidget *icerik_;
    std::function<bool()> tutuluyor_;
    QPointer<QWidget> zorunlu_;
    QPointer<QWidget> kart_;
};

} // namespace tarvix
