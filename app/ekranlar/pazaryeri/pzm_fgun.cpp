/*
 * Reads one day's order lines of a channel. The provider gets a (channel, day) key and passes its
 * halves to finansGun, which awaits the hub client and hands the JSON to the parsers, one
 * PzmFinansSiparisi per entry of "siparisler".
 */
#include "app/ekranlar/pazaryeri/pzm_fgun.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"
#include "app/ekranlar/pazaryeri/pzm_urun_islemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

PzmFinansSiparisi PzmFinansSiparisi::json(const Json &o) {
    PzmFinansSiparisi s;
    s.siparisNo = crS(azAlan(o, "siparis_no"));
    s.musteri = crS(azAlan(o, "musteri"));
    s.netSatis = crD(azAlan(o, "net_satis"));
    s.komisyon = crD(azAlan(o, "komisyon"));
    s.kargo = crD(azAlan(o, "kargo"));
    s.hizmet = crD(azAlan(o, "hizmet"));
    s.ceza = crD(azAlan(o, "ceza"));
    s.maliyet = crD(azAlan(o, "maliyet"));
    s.iadeKargo = crD(azAlan(o, "iade_kargo"));
    s.iadeAdet = crI(azAlan(o, "iade_adet"));
    s.toplamAdet = crI(azAlan(o, "toplam_adet"));
    // The presence of the key decides, not its value. An answer with "ara_kar" 80 and "net_kar" 60
    // fills both fields; one with "net_kar" 60 alone gives araKar 60 and leaves netKar empty.
    if (o.is_object() && o.contains("ara_kar")) {
        s.araKar = crD(azAlan(o, "ara_kar"));
        s.netKar = pzmDn(azAlan(o, "net_kar"));
    } else {
        s.araKar = crD(azAlan(o, "net_kar"));
    }
    return s;
}

PzmFinansGunDetayi PzmFinansGunDetayi::json(const Json &veri) {
    PzmFinansGunDetayi d;
    for (const Json &o : crL(azAlan(veri, "siparisler")))
        d.siparisler << PzmFinansSiparisi::json(o);
    return d;
}

QCoro::Task<PzmFinansGunDetayi> finansGun(PzmIstemci istemci, QString kanal, QString gun) {
    const QString yol = pzmKanalYolu(kanal, QStringLiteral("/finans/gun"));
    PzmIstemci::Sorgu sorgu{{QStringLiteral("tarih"), gun}};
    const Json veri = co_await istemci._getir(yol, std::move(sorgu));
    co_return PzmFinansGunDetayi::json(veri);
}

// The client is captured by reference, so it must live as long as the provider. finansGun takes it
// by value, so a running read works on its own copy.
PzmFinansGunSaglayici::PzmFinansGunSaglayici(Kapsayici &k)
    : PzmSaglayici(k, [&c = pzmIstemciProvider(k)](PzmAyAnahtari a) {
          return finansGun(c, std::move(a.first), std::move(a.second));
      }) {}

PzmFinansGunSaglayici &pzmFinansGunProvider(Kapsayici &k) {
    return k.al<PzmFinansGunSaglayici>();
}

} // namespace tarvix
