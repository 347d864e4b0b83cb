#pragma once

#include <QByteArray>

class QSslCertificate;

namespace tarvix {

// The trusted-root step of start-up: the server's chain ends in ISRG Root X1, and a computer
// whose own store lacks that root must still reach the server.
class GuvenilirKokler {
public:
    // Adds the built-in root to the trusted roots of the default TLS configuration, on top of
    // the system's roots. Runs once per process (later calls return at once); synchronous,
    // never throws; a failure is logged and start-up goes on.
    static void yukle();

    // The built-in root as PEM text (one certificate).
    static QByteArray gomuluKokPem();

    // Whether the system's certificate folder holds this certificate, looked up by its subject
    // hash the way the TLS library finds roots on demand, without reading the whole store.
    static bool sistemdeVar(const QSslCertificate &sertifika);
};

} // namespace tarvix
