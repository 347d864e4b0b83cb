#pragma once

// A module's cached read family that belongs to the signed-in user, declared in one statement:
//
//   TARVIX_OTURUM_SAGLAYICISI(CariDetaySaglayici, cariDetayProvider, SaglayiciAilesi<qint64, CariDetay>)
//
// declares the final class over the base named last (SaglayiciAilesi<A, T> or a module's own base
// over it), made by the session's container with itself, and the function that hands out the
// session's one. The module's .cpp defines the constructor, and the function with
// TARVIX_OTURUM_SAGLAYICISI_ERISIMI (it wants kapsayici.h). A family whose tests hand it a retry
// rule of their own is declared with TARVIX_KURALLI_OTURUM_SAGLAYICISI.

#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

namespace tarvix {
class Kapsayici;
} // namespace tarvix

#define TARVIX_OTURUM_SAGLAYICISI(Ad, erisim, ...)                                                           \
    class Ad final : public __VA_ARGS__ {                                                                    \
    public:                                                                                                  \
        static constexpr bool kOturumaAit = true;                                                            \
        explicit Ad(Kapsayici &kapsayici);                                                                   \
    };                                                                                                       \
    Ad &erisim(Kapsayici &kapsayici)

#define TARVIX_KURALLI_OTURUM_SAGLAYICISI(Ad, erisim, ...)                                                   \
    class Ad final : public __VA_ARGS__ {                                                                    \
    public:                                                                                                  \
        static constexpr bool kOturumaAit = true;                                                            \
        explicit Ad(Kapsayici &kapsayici, YenidenDenemeKurali kural = {});                                   \
    };                                                                                                       \
    Ad &erisim(Kapsayici &kapsayici)

#define TARVIX_OTURUM_SAGLAYICISI_ERISIMI(Ad, erisim)                                                        \
    Ad &erisim(Kapsayici &kapsayici) {                                                                       \
        return kapsayici.al<Ad>();                                                                           \
    }
