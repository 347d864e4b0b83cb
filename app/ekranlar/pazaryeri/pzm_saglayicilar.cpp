/*
 * Binds each cached read to one call of the session's client and to the signals that make it
 * reload. The shared base constructor does the wiring, while each concrete constructor supplies
 * only a loader that unpacks its key into the call's arguments. Two different keys are separate
 * reads, so whatever changes the answer has to be part of the key.
 */
#include "app/ekranlar/pazaryeri/pzm_saglayicilar.h"

#include "app/ekranlar/ortak/tazelenen_aile.h"
#include "app/ekranlar/pazaryeri/pzm_fgun.h"
#include "app/ekranlar/pazaryeri/pzm_finans.h"
#include "app/ekranlar/pazaryeri/pzm_kampanya_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

// Hashes the same fields that the defaulted equality compares, so equal keys always hash alike. A
// field added to the key belongs here too, or keys differing only in it will collide.
size_t qHash(const PzmUrunAnahtari &a, size_t seed) noexcept {
    return qHashMulti(seed, a.kanal, a.q, a.sayfa);
}

size_t qHash(const PzmUrunSatisAnahtari &a, size_t seed) noexcept {
    return qHashMulti(seed, a.kanal, a.ay, a.q, a.siparisNo);
}

template <typename A, typename T>
PzmSaglayici<A, T>::PzmSaglayici(Kapsayici &k, typename SaglayiciAilesi<A, T>::Yukleyici yukleyici,
                                 bool yetenek, YenidenDenemeKurali kural)
    : SaglayiciAilesi<A, T>(std::move(yukleyici), std::move(kural)) {
    // Exactly one of the two refresh sources is attached, so an ordinary hub refresh does not
    // reload the registry.
    if (yetenek)
        tazelemeyeBagla(pzmYetenekTazelemeProvider(k), this);
    else
        tazelemeyeBagla(pzmTazelemeProvider(k), this);
    // Passing this as the context object drops the connection when the family is destroyed. The
    // explicit this-> is required because yenile comes from a base that depends on the template
    // parameters.
    QObject::connect(&pzmOturumIzinleriProvider(k), &PzmOturumIzinleri::degisti, this,
                     [this] { this->yenile(); });
}

// The ad-campaign analysis' cached read lives with its client (pzm_kampanya_istemci.cpp).
template class PzmSaglayici<PzmKampanyaAnahtari, PzmKampanyaAnalizi>;
// The finance month and day live with their records (pzm_finans.cpp, pzm_fgun.cpp).
template class PzmSaglayici<PzmAyAnahtari, PzmFinansTam>;
// The constructor's body is visible only in this source file, so families defined in other sources
// need these explicit instantiations to link. A new key and result pair used elsewhere needs its
// own line.
template class PzmSaglayici<PzmAyAnahtari, PzmFinansGunDetayi>;

namespace {

// The loads run on the session's client; each is a plain call, never a coroutine lambda.
PzmIstemci &istemci(Kapsayici &k) {
    // The loaders capture this reference once, at construction, so the client must outlive the
    // families.
    return pzmIstemciProvider(k);
}

} // namespace

// The int key is ignored because there is a single registry; true selects the PzmYetenekTazeleme
// source.
PzmYeteneklerSaglayici::PzmYeteneklerSaglayici(Kapsayici &k)
    : PzmSaglayici(
          k, [&c = istemci(k)](int) { return c.yetenekler(); }, true) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(PzmYeteneklerSaglayici, pzmYeteneklerProvider)

PzmOperasyonSaglayici::PzmOperasyonSaglayici(Kapsayici &k)
    : PzmSaglayici(k, [&c = istemci(k)](QString kanal) { return c.operasyon(std::move(kanal)); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(PzmOperasyonSaglayici, pzmOperasyonProvider)

PzmDetaySaglayici::PzmDetaySaglayici(Kapsayici &k)
    : PzmSaglayici(k, [&c = istemci(k)](PzmSiparisAnahtari a) { return c.detayPaketi(a.first, a.second); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(PzmDetaySaglayici, pzmDetayProvider)

PzmSorularSaglayici::PzmSorularSaglayici(Kapsayici &k)
    : PzmSaglayici(k, [&c = istemci(k)](PzmSorularAnahtari a) { return c.sorular(a.first, a.second); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(PzmSorularSaglayici, pzmSorularProvider)

PzmSoruDetaySaglayici::PzmSoruDetaySaglayici(Kapsayici &k)
    : PzmSaglayici(k, [&c = istemci(k)](PzmSoruAnahtari a) { return c.soru(a.first, a.second); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(PzmSoruDetaySaglayici, pzmSoruDetayProvider)

PzmUrunlerSaglayici::PzmUrunlerSaglayici(Kapsayici &k)
    : PzmSaglayici(k, [&c = istemci(k)](PzmUrunAnahtari a) { return c.urunler(a.kanal, a.q, a.sayfa); }) {}
// The page number is part of the key, so pages 1 and 2 of one search are separate entries.
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(PzmUrunlerSaglayici, pzmUrunlerProvider)

PzmUrunSatisSaglayici::PzmUrunSatisSaglayici(Kapsayici &k)
    : PzmSaglayici(k, [&c = istemci(k)](PzmUrunSatisAnahtari a) {
          return c.urunSatis(a.kanal, a.ay, a.q, a.siparisNo);
      }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(PzmUrunSatisSaglayici, pzmUrunSatisProvider)

PzmAnaOzetSaglayici::PzmAnaOzetSaglayici(Kapsayici &k)
    : PzmSaglayici(k, [&c = istemci(k)](PzmAyAnahtari a) { return c.anaOzet(a.first, a.second); }, false,
                   {}) {}
// The empty rule passed above replaces the pzmYenidenDene default. The false before it equals the
// default and is written out only to reach that last parameter, so this read still follows
// PzmTazeleme.
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(PzmAnaOzetSaglayici, pzmAnaOzetProvider)

} // namespace tarvix
