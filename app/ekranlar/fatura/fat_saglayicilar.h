#pragma once

// The cached invoice reads that screens watch, one family per read, each a per-session service.
// Every family but the options reloads on FatTazeleme (the options on FatSecenekTazeleme); a
// reload keeps the old value while the new one loads. All but the credit balance retry by
// fatYenidenDene.

#include "app/ekranlar/fatura/fat_detay.h"
#include "app/ekranlar/fatura/fat_istemci.h"
#include "app/ekranlar/fatura/fat_kuyruk.h"
#include "app/ekranlar/fatura/fat_ozet.h"
#include "app/ekranlar/fatura/fat_sonuclar.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

#include <utility>

namespace tarvix {

class Kapsayici;

using FatSayfaAnahtari = std::pair<QString, int>; // direction or filter, page

template <typename A, typename T> class FatSaglayici : public SaglayiciAilesi<A, T> {
public:
    static constexpr bool kOturumaAit = true;

protected:
    FatSaglayici(Kapsayici &kapsayici, typename SaglayiciAilesi<A, T>::Yukleyici yukleyici,
                 bool secenek = false, YenidenDenemeKurali kural = fatYenidenDene);
};

// The families without a key are watched under 0.
TARVIX_OTURUM_SAGLAYICISI(FatSecenekSaglayici, fatSeceneklerProvider, FatSaglayici<int, FatSecenekler>);
TARVIX_OTURUM_SAGLAYICISI(FatDetaySaglayici, fatDetayProvider, FatSaglayici<qint64, FatDetay>);
TARVIX_OTURUM_SAGLAYICISI(FatOzetSaglayici, fatOzetProvider, FatSaglayici<int, FatOzet>);
TARVIX_OTURUM_SAGLAYICISI(FatIrsaliyeSaglayici, fatIrsaliyeProvider,
                          FatSaglayici<FatSayfaAnahtari, FatIrsaliyeSayfasi>);
TARVIX_OTURUM_SAGLAYICISI(FatKuyrukSaglayici, fatKuyrukProvider,
                          FatSaglayici<FatSayfaAnahtari, FatKuyrukSayfa>);
TARVIX_OTURUM_SAGLAYICISI(FatKuyrukDetaySaglayici, fatKuyrukDetayProvider,
                          FatSaglayici<qint64, FatKuyrukDetay>);
TARVIX_OTURUM_SAGLAYICISI(FatKuyrukSayacSaglayici, fatKuyrukSayacProvider, FatSaglayici<int, FatKuyrukSayac>);
TARVIX_OTURUM_SAGLAYICISI(FatOnaySayacSaglayici, fatOnaySayacProvider, FatSaglayici<int, qint64>);
TARVIX_OTURUM_SAGLAYICISI(FatOnaylarimSaglayici, fatOnaylarimProvider, FatSaglayici<int, FatOnaylarim>);

// The credit balance: a plain reload reads the cached balance, yenileZorla asks the integrator.
class FatKontorSaglayici final : public FatSaglayici<int, FatKontor> {
public:
    explicit FatKontorSaglayici(Kapsayici &kapsayici);
    void yenileZorla();

private:
    bool zorla_ = false;
};

FatKontorSaglayici &fatKontorProvider(Kapsayici &kapsayici);

// The gate of the approval-box screens: a 403 without a server code means "not live yet" when the
// options say the server is older (surum below 1) or the options read itself was not live. None
// while the options load; otherwise the failure to show (the given one unless it was turned).
std::optional<std::exception_ptr> fatOturumUcuHatasi(const SaglayiciDurumu<FatSecenekler> &secenekler,
                                                     std::exception_ptr hata);

} // namespace tarvix
