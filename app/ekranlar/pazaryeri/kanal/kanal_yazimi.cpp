/*
 * Awaits one write to the channel's server and turns an accepted envelope or a thrown failure into
 * a KanalYazimSonucu, so callers handle one result type.
 */
#include "app/ekranlar/pazaryeri/kanal/kanal_yazimi.h"

namespace tarvix {

QString kanalSabitBelirsizMetni(const std::exception_ptr &, const QString &metin) {
    return metin;
}

QCoro::Task<KanalYazimSonucu> kanalYaz(KanalIstemci istemci, KanalYazimi yazim, Json *zarf) {
    KanalYazimSonucu sonuc;
    try {
        QCoro::Task<Json> t =
            istemci.yaz(std::move(yazim.yol), std::move(yazim.govde), yazim.kimlik, yazim.alim);
        Json gelen = co_await std::move(t);
        sonuc.metin = kanalMesaj(gelen);
        if (sonuc.metin.isEmpty())
            sonuc.metin = yazim.tamamMetni;
        if (zarf)
            *zarf = std::move(gelen);
    } catch (...) {
        const std::exception_ptr hata = std::current_exception();
        sonuc.sonuc = kanalHataSonucu(hata);
        // belirsiz is called without a null test and defaults to nullptr, so a caller has to set
        // it, for example to kanalSabitBelirsizMetni.
        sonuc.metin =
            sonuc.sonuc == KanalSonuc::hata ? kanalHataMetni(hata) : yazim.belirsiz(hata, yazim.oneri);
    }
    co_return sonuc;
}

} // namespace tarvix
