#pragma once

#include <QSslCertificate>
#include <QSslKey>

namespace tarvix::test {

// A fresh self-signed certificate and its key, made at test time, for TLS servers on this computer:
// valid for "127.0.0.1" and "localhost", from an hour ago for a day. No key lives in the repository.
struct OzImzaliSertifika {
    QSslCertificate sertifika;
    QSslKey anahtar;

    bool gecerli() const { return !sertifika.isNull() && !anahtar.isNull(); }
    static OzImzaliSertifika olustur();
};

} // namespace tarvix::test
