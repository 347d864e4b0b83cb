#include "app/ekranlar/dijital/dj_yetkili_dugme.h"

#include "app/ekranlar/dijital/dj_gorunum.h"

#include <QEvent>

namespace tarvix {

DjYetkiliDugme::DjYetkiliDugme(Kapsayici &oturum, QString yetki, DpxDugmeAyari ayar, QWidget *ust)
    : DpxDugme(std::move(ayar), ust), yetki_(std::move(yetki)),
      izleme_(dijitalYetkiProvider(oturum).izle(0)) {
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &DjYetkiliDugme::yenile);
    yenile();
}

bool DjYetkiliDugme::izinli() const {
    return dijital::djYazmaYetkisiVar(izleme_.durum(), yetki_);
}

bool DjYetkiliDugme::event(QEvent *olay) {
    // Showing a button without a parent would make it a window of its own: the rights are
    // applied again once it has one.
    if (olay->type() == QEvent::ParentChange)
        yenile();
    return DpxDugme::event(olay);
}

void DjYetkiliDugme::yenile() {
    if (!izinli())
        setVisible(false);
    else if (parentWidget())
        setVisible(true);
}

} // namespace tarvix
