#include "app/ekranlar/fatura/fat_saglayicilar.h"

#include "app/ekranlar/fatura/fat_hata.h"
#include "app/ekranlar/ortak/tazelenen_aile.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

template <typename A, typename T>
FatSaglayici<A, T>::FatSaglayici(Kapsayici &kapsayici, typename SaglayiciAilesi<A, T>::Yukleyici yukleyici,
                                 bool secenek, YenidenDenemeKurali kural)
    : SaglayiciAilesi<A, T>(std::move(yukleyici), std::move(kural)) {
    if (secenek)
        tazelemeyeBagla(fatSecenekTazelemeProvider(kapsayici), this);
    else
        tazelemeyeBagla(fatTazelemeProvider(kapsayici), this);
}

namespace {

// The loads run on the session's client; each is a plain call, never a coroutine lambda.
FatIstemci &istemci(Kapsayici &k) {
    return fatIstemciProvider(k);
}

} // namespace

FatSecenekSaglayici::FatSecenekSaglayici(Kapsayici &k)
    : FatSaglayici(
          k, [&c = istemci(k)](int) { return c.secenekler(); }, true) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(FatSecenekSaglayici, fatSeceneklerProvider)

FatDetaySaglayici::FatDetaySaglayici(Kapsayici &k)
    : FatSaglayici(k, [&c = istemci(k)](qint64 id) { return c.detay(id); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(FatDetaySaglayici, fatDetayProvider)

FatOzetSaglayici::FatOzetSaglayici(Kapsayici &k)
    : FatSaglayici(k, [&c = istemci(k)](int) { return c.ozet(); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(FatOzetSaglayici, fatOzetProvider)

FatIrsaliyeSaglayici::FatIrsaliyeSaglayici(Kapsayici &k)
    : FatSaglayici(k, [&c = istemci(k)](FatSayfaAnahtari a) { return c.irsaliye(a.second, a.first); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(FatIrsaliyeSaglayici, fatIrsaliyeProvider)

FatKuyrukSaglayici::FatKuyrukSaglayici(Kapsayici &k)
    : FatSaglayici(k, [&c = istemci(k)](FatSayfaAnahtari a) { return c.kuyruk(a.first, a.second); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(FatKuyrukSaglayici, fatKuyrukProvider)

FatKuyrukDetaySaglayici::FatKuyrukDetaySaglayici(Kapsayici &k)
    : FatSaglayici(k, [&c = istemci(k)](qint64 id) { return c.kuyrukDetay(id); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(FatKuyrukDetaySaglayici, fatKuyrukDetayProvider)

FatKuyrukSayacSaglayici::FatKuyrukSayacSaglayici(Kapsayici &k)
    : FatSaglayici(k, [&c = istemci(k)](int) { return c.kuyrukSayac(); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(FatKuyrukSayacSaglayici, fatKuyrukSayacProvider)

FatOnaySayacSaglayici::FatOnaySayacSaglayici(Kapsayici &k)
    : FatSaglayici(k, [&c = istemci(k)](int) { return c.onaySayac(); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(FatOnaySayacSaglayici, fatOnaySayacProvider)

FatOnaylarimSaglayici::FatOnaylarimSaglayici(Kapsayici &k)
    : FatSaglayici(k, [&c = istemci(k)](int) { return c.onaylarim(); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(FatOnaylarimSaglayici, fatOnaylarimProvider)

FatKontorSaglayici::FatKontorSaglayici(Kapsayici &k)
    : FatSaglayici(k,
                   [this, &c = istemci(k)](int) {
                       const bool zorla = std::exchange(zorla_, false);
                       return c.kontor(zorla);
                   },
                   false, {}) {}

void FatKontorSaglayici::yenileZorla() {
    zorla_ = true;
    yenile(0);
}

FatKontorSaglayici &fatKontorProvider(Kapsayici &k) {
    return k.al<FatKontorSaglayici>();
}

std::optional<std::exception_ptr> fatOturumUcuHatasi(const SaglayiciDurumu<FatSecenekler> &secenekler,
                                                     std::exception_ptr hata) {
    const FatHata h = FatHata::den(hata);
    if (h.kod() != 403 || !h.sunucuKodu().isEmpty() || h.etkinDegil())
        return hata;
    const auto etkinDegil = [] {
        return std::make_exception_ptr(
            FatHata(FatHata::kEtkinDegil, 403, ApiErrorKind::unknown, Json::object(), {}, {}, false, true));
    };
    if (secenekler.deger)
        return secenekler.deger->surum < 1 ? etkinDegil() : hata;
    if (secenekler.yukleniyor || !secenekler.hata)
        return std::nullopt;
    return FatHata::den(secenekler.hata).etkinDegil() ? etkinDegil() : hata;
}

} // namespace tarvix
