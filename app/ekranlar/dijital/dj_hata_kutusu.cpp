/*
 * Hands a failure to one place, the hook or the box, and ends when that has been dismissed or
 * answered.
 */
#include "app/ekranlar/dijital/dj_hata_kutusu.h"

#include "app/kit/dpx_hata.h"

namespace tarvix {

QCoro::Task<> djHataGoster(QWidget *baglam, DjHataGoster kanca, QString baslik, QString metin) {
    if (kanca) {
        co_await kanca(std::move(baslik), std::move(metin));
        co_return;
    }
    co_await dpxHata(baglam, std::move(baslik), std::move(metin));
}

} // namespace tarvix
