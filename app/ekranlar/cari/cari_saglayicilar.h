#pragma once

// The cached account reads that screens watch, one family per read, each a per-session service.
// The first seven reload on every cariTazele (folded per turn of the event loop); the form
// options, classifications and movement kinds only when a caller reloads them. Failed loads are
// retried by crYenidenDene.

#include "app/ekranlar/cari/cari_istemci.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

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
TARVIX_OTURUM_SAGLAYICISI(CariListeSaglayici, cariListeProvider, CariSaglayici<CariSorgusu, CariListe>);
TARVIX_OTURUM_SAGLAYICISI(CariOzetSaglayici, cariOzetProvider, CariSaglayici<int, CariOzet>);
TARVIX_OTURUM_SAGLAYICISI(CariDetaySaglayici, cariDetayProvider, CariSaglayici<qint64, CariDetay>);
TARVIX_OTURUM_SAGLAYICISI(CariSeritSaglayici, cariSeritProvider, CariSaglayici<qint64, CariSerit>);
TARVIX_OTURUM_SAGLAYICISI(CariEkstreSaglayici, cariEkstreProvider,
                          CariSaglayici<CariEkstreAnahtari, CariEkstre>);
TARVIX_OTURUM_SAGLAYICISI(CariFaturaSaglayici, cariFaturaProvider,
                          CariSaglayici<CariFaturaAnahtari, CariSayfa<CariFatura>>);
TARVIX_OTURUM_SAGLAYICISI(CariTeklifSaglayici, cariTeklifProvider,
                          CariSaglayici<CariTeklifAnahtari, CariSayfa<CariTeklif>>);
TARVIX_OTURUM_SAGLAYICISI(CariFormSecenekSaglayici, cariFormSecenekProvider,
                          CariSaglayici<int, CariFormSecenekleri>);
TARVIX_OTURUM_SAGLAYICISI(CariSiniflandirmaSaglayici, cariSiniflandirmaProvider,
                          CariSaglayici<int, SiniflandirmaListesi>);
TARVIX_OTURUM_SAGLAYICISI(CariHareketSozlukSaglayici, cariHareketSozlukProvider,
                          CariSaglayici<int, HareketSozlugu>);

} // namespace tarvix
