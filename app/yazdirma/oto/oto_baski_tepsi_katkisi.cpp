/*
 * Fills the shared station tray builder with the label printer's own texts and page. The session
 * overload reads the service's current state once and passes plain values to the other, so the
 * result is a snapshot that must be rebuilt when the state changes.
 */
#include "app/yazdirma/oto/oto_baski_tepsi_katkisi.h"

#include "app/ekranlar/secili_rota.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/yazdirma/is_dongusu/istasyon_tepsi_katkisi.h"
#include "app/yazdirma/oto/otomatik_baski_servisi.h"

namespace tarvix {

TepsiKatkisi otoBaskiTepsiKatkisi(bool buCihaz, const QString &rozetMetni, bool rozetHatali,
                                  std::function<void(const QString &rota)> git) {
    static const IstasyonTepsiMetinleri kMetinler{.yazici = QStringLiteral("Etiket yazıcısı"),
                                                  .anahtar = QStringLiteral("etiket"),
                                                  .acEtiketi = QStringLiteral("Kargo Etiketi’ni aç"),
                                                  .rota = OtomatikBaskiServisi::kRota};
    return istasyonTepsiKatkisi(kMetinler, buCihaz, rozetMetni, rozetHatali, std::move(git));
}

TepsiKatkisi otoBaskiTepsiKatkisi(Kapsayici &oturum) {
    const OtomatikBaskiDurumu durum = oturum.al<OtomatikBaskiKaynagi>().durum();
    // The callback keeps this pointer, so it may run only while the session container lives.
    Kapsayici *k = &oturum;
    return otoBaskiTepsiKatkisi(durum.buCihaz, durum.rozetMetni(), durum.rozet() == BaskiRozeti::hata,
                                [k](const QString &rota) { ekranaGit(*k, rota); });
}

} // namespace tarvix
