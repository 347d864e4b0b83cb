#pragma once

// A request awaited with its failure held as the agency's error record, for a caller that keeps
// the record to show or judge later (its kind, whether the outcome is open).

#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/ortak/istek_yaniti.h"

#include <optional>
#include <utility>

namespace tarvix {

template <class T> struct DjIstekSonucu {
    std::optional<T> deger;
    std::optional<DjHata> hata; // set when the request failed
};

template <class T> QCoro::Task<DjIstekSonucu<T>> djIstekSonucu(QCoro::Task<T> istek) {
    QCoro::Task<IstekYaniti<T>> gorev = yanitiBekle(std::move(istek));
    IstekYaniti<T> yanit = co_await std::move(gorev);
    DjIstekSonucu<T> sonuc;
    sonuc.deger = std::move(yanit.deger);
    if (yanit.hata)
        sonuc.hata = DjHata::den(yanit.hata);
    co_return sonuc;
}

} // namespace tarvix
