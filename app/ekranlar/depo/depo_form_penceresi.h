#pragma once

#include "app/kit/dpx_pencere.h"

#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;

namespace tarvix {

// What a form body is given by the frame it stands in: an error to show over the screen, the
// frame's busy state, and closing it with a value.
struct DepoFormBaglari {
    std::function<void(const QString &baslik, const QString &detay)> hata;
    std::function<void(bool)> mesgul;
    std::function<void(const QVariant &)> bitti;
};

// Opens a warehouse form (ayar.govde, with its title, primary button and action) in the kit's
// dialog frame, which a click outside does not close, nor Escape while it is busy. bagla hands
// the body its links before it shows. The value the body closed with; an invalid one when the
// user closed the frame.
QCoro::Task<QVariant> depoFormuAc(QWidget *baglam, DpxPencere::Ayar ayar,
                                  std::function<void(DepoFormBaglari)> bagla);

} // namespace tarvix
