#include "app/ekranlar/kargo/etiket/kargo_etiket_saglayicilar.h"

#include "app/ekranlar/kargo/etiket/kargo_etiket_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/yazdirma/oto/baski_istemci.h"
#include "app/yazdirma/yerel_baski_ayari_notifier.h"

namespace tarvix {

// The loads run on the session's client; each is a plain call, never a coroutine lambda.
SablonListesiSaglayici::SablonListesiSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = kargoEtiketIstemciProvider(k)](int) { return c.sablonlar(); },
                      kargoEtiketYenidenDene) {}

OnizlemeVerisiSaglayici::OnizlemeVerisiSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = kargoEtiketIstemciProvider(k)](int) { return c.onizlemeVerisi(); },
                      kargoEtiketYenidenDene) {}

BasimGecmisiSaglayici::BasimGecmisiSaglayici(Kapsayici &k)
    : SaglayiciAilesi(
          [&c = kargoEtiketIstemciProvider(k)](QString kanal) { return c.basimGecmisi(std::move(kanal)); },
          kargoEtiketYenidenDene) {}

YeniSiparislerSaglayici::YeniSiparislerSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = kargoEtiketIstemciProvider(k)](
                          YeniSiparisAnahtari a) { return c.yeniSiparisler(a.second, a.first); },
                      kargoEtiketYenidenDene) {}

// The device key is read at each load: the settings tell whether this computer holds the role.
BaskiAyarlariSaglayici::BaskiAyarlariSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = baskiIstemciProvider(k), &k](int) { return c.ayarlar(cihazAnahtariProvider(k)); },
                      kargoEtiketYenidenDene) {}

BaskiBekleyenleriSaglayici::BaskiBekleyenleriSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = baskiIstemciProvider(k)](int) { return c.bekleyenler(); },
                      kargoEtiketYenidenDene) {}

BaskiGecmisiSaglayici::BaskiGecmisiSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = baskiIstemciProvider(k)](int) { return c.gecmis(); }, kargoEtiketYenidenDene) {}

SablonListesiSaglayici &sablonListesiProvider(Kapsayici &k) {
    return k.al<SablonListesiSaglayici>();
}
OnizlemeVerisiSaglayici &onizlemeVerisiProvider(Kapsayici &k) {
    return k.al<OnizlemeVerisiSaglayici>();
}
BasimGecmisiSaglayici &basimGecmisiProvider(Kapsayici &k) {
    return k.al<BasimGecmisiSaglayici>();
}
YeniSiparislerSaglayici &yeniSiparislerProvider(Kapsayici &k) {
    return k.al<YeniSiparislerSaglayici>();
}

BaskiAyarlariSaglayici &baskiAyarlariProvider(Kapsayici &k) {
    return k.al<BaskiAyarlariSaglayici>();
}
BaskiBekleyenleriSaglayici &baskiBekleyenleriProvider(Kapsayici &k) {
    return k.al<BaskiBekleyenleriSaglayici>();
}
BaskiGecmisiSaglayici &baskiGecmisiProvider(Kapsayici &k) {
    return k.al<BaskiGecmisiSaglayici>();
}

} // namespace tarvix
