#pragma once

// The one way a module's failure type H is made from any caught failure, for H::den: an H as it
// is, a transport failure as the module reads it (H::aktarimdan, with what follows the failure
// in its call, such as whether it was a write), anything else by the module's transport texts.

#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"

#include <exception>

namespace tarvix {

template <typename H, typename... Ek> H modulHatasiDen(const std::exception &hata, const Ek &...ek) {
    if (const auto *kendi = dynamic_cast<const H *>(&hata))
        return *kendi;
    if (const auto *http = dynamic_cast<const HttpHatasi *>(&hata))
        return H::aktarimdan(*http, ek...);
    return H(ModulHatasi::den(H::kurallar(), hata));
}

} // namespace tarvix
