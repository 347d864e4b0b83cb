#pragma once

#include <QWidget>

namespace tarvix {

class Kapsayici;

// The full-window screen shown when the server demands a newer program: nothing else can be
// used until it is updated.
class ZorunluGuncellemeEkrani : public QWidget {
    Q_OBJECT
public:
    explicit ZorunluGuncellemeEkrani(Kapsayici &kapsayici, QWidget *ust = nullptr);

protected:
    void paintEvent(QPaintEvent *olay) override;
};

// The card laid over the bottom of the page when a newer version is ready or being installed.
class GuncellemeHazirKarti : public QWidget {
    Q_OBJECT
public:
    explicit GuncellemeHazirKarti(Kapsayici &kapsayici, QWidget *ust = nullptr);

private:
    void yenile();

    Kapsayici &kapsayici_;
    class QLabel *metin_;
};

} // namespace tarvix
