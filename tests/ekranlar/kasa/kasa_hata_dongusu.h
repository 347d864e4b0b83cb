#pragma once

// The till's fault loops (tests/destek/hata_dongusu.h): a sale, return or close made a few hundred
// times by a till process against the stand-in. The till side is the test program again under an
// entry of its own.

#include "app/ekranlar/kasa/cekirdek/kasa_dosya_depo.h"
#include "app/ekranlar/kasa/cekirdek/kasa_islem_akisi.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "tests/destek/hata_dongusu.h"

#include <qcoro/qcorotimer.h>

#include <chrono>

namespace tarvix::test {

// ---- The till side ----

// The till process's session and files: the API address, token, log and number of writes come
// from the test side's environment. Its client lets an idempotent write wait kKasaAlimMs; the test
// side holds its slow answers kKasaTutmaMs, past that limit.
inline constexpr int kKasaAlimMs = 200;
inline constexpr int kKasaTutmaMs = 2 * kKasaAlimMs;

struct KasaSurucusu : SurucuOrtami {
    KasaSurucusu();

    KasaIstemci istemci;
    KasaDosyaDepo depo;
    KasaYerel yerel;
};

// Drives an open write to its end: asks the server, sends the same id again while it has no
// record, and stops at a final outcome.
template <class T> QCoro::Task<> sonuclandir(KsIslemAkisi<T> *akis) {
    using namespace std::chrono_literals;
    while (akis->asama() == KsAkisAsamasi::belirsiz) {
        const KsSorguSonucu s = co_await akis->durumuSor();
        if (s == KsSorguSonucu::yok)
            co_await akis->tekrarDene();
        else if (s == KsSorguSonucu::ulasilamadi)
            co_await QCoro::sleepFor(30ms);
    }
}

// The till's loops name the shared test side by their own word.
using KasaHataDongusu = HataDongusu;

} // namespace tarvix::test
