/*
 * Swaps a state card into a scroll page and rebuilds it only when its message changes.
 */
#include "app/ekranlar/teklif/tkl_durum_yigini.h"

#include "app/ekranlar/teklif/teklif_hata_metni.h"
#include "app/kit/dpx_kaydirma_alani.h"

#include <QFrame>
#include <QScrollArea>

namespace tarvix {

TklDurumYigini::TklDurumYigini(QWidget *ust) : QStackedWidget(ust), durumSayfasi_(dpxKaydirmaAlani(this)) {
    addWidget(durumSayfasi_);
}

void TklDurumYigini::durumGoster(std::exception_ptr hata, const std::function<QWidget *()> &yap) {
    const QString imza = hata ? tklHataMetni(hata) : QStringLiteral("-");
    // The message is the signature, "-" standing for loading. setWidget() deletes the previous
    // card, so no pointer to it may be kept.
    if (imza != imza_ || !durumSayfasi_->widget()) {
        imza_ = imza;
        durumSayfasi_->setWidget(yap());
    }
    setCurrentWidget(durumSayfasi_);
}

} // namespace tarvix
