#pragma once

#include <QString>

class QWidget;

namespace tarvix {

class Kapsayici;

// "Ana Sayfa" (back to the dashboard) and "Panelde Aç" (the same route in the web panel), side
// by side: the way out of a screen that the desktop cannot show yet.
QWidget *yerTutucuDugmeleri(Kapsayici &kapsayici, const QString &rota, QWidget *ust);

} // namespace tarvix
