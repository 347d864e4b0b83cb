#pragma once

#include <QWidget>

namespace tarvix {

class Kapsayici;

// The left half of the login screen: the word mark, the slides read from the web panel's
// sign-in page (or the built-in slide) with auto-advance, arrows and dots, over the panel's
// lights and grid. Follows the interface language.
class GirisMarkaPaneli : public QWidget {
    Q_OBJECT
public:
    explicit GirisMarkaPaneli(Kapsayici &kapsayici, QWidget *ust = nullptr);
    ~GirisMarkaPaneli() override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    Kapsayici &kapsayici_;
};

} // namespace tarvix
