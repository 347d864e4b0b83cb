#pragma once

// The hub's cached reads that screens watch, one family per read, each a per-session service
// keyed by its inputs. The registry reloads on PzmYetenekTazeleme, every other family on
// PzmTazeleme; all of them when the session's hub rights change. A reload keeps the old value
// while the new one loads; a failed load is retried by pzmYenidenDene.

#include "app/ekranlar/pazaryeri/pzm_ana_ozet.h"
#include "app/ekranlar/pazaryeri/pzm_detay.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"
#include "app/ekranlar/pazaryeri/pzm_soru_urun.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

#include <utility>

namespace tarvix {

class Kapsayici;

struct PzmUrunAnahtari {
    QString kanal{}, q{};
    int sayfa = 1;
    bool operator==(const PzmUrunAnahtari &) const = default;
};
size_t qHash(const PzmUrunAnahtari &a, size_t seed = 0) noexcept;

struct PzmUrunSatisAnahtari {
    QString kanal{}, ay{}, q{}, siparisNo{};
    bool operator==(const PzmUrunSatisAnahtari &) const = default;
};
size_t qHash(const PzmUrunSatisAnahtari &a, size_t seed = 0) noexcept;

using PzmSiparisAnahtari = std::pair<QString, QString>;        // channel, order number
using PzmAyAnahtari = std::pair<QString, QString>;             // channel, month YYYY-MM
using PzmSoruAnahtari = std::pair<QString, qint64>;            // channel, question id
using PzmSorularAnahtari = std::pair<QString, PzmSoruSorgusu>; // channel, query

template <typename A, typename T> class PzmSaglayici : public SaglayiciAilesi<A, T> {
public:
    static constexpr bool kOturumaAit = true;

protected:
    PzmSaglayici(Kapsayici &kapsayici, typename SaglayiciAilesi<A, T>::Yukleyici yukleyici,
                 bool yetenek = false, YenidenDenemeKurali kural = pzmYenidenDene);
};

#define TARVIX_PZM_SAGLAYICI(Ad, A, T)                                                                       \
    class Ad final : public PzmSaglayici<A, T> {                                                             \
    public:                                                                                                  \
        explicit Ad(Kapsayici &kapsayici);                                                                   \
    };

// The registry is watched under 0.
TARVIX_PZM_SAGLAYICI(PzmYeteneklerSaglayici, int, PzmYetenekler)
TARVIX_PZM_SAGLAYICI(PzmOperasyonSaglayici, QString, PzmOperasyon)
TARVIX_PZM_SAGLAYICI(PzmDetaySaglayici, PzmSiparisAnahtari, PzmDetayPaketi)
TARVIX_PZM_SAGLAYICI(PzmSorularSaglayici, PzmSorularAnahtari, PzmSoruSayfasi)
TARVIX_PZM_SAGLAYICI(PzmSoruDetaySaglayici, PzmSoruAnahtari, PzmSoruDetayi)
TARVIX_PZM_SAGLAYICI(PzmUrunlerSaglayici, PzmUrunAnahtari, PzmUrunSayfasi)
TARVIX_PZM_SAGLAYICI(PzmUrunSatisSaglayici, PzmUrunSatisAnahtari, PzmUrunSatis)
// The home summary is read once per load, without retries.
TARVIX_PZM_SAGLAYICI(PzmAnaOzetSaglayici, PzmAyAnahtari, PzmAnaOzet)

#undef TARVIX_PZM_SAGLAYICI

PzmYeteneklerSaglayici &pzmYeteneklerProvider(Kapsayici &kapsayici);
PzmOperasyonSaglayici &pzmOperasyonProvider(Kapsayici &kapsayici);
PzmDetaySaglayici &pzmDetayProvider(Kapsayici &kapsayici);
PzmSorularSaglayici &pzmSorularProvider(Kapsayici &kapsayici);
PzmSoruDetaySaglayici &pzmSoruDetayProvider(Kapsayici &kapsayici);
PzmUrunlerSaglayici &pzmUrunlerProvider(Kapsayici &kapsayici);
PzmUrunSatisSaglayici &pzmUrunSatisProvider(Kapsayici &kapsayici);
PzmAnaOzetSaglayici &pzmAnaOzetProvider(Kapsayici &kapsayici);

} // namespace tarvix
