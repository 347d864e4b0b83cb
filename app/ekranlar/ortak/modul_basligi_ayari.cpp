/*
 * Turns plain values into tabs and header settings, with the way a chosen tab opens taken from
 * modulSekmesineGit. The secim argument decides whether that function handles a choice directly or
 * behind a check of the tab's target and key.
 */
#include "app/ekranlar/ortak/modul_basligi_ayari.h"

#include "app/ekranlar/ortak/modul_sekmesi.h"

#include <utility>

namespace tarvix {

DpxSekme modulSekmesi(const char *anahtar, const char *etiket, const char *hedef, char32_t simge) {
    DpxSekme s;
    s.anahtar = QString::fromLatin1(anahtar);
    s.etiket = QString::fromUtf8(etiket);
    s.hedef = QString::fromLatin1(hedef);
    s.simge = Ikon{simge};
    return s;
}

DpxModulBaslik::Ayar modulBaslikAyari(Kapsayici &kapsayici, Ikon simge, QString baslik, QString altBaslik,
                                      QList<DpxSekme> sekmeler, QString seciliAnahtar,
                                      QList<QWidget *> eylemler, ModulSekmeSecimi secim) {
    DpxModulBaslik::Ayar a;
    a.simge = simge;
    a.baslik = std::move(baslik);
    a.altBaslik = std::move(altBaslik);
    a.eylemler = std::move(eylemler);
    a.sekmeler = std::move(sekmeler);
    // Copied, not moved: the filtering handler below takes the same key for its own comparison.
    // With "stok" selected, choosing the tab "stok" again then does nothing, while any other tab
    // that has a target opens.
    a.seciliAnahtar = seciliAnahtar;
    auto git = modulSekmesineGit(kapsayici);
    if (secim == ModulSekmeSecimi::hepsi) {
        a.sekmeSecildi = std::move(git);
    } else {
        // A coming-soon tab has nowhere to go, and the selected one does not reload.
        a.sekmeSecildi = [git = std::move(git), secili = std::move(seciliAnahtar)](const DpxSekme &s) {
            if (!s.hedef.isEmpty() && s.anahtar != secili)
                git(s);
        };
    }
    return a;
}

} // namespace tarvix
