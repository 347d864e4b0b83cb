/*
 * Runs one row write under a request id held per key in the session, and turns its outcome into
 * the row action's answer. The id object learns of success and failure alike through sonuc, which
 * must happen on both paths.
 */
#include "app/ekranlar/dijital/dj_satir_yazimi.h"

#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <exception>
#include <utility>

namespace tarvix {

std::shared_ptr<YazmaKimligi> DjSatirKimlikleri::al(const QString &anahtar) {
    // A reference into the hash: a new key inserts a null pointer, which is then filled in place.
    std::shared_ptr<YazmaKimligi> &k = kimlikler_[anahtar];
    if (!k)
        k = std::make_shared<YazmaKimligi>();
    return k;
}

QCoro::Task<SatirYaniti> djSatirGonder(Kapsayici &oturum, QString anahtar, DjSatirGonderimi gonderim,
                                       DjSatirBildirimi bildirim) {
    // Held here: the session may end while the write runs.
    const std::shared_ptr<YazmaKimligi> kimlik = oturum.al<DjSatirKimlikleri>().al(anahtar);
    const QString istekKimligi = kimlik->al(anahtar);
    SatirYaniti y;
    try {
        // Called inside the try, so a throw while the request is being built is answered like one
        // from the await.
        QCoro::Task<DjKayit> gorev = gonderim(istekKimligi);
        DjKayit k = co_await std::move(gorev);
        kimlik->sonuc({});
        y.sonuc = SatirSonucu::kaydedildi;
        if (bildirim.sunucununMesaji)
            y.mesaj = k.mesaj;
        if (bildirim.alt)
            y.uyari = bildirim.alt(k);
        // Moved last, because the message and the second line are read from k above.
        y.cevap = std::move(k);
    } catch (...) {
        const std::exception_ptr hata = std::current_exception();
        kimlik->sonuc(hata);
        const DjHata h = DjHata::den(hata);
        y.sonuc = h.belirsiz() ? SatirSonucu::belirsiz : SatirSonucu::reddedildi;
        y.hata = bildirim.hataMetni ? bildirim.hataMetni(h) : QString();
        if (y.hata.isEmpty())
            y.hata = h.message();
    }
    co_return y;
}

} // namespace tarvix
