/*
 * Turns a download into an MhBelgeSonucu with one of four outcomes: written to be opened, saved,
 * cancelled or failed. The type the server sent decides the way, and kayitYeri is asked just for a
 * type that mhUzanti gives no extension.
 */
#include "app/ekranlar/muhasebe/beyanname/bm_belge.h"

#include "app/core/ozel_gecici_dosya.h"
#include "app/ekranlar/muhasebe/beyanname/bm_mantik.h"

#include <QSaveFile>

namespace tarvix {

MhBelgeSonucu mhBelgeYaz(const RpIndirme &indirme, qint64 id,
                         const std::function<QString(const QString &)> &kayitYeri) {
    MhBelgeSonucu s;
    const QString uzanti = mhUzanti(indirme.icerikTuru);
    const QString ad = mhIndirilenAd(indirme.dosyaAdi, id, uzanti);
    if (!uzanti.isEmpty()) {
        s.yol = ozelGeciciDosyaYaz(ad, indirme.baytlar, &s.hata);
        s.acilacak = !s.yol.isEmpty();
        return s;
    }
    const QString hedef = kayitYeri ? kayitYeri(ad) : QString();
    if (hedef.isEmpty()) {
        s.vazgecildi = true;
        return s;
    }
    // QSaveFile replaces the target at commit, so a failed write leaves an existing file there
    // unchanged.
    QSaveFile f(hedef);
    if (!f.open(QIODevice::WriteOnly) || f.write(indirme.baytlar) != indirme.baytlar.size() || !f.flush() ||
        !f.commit()) {
        s.hata = f.errorString();
        return s;
    }
    s.yol = hedef;
    s.kaydedildi = true;
    return s;
}

} // namespace tarvix
