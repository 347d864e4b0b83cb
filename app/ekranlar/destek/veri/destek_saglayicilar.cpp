/*
 * Binds the support centre's cached reads to the repository: each family's loader calls a fetch
 * method through a captured pointer, so the repository must outlive the families. Lists and
 * details also follow the refresh counter. Attachment bytes do not; a view returns its watch
 * through birak, which parks it in tutulanlar_ under a timer.
 */
#include "app/ekranlar/destek/veri/destek_saglayicilar.h"

#include "app/ekranlar/destek/veri/destek_repository.h"
#include "app/ekranlar/ortak/tazelenen_aile.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

DestekListesiSaglayici::DestekListesiSaglayici(Kapsayici &oturum, YenidenDenemeKurali kural)
    : SaglayiciAilesi(
          [r = &destekRepositoryProvider(oturum)](DestekSorgusu s) {
              return r->fetchList({.durum = s.durum, .kategori = s.kategori, .q = s.q});
          },
          okumaKuraliVeya(std::move(kural))) {
    tazelemeyeBagla(destekTazelemeProvider(oturum), this);
}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(DestekListesiSaglayici, destekListesiProvider)

DestekDetayiSaglayici::DestekDetayiSaglayici(Kapsayici &oturum, YenidenDenemeKurali kural)
    : SaglayiciAilesi([r = &destekRepositoryProvider(oturum)](qint64 id) { return r->fetchDetail(id); },
                      okumaKuraliVeya(std::move(kural))) {
    tazelemeyeBagla(destekTazelemeProvider(oturum), this);
}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(DestekDetayiSaglayici, destekDetayiProvider)

DestekEkBaytSaglayici::DestekEkBaytSaglayici(Kapsayici &oturum, YenidenDenemeKurali kural)
    : DestekEkBaytSaglayici(
          [r = &destekRepositoryProvider(oturum)](qint64 id) { return r->fetchEkBytes(id); },
          okumaKuraliVeya(std::move(kural))) {}

DestekEkBaytSaglayici::DestekEkBaytSaglayici(Yukleyici yukleyici, YenidenDenemeKurali kural,
                                             std::chrono::milliseconds tutma)
    : SaglayiciAilesi(std::move(yukleyici), std::move(kural)), tutma_(tutma) {}

void DestekEkBaytSaglayici::birak(Izleme izleme) {
    if (!izleme.gecerli())
        return;
    // A failed download is let go with its last view, so that the next view tries again.
    if (!izleme.durum().deger)
        return;
    // The key is read before izleme is moved into the holder, because a moved-from watch may no
    // longer know it.
    const qint64 id = izleme.anahtar();
    auto t = std::make_shared<Tutma>();
    t->izleme = std::move(izleme);
    t->zamanlayici.setSingleShot(true);
    // The callback captures the holder weakly: a strong pointer stored in its own timer's
    // connection would keep it alive for good.
    QObject::connect(&t->zamanlayici, &QTimer::timeout, this, [this, id, zayif = std::weak_ptr<Tutma>(t)] {
        const auto it = tutulanlar_.find(id);
        // Erases only the holder this timer belongs to, not one that has since taken its place
        // under the same id.
        if (it != tutulanlar_.end() && *it == zayif.lock())
            tutulanlar_.erase(it);
    });
    t->zamanlayici.start(tutma_);
    // Replaces an earlier holder of this id together with its timer: handed back at 0 s and again
    // at 200 s, the bytes stay until 500 s.
    tutulanlar_.insert(id, std::move(t));
}

DestekTazeleme &destekTazelemeProvider(Kapsayici &oturum) {
    return oturum.al<DestekTazeleme>();
}

DestekEkBaytSaglayici &destekEkBaytProvider(Kapsayici &oturum) {
    return oturum.al<DestekEkBaytSaglayici>();
}

} // namespace tarvix
