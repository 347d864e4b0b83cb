#pragma once

// The cached account reads that screens watch, one family per read, each a per-session service.
// The first seven reload on every cariTazele (folded per turn of the event loop); the form
// options, classifications and movement kinds only when a caller reloads them. Failed loads are
// retried by crYenidenDene.

#include "app/ekranlar/cari/cari_istemci.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

#include <QHashFunctions>

#include <utility>

namespace tarvix {

class Kapsayici;

// An invoice page of an account.
struct CariFaturaAnahtari {
    qint64 id = 0;
    int sayfa = 1;
    QString yon{}; // "gelen", "giden" or empty
    bool operator==(const CariFaturaAnahtari &) const = default;
};
size_t qHash(const CariFaturaAnahtari &a, size_t seed = 0) noexcept;

using CariEkstreAnahtari = std::pair<qint64, int>; // account id, row limit
using CariTeklifAnahtari = std::pair<qint64, int>; // account id, page

// A family of account reads over the session's client. tazelenir: it follows the refresh counter.
template <typename A, typename T> class CariSaglayici : public SaglayiciAilesi<A, T> {
public:
    static constexpr bool kOturumaAit = true;

protected:
    CariSaglayici(Kapsayici &kapsayici, typename SaglayiciAilesi<A, T>::Yukleyici yukleyici, bool tazelenir);
};

// The families without a key are watched under 0.
#define TARVIX_CARI_SAGLAYICI(Ad, A, T)                                                                      \
    class Ad final : public CariSaglayici<A, T> {                                                            \
    public:                                                                                                  \
        explicit Ad(Kapsayici &kapsayici);                                                                   \
    };

TARVIX_CARI_SAGLAYICI(CariListeSaglayici, CariSorgusu, CariListe)
TARVIX_CARI_SAGLAYICI(CariOzetSaglayici, int, CariOzet)
TARVIX_CARI_SAGLAYICI(CariDetaySaglayici, qint64, CariDetay)
TARVIX_CARI_SAGLAYICI(CariSeritSaglayici, qint64, CariSerit)
TARVIX_CARI_SAGLAYICI(CariEkstreSaglayici, CariEkstreAnahtari, CariEkstre)
TARVIX_CARI_SAGLAYICI(CariFaturaSaglayici, CariFaturaAnahtari, CariSayfa<CariFatura>)
TARVIX_CARI_SAGLAYICI(CariTeklifSaglayici, CariTeklifAnahtari, CariSayfa<CariTeklif>)
TARVIX_CARI_SAGLAYICI(CariFormSecenekSaglayici, int, CariFormSecenekleri)
TARVIX_CARI_SAGLAYICI(CariSiniflandirmaSaglayici, int, SiniflandirmaListesi)
TARVIX_CARI_SAGLAYICI(CariHareketSozlukSaglayici, int, HareketSozlugu)

#undef TARVIX_CARI_SAGLAYICI

CariListeSaglayici &cariListeProvider(Kapsayici &kapsayici);
CariOzetSaglayici &cariOzetProvider(Kapsayici &kapsayici);
CariDetaySaglayici &cariDetayProvider(Kapsayici &kapsayici);
CariSeritSaglayici &cariSeritProvider(Kapsayici &kapsayici);
CariEkstreSaglayici &cariEkstreProvider(Kapsayici &kapsayici);
CariFaturaSaglayici &cariFaturaProvider(Kapsayici &kapsayici);
CariTeklifSaglayici &cariTeklifProvider(Kapsayici &kapsayici);
CariFormSecenekSaglayici &cariFormSecenekProvider(Kapsayici &kapsayici);
CariSiniflandirmaSaglayici &cariSiniflandirmaProvider(Kapsayici &kapsayici);
CariHareketSozlukSaglayici &cariHareketSozlukProvider(Kapsayici &kapsayici);

} // namespace tarvix
