/*
 * Wires the till driver: an HTTP client from the container, yerel over depo, and a 200 ms write
 * limit.
 */
#include "tests/ekranlar/kasa/kasa_hata_dongusu.h"

namespace tarvix::test {

using namespace std::chrono_literals;

KasaSurucusu::KasaSurucusu()
    : istemci(auth.kapsayici.al<HttpClient>()), depo(KasaDosyaDepo::varsayilanKlasor()), yerel(depo) {
    istemci.idempotentSureAyarla(std::chrono::milliseconds(kKasaAlimMs));
}

} // namespace tarvix::test
