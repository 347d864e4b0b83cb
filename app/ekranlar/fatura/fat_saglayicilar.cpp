#include "app/ekranlar/fatura/fat_saglayicilar.h"

#include "app/ekranlar/fatura/fat_hata.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

template <typename A, typename T>
FatSaglayici<A, T>::FatSaglayici(Kapsayici &kapsayici, typename SaglayiciAilesi<A, T>::Yukleyici yukleyici,
                                 bool secenek, YenidenDenemeKurali kural)
    : SaglayiciAilesi<A, T>(std::move(yukleyici), std::move(kural)) {
    if (secenek)
        QObject::connect(&fatSecenekTazelemeProvider(kapsayici), &FatSecenekTazeleme::degisti, this,
                         [this] { this->yenile(); });
    else
        QObject::connect(&fatTazelemeProvider(kapsayici), &FatTazeleme::degisti, this,
                         [this] { this->yenile(); });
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

FatDetaySaglayici::FatDetaySaglayici(Kapsayici &k)
    : FatSaglayici(k, [&c = istemci(k)](qint64 id) { return c.detay(id); }) {}

FatOzetSaglayici::FatOzetSaglayici(Kapsayici &k)
    : FatSaglayici(k, [&c = istemci(k)](int) { return c.ozet(); }) {}

FatIrsaliyeSaglayici::FatIrsaliyeSaglayici(Kapsayici &k)
    : FatSaglayici(k, [&c = istemci(k)](FatSayfaAnahtari a) { return c.irsaliye(a.second, a.first); }) {}

FatKuyrukSaglayici::FatKuyrukSaglayici(Kapsayici &k)
    : FatSaglayici(k, [&c = istemci(k)](FatSayfaAnahtari a) { return c.kuyruk(a.first, a.second); }) {}

FatKuyrukDetaySaglayici::FatKuyrukDetaySaglayici(Kapsayici &k)
    : FatSaglayici(k, [&c = istemci(k)](qint64 id) { return c.kuyrukDetay(id); }) {}

FatKuyrukSayacSaglayici::FatKuyrukSayacSaglayici(Kapsayici &k)
    : FatSaglayici(k, [&c = istemci(k)](int) { return c.kuyrukSayac(); }) {}

FatOnaySayacSaglayici::FatOnaySayacSaglayici(Kapsayici &k)
    : FatSaglayici(k, [&c = istemci(k)](int) { return c.onaySayac(); }) {}

FatOnaylarimSaglayici::FatOnaylarimSaglayici(Kapsayici &k)
    : FatSaglayici(k, [&c = istemci(k)](int) { return c.onaylarim(); }) {}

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

FatSecenekSaglayici &fatSeceneklerProvider(Kapsayici &k) {
    return k.al<FatSecenekSaglayici>();
}
FatDetaySaglayici &fatDetayProvider(Kapsayici &k) {
    return k.al<FatDetaySaglayici>();
}
FatOzetSaglayici &fatOzetProvider(Kapsayici &k) {
    return k.al<FatOzetSaglayici>();
}
FatKontorSaglayici &fatKontorProvider(Kapsayici &k) {
    return k.al<FatKontorSaglayici>();
}
FatIrsaliyeSaglayici &fatIrsaliyeProvider(Kapsayici &k) {
    return k.al<FatIrsaliyeSaglayici>();
}
FatKuyrukSaglayici &fatKuyrukProvider(Kapsayici &k) {
    return k.al<FatKuyrukSaglayici>();
}
FatKuyrukDetaySaglayici &fatKuyrukDetayProvider(Kapsayici &k) {
    return k.al<FatKuyrukDetaySaglayici>();
}
FatKuyrukSayacSaglayici &fatKuyrukSayacProvider(Kapsayici &k) {
    return k.al<FatKuyrukSayacSaglayici>();
}
FatOnaySayacSaglayici &fatOnaySayacProvider(Kapsayici &k) {
    return k.al<FatOnaySayacSaglayici>();
}
FatOnaylarimSaglayici &fatOnaylarimProvider(Kapsayici &k) {
    return k.al<FatOnaylarimSaglayici>();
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
