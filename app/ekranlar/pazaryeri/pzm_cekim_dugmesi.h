#pragma once

// "Şimdi çek": the button over the pull's logic (PzmCekimDenetleyici); its toasts go to the
// window it stands in. The host gives its inputs again at every rebuild; the pull's state stays.

#include "app/ekranlar/pazaryeri/pzm_cekim.h"
#include "app/kit/dpx_dugme.h"

namespace tarvix {

class PzmCekimDugmesi : public DpxDugme {
    Q_OBJECT
public:
    PzmCekimDugmesi(Kapsayici &oturum, const QString &kanal, QWidget *ust = nullptr);
    void ayarla(const PzmCekimDenetleyici::Girdi &girdi);
    PzmCekimDenetleyici &denetleyici() { return *denetleyici_; }

private:
    void ciz();
    PzmCekimDenetleyici *denetleyici_;
};

} // namespace tarvix
