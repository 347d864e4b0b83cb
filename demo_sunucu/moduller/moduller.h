#pragma once

namespace tarvix::demo {

class DemoSunucu;

// Every module of the stand-in server has a folder here, moduller/<ad>/, whose files define
// `<ad>::kaydet` adding its routes (and, if it needs them, documents of its own under veri/<ad>/);
// it joins the list in moduller.cpp with one line.
void modulleriKaydet(DemoSunucu &sunucu);

} // namespace tarvix::demo
