#pragma once

// A gallery's drawing of one dialog: opened over a window, drawn with the window, closed again.

#include "app/kit/dpx_diyalog.h"
#include "tests/destek/galeri.h"

#include <QString>
#include <QWidget>

namespace tarvix::test {

// Shows pencere, opens the dialog ac(&pencere) starts (its task kept while it is drawn), writes
// the window into yol once the animations are past (as pngKaydet writes it) and closes the dialog.
template <class Ac> bool diyalogCiz(QWidget &pencere, const QString &yol, Ac ac) {
    pencere.show();
    olayBekle(30);
    auto gorev = ac(&pencere);
    olayBekle(60);
    const bool tamam = pngKaydet(&pencere, yol, 260);
    if (DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(&pencere))
        k->kapat({});
    olayBekle(30);
    return tamam;
}

} // namespace tarvix::test
