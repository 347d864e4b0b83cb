#pragma once

// A request awaited with its failure held as the text an agency screen shows, for the screens
// that only word a failure (one that judges it keeps the exception: IstekYaniti).

#include "app/ekranlar/dijital/dj_hata_metni.h"
#include "app/ekranlar/ortak/istek_yaniti.h"

#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

template <class T> struct DjYaniti {
    std::optional<T> deger;
    QString hata; // empty when the request answered
};

template <class T> QCoro::Task<DjYaniti<T>> djYanitiBekle(QCoro::Task<T> istek) {
    QCoro::Task<IstekYaniti<T>> gorev = yanitiBekle(std::move(istek));
    IstekYaniti<T> yanit = co_await std::move(gorev);
    DjYaniti<T> sonuc;
    sonuc.deger = std::move(yanit.deger);
    if (yanit.hata)
        sonuc.hata = djHataMetni(yanit.hata);
    co_return sonuc;
}

} // namespace tarvix
