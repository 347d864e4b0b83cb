#pragma once

// The icons of the user's shortcuts: the web panel names them by Font Awesome class names
// ("fa-solid fa-house"); the desktop knows the panel's own list of them and shows the bolt for
// any other name.

#include "app/kit/ikon.h"

#include <QString>
#include <QStringList>

namespace tarvix {

// The first class that begins with "fa-" and names no face, looked up in the table; the bolt
// when there is none or it is unknown.
Ikon anaSayfaIkonu(const QString &siniflar);
// The table's names, in the panel's order.
const QStringList &anaSayfaIkonAdlari();

} // namespace tarvix
