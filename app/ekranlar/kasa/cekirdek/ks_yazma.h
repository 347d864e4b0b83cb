#pragma once

namespace tarvix {

// Which of the till's idempotent writes a request is; yok for every read and for the ordinary
// writes of the back office. A write's unclear answer may mean it was recorded. Apart from the
// error record (ks_hata.h), so that the transport's and clients' headers name it without it.
enum class KsYazma {
    yok,
    satis,
    iade,
    kapanis,
};

} // namespace tarvix
