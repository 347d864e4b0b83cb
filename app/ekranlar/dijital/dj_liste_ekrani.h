#pragma once

#include "app/kit/dpx_liste_ekrani.h"

class QShowEvent;

namespace tarvix {

// An agency screen on the kit's list frame. It takes the keyboard when shown, so that its keys
// work at once without a click into the page first.
class DjListeEkrani : public DpxListeEkrani {
    Q_OBJECT
public:
    explicit DjListeEkrani(QWidget *ust = nullptr);

protected:
    void showEvent(QShowEvent *olay) override;
};

} // namespace tarvix
