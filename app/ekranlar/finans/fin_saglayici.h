#pragma once

// The module base of the finance screens' cached reads: a per-session family reloaded on
// FinTazeleme (the old value kept while the new one loads) and retried by finYenidenDene. The
// expenses, the cheques and the cash and bank accounts declare their families on it.

#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/finans/finans_yetki.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

#include <utility>

namespace tarvix {

template <typename A, typename T> class FinSaglayici : public SaglayiciAilesi<A, T> {
public:
    static constexpr bool kOturumaAit = true;

protected:
    FinSaglayici(Kapsayici &oturum, typename SaglayiciAilesi<A, T>::Yukleyici yukleyici)
        : SaglayiciAilesi<A, T>(std::move(yukleyici), finYenidenDene) {
        QObject::connect(&finTazelemeProvider(oturum), &FinTazeleme::degisti, this,
                         [this] { this->yenile(); });
    }
};

} // namespace tarvix
