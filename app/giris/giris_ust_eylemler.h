#pragma once

#include <QWidget>

namespace tarvix {

class DilSecenek;
class Kapsayici;
class PortalDugmesi;

// The top-right actions of the login column: the TR/EN language switch in a frosted pill and,
// 12 px to its right, the accountant-portal button.
class GirisUstEylemler : public QWidget {
    Q_OBJECT
public:
    explicit GirisUstEylemler(Kapsayici &kapsayici, QWidget *ust = nullptr);

    DilSecenek *turkce() const { return tr_; }
    DilSecenek *ingilizce() const { return en_; }
    PortalDugmesi *portal() const { return portal_; }

private:
    void guncelle();

    Kapsayici &kapsayici_;
    DilSecenek *tr_;
    DilSecenek *en_;
    PortalDugmesi *portal_;
};

} // namespace tarvix
