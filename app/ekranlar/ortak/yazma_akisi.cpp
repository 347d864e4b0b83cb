#include "app/ekranlar/ortak/yazma_akisi.h"

#include "app/ekranlar/ortak/modul_hata_kurallari.h"

namespace tarvix {

YazmaCikisi yazmaCikisi(const ModulHatasi &hata, bool kanit, bool oncedenBelirsiz) {
    if (hata.belirsiz())
        return YazmaCikisi::belirsiz;
    // A server error may come after the write was stored, whatever a module's table trusts of
    // its body; only "not implemented" says that nothing ran.
    const int durum = hata.kod().value_or(0);
    if (durum >= 500 && durum != 501 && !kanit)
        return YazmaCikisi::sunucuHatasi;
    if (oncedenBelirsiz && !kanit)
        return YazmaCikisi::oncekiBelirsiz;
    return YazmaCikisi::kesin;
}

QString yazmaBelirsizMetni(const ModulHataKurallari &kurallar) {
    return kurallar.belirsiz;
}

} // namespace tarvix
