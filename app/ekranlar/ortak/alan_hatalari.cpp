/*
 * Turns a refused save's error data into field and message pairs. The exception overload unwraps a
 * caught error and hands it to the ModulHatasi overload, while modulHataVerisi prepares the data
 * those readers search, so that a body-level "errors" object is found too.
 */
#include "app/ekranlar/ortak/alan_hatalari.h"

#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

QList<std::pair<QString, QString>> modulAlanHatalari(const ModulHatasi &hata) {
    const Json &veri = hata.veri();
    const Json *kaynak = &azAlan(veri, "errors");
    // "hatalar" is consulted whenever "errors" is not an object, so a list or text under "errors"
    // doesn't hide it.
    if (!kaynak->is_object())
        kaynak = &azAlan(veri, "hatalar");
    QList<std::pair<QString, QString>> sonuc;
    if (!kaynak->is_object())
        return sonuc;
    for (auto it = kaynak->begin(); it != kaynak->end(); ++it) {
        QString metin;
        if (it.value().is_array()) {
            for (const Json &e : it.value())
                if (metin = azS(e).trimmed(); !metin.isEmpty())
                    break;
        } else if (!it.value().is_null()) {
            metin = azS(it.value()).trimmed();
        }
        if (!metin.isEmpty())
            sonuc.append({QString::fromStdString(it.key()), metin});
    }
    return sonuc;
}

QList<std::pair<QString, QString>> modulAlanHatalari(std::exception_ptr hata) {
    try {
        // Rethrowing a null exception_ptr is undefined, so null skips to the empty result.
        if (hata)
            std::rethrow_exception(hata);
    } catch (const ModulHatasi &h) {
        return modulAlanHatalari(h);
    } catch (...) {
    }
    return {};
}

Json modulHataVerisi(const Json &govde) {
    Json veri = azM(azAlan(govde, "data"));
    // Only the key's presence counts: even a null "errors" in the data keeps the body's out.
    if (const Json &e = azAlan(govde, "errors"); e.is_object() && !veri.contains("errors"))
        veri["errors"] = e;
    return veri;
}

} // namespace tarvix
