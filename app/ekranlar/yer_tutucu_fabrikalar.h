#pragma once

#include "app/ekranlar/ekran_kurucu.h"

namespace tarvix {

// The route factories of modules whose screens are not written yet: each claims the paths its
// module will serve and gives the stand-in screen with the route's parameters. The resolver asks
// them after every module, so a module that lands takes its paths over in its own registration;
// the stand-in then serves only a container without that module.
// The invoice module's paths, for a container without that module (another module's tests): a
// link there still leads to a screen of the desktop rather than to the browser.
EkranKurucu faturaYerTutucusu(const RotaParcalari &rota);
EkranKurucu pazaryeriYerTutucusu(const RotaParcalari &rota);
EkranKurucu geriBildirimYerTutucusu(const RotaParcalari &rota);
EkranKurucu teklifYerTutucusu(const RotaParcalari &rota);
// Asked only for the staff paths of the resolver's table.
EkranKurucu personelYerTutucusu(const RotaParcalari &rota);

} // namespace tarvix
