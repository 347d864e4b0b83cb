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

bool yenidenGonderimReddi(const ModulHatasi &hata) {
    // 400 and 422 judge the body, which is the same as the first send's. Not 409 (it may answer
    // the state the first send made: "already paid"), nor 404 (a delete that went through), nor
    // the refusals of the session or the rate (401, 403, 429), which say nothing of the body.
    const int durum = hata.kod().value_or(0);
    return !hata.belirsiz() && (durum == 400 || durum == 422);
}

QString yazmaBelirsizMetni(const ModulHataKurallari &kurallar) {
    return kurallar.belirsiz;
}

} // namespace tarvix
