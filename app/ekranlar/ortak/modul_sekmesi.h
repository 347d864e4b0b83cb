#pragma once

#include <functional>

namespace tarvix {

class Kapsayici;
struct DpxSekme;

// What choosing a tab of a module's header (DpxModulBaslik) does: the tab's target (hedef) becomes
// the main window's route, or, for a web tab, opens in the browser as a path of the web panel.
// The screen of the new route builds the header again.
std::function<void(const DpxSekme &)> modulSekmesineGit(Kapsayici &kapsayici);

} // namespace tarvix
