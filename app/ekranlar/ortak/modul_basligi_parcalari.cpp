/*
 * Builds tabs and header settings from plain values. The function from modulSekmesineGit is made
 * once, when the settings are built, and then receives every chosen tab, the already selected one
 * and one with an empty target included.
 */
#include "app/ekranlar/ortak/modul_basligi_parcalari.h"

#include "app/ekranlar/ortak/modul_sekmesi.h"

namespace tarvix {

DpxSekme modulSekmesi(const char *anahtar, const char *etiket, const char *hedef, char32_t simge) {
    DpxSekme s;
    s.anahtar = QString::fromLatin1(anahtar);
    s.etiket = QString::fromUtf8(etiket);
    s.hedef = QString::fromLatin1(hedef);
    s.simge = Ikon{simge};
    return s;
}

DpxModulBaslik::Ayar modulBasligiAyari(Kapsayici &oturum, QList<DpxSekme> sekmeler, QString seciliAnahtar) {
    DpxModulBaslik::Ayar ayar;
    ayar.sekmeler = std::move(sekmeler);
    ayar.seciliAnahtar = std::move(seciliAnahtar);
    ayar.sekmeSecildi = [git = modulSekmesineGit(oturum)](const DpxSekme &s) {
        git(s);
    };
    return ayar;
}

} // namespace tarvix
