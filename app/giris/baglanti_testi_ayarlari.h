#pragma once

#include <QString>

namespace tarvix {

// What the connection test expects of the production server. The values are build settings
// (CMake cache variables TARVIX_URETIM_API_HOST, TARVIX_URETIM_API_ADRESI and
// TARVIX_BEKLENEN_SERTIFIKA_YAYINCISI); tests pass their own.
struct BaglantiTestiAyarlari {
    // The production API host: only for it is the resolved address checked.
    QString uretimHost;
    // The IPv4 address the production host must resolve to; empty: not checked.
    QString uretimAdresi;
    // A text the issuer of the server's certificate must contain; empty: not checked.
    QString beklenenYayinci;

    static BaglantiTestiAyarlari varsayilan();
};

} // namespace tarvix
