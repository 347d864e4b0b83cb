#pragma once

// A row action's send on the module's uncertain-write flow: the body goes under the flow's id (the
// same id again while its outcome is open and the body is the same), an open outcome is read back
// when the flow can (found stored, it is stored), and what it came to is told the row action, with
// the stored result as its answer.
//
//   SatirEylemiAyari a{…};
//   a.gonder = [akis, govde, gonderim] { return satirAkistaGonder(akis, govde, gonderim); };

#include "app/ekranlar/ortak/satir_eylemi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <type_traits>

namespace tarvix {

// What the answer says, for the notice (its message and note); none: the action's own title.
template <class T> using SatirMesaji = std::function<QString(const T &)>;

template <class T, class E>
QCoro::Task<SatirYaniti>
satirAkistaGonder(YazmaAkisi<T, E> *akis, Json govde, typename YazmaAkisi<T, E>::Gonderim gonderim,
                  Json ek = Json::object(), SatirMesaji<T> mesaj = {}, SatirMesaji<T> uyari = {}) {
    const QPointer<YazmaAkisiTemeli> ben(akis);
    SatirYaniti y;
    std::optional<T> sonuc;
    try {
        sonuc = co_await akis->yaz(std::move(govde), std::move(gonderim), std::move(ek));
    } catch (const std::exception &e) {
        // A state error (an open write of the row waits to be settled) or the module's record.
        y.sonuc = SatirSonucu::reddedildi;
        y.hata = E::den(e).message();
        co_return y;
    }
    if (!ben)
        co_return y;
    if (akis->asama() == YazmaAsamasi::belirsiz) {
        const YazmaSorgusu s = co_await akis->durumuSor();
        if (!ben)
            co_return y;
        if (s == YazmaSorgusu::tamamlandi)
            sonuc = akis->sonuc();
    }
    if (sonuc || akis->asama() == YazmaAsamasi::basarili) {
        y.sonuc = SatirSonucu::kaydedildi;
        if (sonuc && mesaj)
            y.mesaj = mesaj(*sonuc);
        if (sonuc && uyari)
            y.uyari = uyari(*sonuc);
        if constexpr (std::is_copy_constructible_v<T>)
            if (sonuc)
                y.cevap = std::move(*sonuc);
        co_return y;
    }
    y.sonuc = akis->asama() == YazmaAsamasi::belirsiz ? SatirSonucu::belirsiz : SatirSonucu::reddedildi;
    y.hata = akis->hata() ? akis->hata()->message() : QString();
    co_return y;
}

} // namespace tarvix
