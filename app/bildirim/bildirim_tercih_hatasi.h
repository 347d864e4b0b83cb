#pragma once

#include "app/tarvix_shared/core/api/api_hatasi.h"

namespace tarvix {

// A sound choice the server did not save: its Turkish text, status and kind, for the settings
// screen to show.
class BildirimTercihHatasi : public ApiException {
public:
    using ApiException::ApiException;
    explicit BildirimTercihHatasi(const ApiException &hata)
        : ApiException(hata.message(), hata.kod(), hata.kind(), hata.cause()) {}
};

} // namespace tarvix
