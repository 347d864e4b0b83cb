#include "app/ekranlar/cari/cari_saglayicilar.h"

#include "app/ekranlar/cari/cari_hata_metni.h"
#include "app/ekranlar/cari/cari_yetki.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

size_t qHash(const CariFaturaAnahtari &a, size_t seed) noexcept {
    return qHashMulti(seed, a.id, a.sayfa, a.yon);
}

template <typename A, typename T>
CariSaglayici<A, T>::CariSaglayici(Kapsayici &kapsayici, typename SaglayiciAilesi<A, T>::Yukleyici yukleyici,
                                   bool tazelenir)
    : SaglayiciAilesi<A, T>(std::move(yukleyici), crYenidenDene) {
    if (tazelenir)
        QObject::connect(&cariTazelemeProvider(kapsayici), &CariTazeleme::degisti, this,
                         [this] { this->yenile(); });
}

namespace {

// The loads run on the session's client; each is a plain function call, never a coroutine lambda.
CariIstemci &istemci(Kapsayici &k) {
    return cariIstemciProvider(k);
}

} // namespace

CariListeSaglayici::CariListeSaglayici(Kapsayici &k)
    : CariSaglayici(
          k, [&c = istemci(k)](CariSorgusu s) { return c.liste(std::move(s)); }, true) {}

CariOzetSaglayici::CariOzetSaglayici(Kapsayici &k)
    : CariSaglayici(
          k, [&c = istemci(k)](int) { return c.ozet(); }, true) {}

CariDetaySaglayici::CariDetaySaglayici(Kapsayici &k)
    : CariSaglayici(
          k, [&c = istemci(k)](qint64 id) { return c.detay(id); }, true) {}

CariSeritSaglayici::CariSeritSaglayici(Kapsayici &k)
    : CariSaglayici(
          k, [&c = istemci(k)](qint64 id) { return c.serit(id); }, true) {}

CariEkstreSaglayici::CariEkstreSaglayici(Kapsayici &k)
    : CariSaglayici(
          k, [&c = istemci(k)](CariEkstreAnahtari a) { return c.ekstre(a.first, a.second); }, true) {}

CariFaturaSaglayici::CariFaturaSaglayici(Kapsayici &k)
    : CariSaglayici(
          k, [&c = istemci(k)](CariFaturaAnahtari a) { return c.faturalar(a.id, a.sayfa, a.yon); }, true) {}

CariTeklifSaglayici::CariTeklifSaglayici(Kapsayici &k)
    : CariSaglayici(
          k, [&c = istemci(k)](CariTeklifAnahtari a) { return c.teklifler(a.first, a.second); }, true) {}

CariFormSecenekSaglayici::CariFormSecenekSaglayici(Kapsayici &k)
    : CariSaglayici(
          k, [&c = istemci(k)](int) { return c.formSecenekleri(); }, false) {}

CariSiniflandirmaSaglayici::CariSiniflandirmaSaglayici(Kapsayici &k)
    : CariSaglayici(
          k, [&c = istemci(k)](int) { return c.siniflandirmalar(); }, false) {}

CariHareketSozlukSaglayici::CariHareketSozlukSaglayici(Kapsayici &k)
    : CariSaglayici(
          k, [&c = istemci(k)](int) { return c.hareketTurleri(); }, false) {}

CariListeSaglayici &cariListeProvider(Kapsayici &k) {
    return k.al<CariListeSaglayici>();
}
CariOzetSaglayici &cariOzetProvider(Kapsayici &k) {
    return k.al<CariOzetSaglayici>();
}
CariDetaySaglayici &cariDetayProvider(Kapsayici &k) {
    return k.al<CariDetaySaglayici>();
}
CariSeritSaglayici &cariSeritProvider(Kapsayici &k) {
    return k.al<CariSeritSaglayici>();
}
CariEkstreSaglayici &cariEkstreProvider(Kapsayici &k) {
    return k.al<CariEkstreSaglayici>();
}
CariFaturaSaglayici &cariFaturaProvider(Kapsayici &k) {
    return k.al<CariFaturaSaglayici>();
}
CariTeklifSaglayici &cariTeklifProvider(Kapsayici &k) {
    return k.al<CariTeklifSaglayici>();
}
CariFormSecenekSaglayici &cariFormSecenekProvider(Kapsayici &k) {
    return k.al<CariFormSecenekSaglayici>();
}
CariSiniflandirmaSaglayici &cariSiniflandirmaProvider(Kapsayici &k) {
    return k.al<CariSiniflandirmaSaglayici>();
}
CariHareketSozlukSaglayici &cariHareketSozlukProvider(Kapsayici &k) {
    return k.al<CariHareketSozlukSaglayici>();
}

} // namespace tarvix
