#include "app/ekranlar/destek/veri/destek_saglayicilar.h"

#include "app/ekranlar/destek/veri/destek_repository.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

YenidenDenemeKurali kuralVeya(YenidenDenemeKurali kural) {
    return kural ? std::move(kural) : YenidenDenemeKurali(&ModulAktarim::okumaTekrari);
}

template <typename Aile> void tazelemeyeBagla(Kapsayici &oturum, Aile *aile) {
    QObject::connect(&destekTazelemeProvider(oturum), &TazelemeSayaci::degisti, aile,
                     [aile] { aile->yenile(); });
}

} // namespace

DestekListesiSaglayici::DestekListesiSaglayici(Kapsayici &oturum, YenidenDenemeKurali kural)
    : SaglayiciAilesi(
          [r = &destekRepositoryProvider(oturum)](DestekSorgusu s) {
              return r->fetchList({.durum = s.durum, .kategori = s.kategori, .q = s.q});
          },
          kuralVeya(std::move(kural))) {
    tazelemeyeBagla(oturum, this);
}

DestekDetayiSaglayici::DestekDetayiSaglayici(Kapsayici &oturum, YenidenDenemeKurali kural)
    : SaglayiciAilesi([r = &destekRepositoryProvider(oturum)](qint64 id) { return r->fetchDetail(id); },
                      kuralVeya(std::move(kural))) {
    tazelemeyeBagla(oturum, this);
}

DestekEkBaytSaglayici::DestekEkBaytSaglayici(Kapsayici &oturum, YenidenDenemeKurali kural)
    : DestekEkBaytSaglayici(
          [r = &destekRepositoryProvider(oturum)](qint64 id) { return r->fetchEkBytes(id); },
          kuralVeya(std::move(kural))) {}

DestekEkBaytSaglayici::DestekEkBaytSaglayici(Yukleyici yukleyici, YenidenDenemeKurali kural,
                                             std::chrono::milliseconds tutma)
    : SaglayiciAilesi(std::move(yukleyici), std::move(kural)), tutma_(tutma) {}

void DestekEkBaytSaglayici::birak(Izleme izleme) {
    if (!izleme.gecerli())
        return;
    // A failed download is let go with its last view, so that the next view tries again.
    if (!izleme.durum().deger)
        return;
    const qint64 id = izleme.anahtar();
    auto t = std::make_shared<Tutma>();
    t->izleme = std::move(izleme);
    t->zamanlayici.setSingleShot(true);
    QObject::connect(&t->zamanlayici, &QTimer::timeout, this, [this, id, zayif = std::weak_ptr<Tutma>(t)] {
        const auto it = tutulanlar_.find(id);
        if (it != tutulanlar_.end() && *it == zayif.lock())
            tutulanlar_.erase(it);
    });
    t->zamanlayici.start(tutma_);
    tutulanlar_.insert(id, std::move(t));
}

DestekTazeleme &destekTazelemeProvider(Kapsayici &oturum) {
    return oturum.al<DestekTazeleme>();
}

DestekListesiSaglayici &destekListesiProvider(Kapsayici &oturum) {
    return oturum.al<DestekListesiSaglayici>();
}

DestekDetayiSaglayici &destekDetayiProvider(Kapsayici &oturum) {
    return oturum.al<DestekDetayiSaglayici>();
}

DestekEkBaytSaglayici &destekEkBaytProvider(Kapsayici &oturum) {
    return oturum.al<DestekEkBaytSaglayici>();
}

} // namespace tarvix
