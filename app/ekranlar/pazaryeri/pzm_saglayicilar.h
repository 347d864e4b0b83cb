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
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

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

// The registry is watched under 0.
TARVIX_OTURUM_SAGLAYICISI(PzmYeteneklerSaglayici, pzmYeteneklerProvider, PzmSaglayici<int, PzmYetenekler>);
TARVIX_OTURUM_SAGLAYICISI(PzmOperasyonSaglayici, pzmOperasyonProvider, PzmSaglayici<QString, PzmOperasyon>);
TARVIX_OTURUM_SAGLAYICISI(PzmDetaySaglayici, pzmDetayProvider,
                          PzmSaglayici<PzmSiparisAnahtari, PzmDetayPaketi>);
TARVIX_OTURUM_SAGLAYICISI(PzmSorularSaglayici, pzmSorularProvider,
                          PzmSaglayici<PzmSorularAnahtari, PzmSoruSayfasi>);
TARVIX_OTURUM_SAGLAYICISI(PzmSoruDetaySaglayici, pzmSoruDetayProvider,
                          PzmSaglayici<PzmSoruAnahtari, PzmSoruDetayi>);
TARVIX_OTURUM_SAGLAYICISI(PzmUrunlerSaglayici, pzmUrunlerProvider,
                          PzmSaglayici<PzmUrunAnahtari, PzmUrunSayfasi>);
TARVIX_OTURUM_SAGLAYICISI(PzmUrunSatisSaglayici, pzmUrunSatisProvider,
                          PzmSaglayici<PzmUrunSatisAnahtari, PzmUrunSatis>);
// The home summary is read once per load, without retries.
TARVIX_OTURUM_SAGLAYICISI(PzmAnaOzetSaglayici, pzmAnaOzetProvider, PzmSaglayici<PzmAyAnahtari, PzmAnaOzet>);

} // namespace tarvix
