#pragma once

#include <QString>

namespace tarvix {

class Kapsayici;

// How the desktop shows a route: its own screen, the stand-in of a module not written yet
// (HazirlananEkran), or the placeholder of a path the desktop never has (TasinmadiEkrani), which
// only the web panel shows.
enum class RotaTuru { ekran, hazirlanan, tasinmadi };

// Which of the three the route gives in the resolver's table (ekran_coz.h), made from the list of
// the container's process: a screen, a module's stand-in or the placeholder of a path the desktop
// never has. Links inside module screens open the last kind in the web panel.
RotaTuru rotaTuru(Kapsayici &kapsayici, const QString &rota);

} // namespace tarvix
