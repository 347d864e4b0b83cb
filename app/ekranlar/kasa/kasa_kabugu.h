#pragma once

#include <QWidget>

namespace tarvix {

class Kapsayici;

// The till-only shell that cashier-only staff get instead of the main shell. Until the till
// itself is built it offers only the sign-out.
class KasaKabugu : public QWidget {
    Q_OBJECT
public:
    explicit KasaKabugu(Kapsayici &kapsayici, QWidget *ust = nullptr);

private:
    void cikisYapTiklandi();

    Kapsayici &kapsayici_;
};

} // namespace tarvix
