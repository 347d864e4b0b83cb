/*
 * Ties each cached read of the label screens to one client call. A constructor hands its family a
 * load that turns the key into that call, with kargoEtiketYenidenDene as the retry rule. The
 * client is looked up once, in the constructor, and the load keeps a reference to it, so the
 * client has to outlive the family. Families with an int key leave that key unread.
 */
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
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(SablonListesiSaglayici, sablonListesiProvider)

OnizlemeVerisiSaglayici::OnizlemeVerisiSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = kargoEtiketIstemciProvider(k)](int) { return c.onizlemeVerisi(); },
                      kargoEtiketYenidenDene) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(OnizlemeVerisiSaglayici, onizlemeVerisiProvider)

BasimGecmisiSaglayici::BasimGecmisiSaglayici(Kapsayici &k)
    : SaglayiciAilesi(
          [&c = kargoEtiketIstemciProvider(k)](QString kanal) { return c.basimGecmisi(std::move(kanal)); },
          kargoEtiketYenidenDene) {}
// The key is the channel, so each channel has an entry of its own; the load takes it by value and
// moves it on into the call.
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(BasimGecmisiSaglayici, basimGecmisiProvider)

YeniSiparislerSaglayici::YeniSiparislerSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = kargoEtiketIstemciProvider(k)](
                          YeniSiparisAnahtari a) { return c.yeniSiparisler(a.second, a.first); },
                      kargoEtiketYenidenDene) {}
// The key is (basilmislar, kanal) but the client takes the channel first, hence the swap: {true,
// "trendyol"} becomes yeniSiparisler("trendyol", true).
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(YeniSiparislerSaglayici, yeniSiparislerProvider)

// The device key is read at each load: the settings tell whether this computer holds the role.
BaskiAyarlariSaglayici::BaskiAyarlariSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = baskiIstemciProvider(k), &k](int) { return c.ayarlar(cihazAnahtariProvider(k)); },
                      kargoEtiketYenidenDene) {}
// This load also holds the container itself by reference, so k must live as long as a load can
// run.
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(BaskiAyarlariSaglayici, baskiAyarlariProvider)

BaskiBekleyenleriSaglayici::BaskiBekleyenleriSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = baskiIstemciProvider(k)](int) { return c.bekleyenler(); },
                      kargoEtiketYenidenDene) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(BaskiBekleyenleriSaglayici, baskiBekleyenleriProvider)

BaskiGecmisiSaglayici::BaskiGecmisiSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = baskiIstemciProvider(k)](int) { return c.gecmis(); }, kargoEtiketYenidenDene) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(BaskiGecmisiSaglayici, baskiGecmisiProvider)

} // namespace tarvix
