#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tarvix::demo {

// One member of an update archive.
struct ArsivUyesi {
    enum class Tur { dosya, klasor, baglanti };
    QString ad;
    QByteArray icerik{};
    int mod = 0644;
    Tur tur = Tur::dosya;
    QString hedef{}; // a link's target
};

// A tar.gz archive of the members, in memory, as the update server offers them.
QByteArray tarGzYap(const QList<ArsivUyesi> &uyeler);

// An Ed25519 key pair: the private key as PEM, the public key as its raw 32 bytes.
struct Ed25519Anahtari {
    QByteArray gizliPem;
    QByteArray acik;
};
Ed25519Anahtari ed25519Uret();
// The pair of a private key in PEM; none when it is no Ed25519 key.
std::optional<Ed25519Anahtari> ed25519Oku(const QByteArray &gizliPem);
// The 64-byte detached signature of veri; empty on failure.
QByteArray ed25519Imzala(const QByteArray &gizliPem, const QByteArray &veri);

} // namespace tarvix::demo
