#include "app/ekranlar/kasa/cekirdek/kasa_islem_akisi.h"

#include "app/ekranlar/kasa/cekirdek/kasa_aktarim.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

KsIslemAkisiTemel::KsIslemAkisiTemel(Kalicilik kalicilik, KsYazma yazma, KsAkisAyari ayar, QObject *ust)
    : KsAkisTemeli(std::move(kalicilik), ust), yazma_(yazma), ayar_(ayar) {}

KsHata KsIslemAkisiTemel::geriYuklemeHatasi() const {
    return KsHata(ksBelirsizMetni(yazma_), std::nullopt, ApiErrorKind::unknown, Json::object(), QString(),
                  /*belirsiz=*/true, /*ucYok=*/false, yazma_);
}

KsHata KsIslemAkisiTemel::siniflandir(std::exception_ptr hata) const {
    try {
        if (hata)
            std::rethrow_exception(hata);
    } catch (const KsHata &h) {
        if (h.sunucuKodu() == u"ISLEM_ID_CAKISMA")
            return h.belirsizOlarak(kCakisma);
        if (!h.belirsiz() && oncedenGonderildi_ && !h.yazilmadiginaKanit())
            return h.belirsizOlarak();
        return h;
    } catch (...) {
    }
    // Anything else broke while sending or reading the answer: nobody knows what the server did.
    return KsHata(ksBelirsizMetni(yazma_), std::nullopt, ApiErrorKind::invalidResponse, Json::object(),
                  QString(), /*belirsiz=*/true, /*ucYok=*/false, yazma_);
}

void KsIslemAkisiTemel::kayitsizBitir() {
    // Nothing went out: a plain failure, and a new write may start at once.
    asama_ = KsAkisAsamasi::hata;
    islemId_.reset();
    hata_ = KsHata(kKayitYazilamadi, std::nullopt, ApiErrorKind::unknown, Json::object(), QString(),
                   /*belirsiz=*/false, /*ucYok=*/false, yazma_);
    bildir();
}

QCoro::Task<std::optional<Json>> ksIslemSonucuSor(KasaAktarim &aktarim, QString islemId, QString tur) {
    const KasaIslemDurumu durum = co_await aktarim.islemDurumu(std::move(islemId));
    if (!durum.tamamlandiMi(tur))
        co_return std::nullopt;
    co_return durum.yanit;
}

const KsAkisAyari &kasaAkisAyariProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KsAkisAyari>();
}

} // namespace tarvix
