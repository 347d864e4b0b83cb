/*
 * Turns the server's data into preferences in which each bad value has a replacement, and resolves
 * a kind to the sound it plays. "sistem" is kept as stored and replaced by the calendar's sound
 * only when sesi is asked.
 */
#include "app/bildirim/bildirim_tercihleri.h"

#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QSet>

namespace tarvix {

BildirimTercihleri BildirimTercihleri::json(const Json &deger) {
    const Json veri = azM(deger);
    BildirimTercihleri t;
    t.sunucudan = true;
    const QString takvim = azS(azAlan(veri, "takvim_sesi")).trimmed();
    t.takvimSesi = bildirimSesiGecerli(takvim) ? takvim : kVarsayilanBildirimSesi;

    const Json &sesler = azAlan(veri, "sesler");
    QList<BildirimSesTanimi> okunan;
    QSet<QString> alinan;
    if (sesler.is_array()) {
        for (const Json &s : sesler) {
            if (!s.is_object())
                continue;
            const QString kod = azS(azAlan(s, "kod")).trimmed();
            // The first entry of a code wins; later duplicates and unknown codes are dropped.
            if (!bildirimSesiGecerli(kod) || alinan.contains(kod))
                continue;
            QString ad = azS(azAlan(s, "ad")).trimmed();
            if (ad.isEmpty())
                ad = bildirimSesiAdi(kod);
            alinan.insert(kod);
            okunan.append({kod, ad});
        }
    }
    // A missing or wholly unusable list offers the built-in sounds, so the choice is never empty.
    t.sesler = okunan.isEmpty() ? bildirimSesleri() : okunan;

    for (const BildirimSesTuru &tur : bildirimSesTurleri()) {
        if (tur.anahtar == kTakvimSesiTuru)
            continue;
        const QString kod = azS(azAlan(veri, tur.anahtar.toStdString())).trimmed();
        // An unknown code is stored as "sistem", so every kind but the calendar gets an entry.
        t.turSesleri.insert(tur.anahtar, bildirimSesiGecerli(kod) ? kod : kSistemBildirimSesi);
    }
    return t;
}

QString BildirimTercihleri::kayitli(const QString &tur) const {
    if (tur == kTakvimSesiTuru)
        return takvimSesi;
    return turSesleri.value(tur, kSistemBildirimSesi);
}

// With takvimSesi "zil", a kind stored as "sistem" plays "zil" and one stored as "gong" plays
// "gong".
QString BildirimTercihleri::sesi(const QString &tur) const {
    const QString secim = kayitli(tur);
    return secim == kSistemBildirimSesi ? takvimSesi : secim;
}

} // namespace tarvix
