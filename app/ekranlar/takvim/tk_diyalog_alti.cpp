/*
 * Builds the bottom row of a dialog, where a leading stretch pushes the close button and the
 * primary button to the far end.
 */
#include "app/ekranlar/takvim/tk_diyalog_alti.h"

#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"

#include <QHBoxLayout>

namespace tarvix {

QHBoxLayout *tkDiyalogAltSirasi(QWidget *kutu, const QString &kapatEtiketi, DpxDugmeAyari birincil) {
    // The layout is created without a parent, so the caller has to add it to one.
    auto *alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(new DpxDugme({.etiket = kapatEtiketi,
                                 .eylem =
                                     [kutu] {
                                         dpxDiyalogKapat(kutu);
                                     }},
                                kutu));
    // The flag is set whatever the caller passed, and before birincil is moved into the button.
    birincil.birincil = true;
    alt->addWidget(new DpxDugme(std::move(birincil), kutu));
    return alt;
}

} // namespace tarvix
