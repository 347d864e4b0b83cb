#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace tarvix::kripto {

// The few OpenSSL calls of the program (the update signature, the root store's file names) live
// in data/kripto.so, loaded by the first of them. libcrypto is then loaded by the first secure
// connection or signature check instead of with app.so, before the first frame.

// True only when imza is a valid Ed25519 signature of veri under the raw 32-byte public key;
// false also when the library cannot be loaded (nothing is then ever accepted).
bool ed25519Dogrula(QByteArrayView acikAnahtar, QByteArrayView veri, QByteArrayView imza);

// Frees the library's state for the calling thread. A pool thread can outlive the library's own
// clean-up at exit, and what it holds then is never freed; the next call on that thread starts
// afresh. Where the thread has not used the library yet, this loads it first.
void parcacikDurumunuBirak();

// The SHA-256 of a whole file as 64 lower-case hex digits, streamed from the disk (a link is not
// followed); empty when the file cannot be read or the library cannot be loaded. Blocking: call it
// off the UI thread, and let a pool thread free the library's state after (parcacikDurumunuBirak).
QString sha256Dosyasi(const QString &yol);

// The TLS library's subject-name hash of a DER certificate: the name its roots are filed under.
std::optional<unsigned long> konuOzeti(const QByteArray &der);

// The TLS library's certificate folder, and the environment variable that overrides it; empty
// when the library cannot be loaded.
QString sertifikaKlasoru();
QString sertifikaKlasoruOrtami();

} // namespace tarvix::kripto
