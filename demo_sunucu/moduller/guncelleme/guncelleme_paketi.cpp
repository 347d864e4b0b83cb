/*
 * Builds signed-update material in memory: a gzip-compressed tar from a list of members, and
 * Ed25519 keys and signatures through OpenSSL. Private keys travel between calls as PEM text, so
 * reading and signing both start by parsing that text, while generating and reading a pair end in
 * the same export step. The functions share no state, and library handles sit in unique_ptr
 * holders, which frees them on early returns too. Failure comes back as an empty value or an empty
 * optional.
 */
#include "demo_sunucu/moduller/guncelleme/guncelleme_paketi.h"

#include <archive.h>
#include <archive_entry.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <vector>

namespace tarvix::demo {

namespace {

using Anahtar = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// The BIO reads pem's own bytes without copying them, so pem has to outlive it. Unreadable text
// gives a holder with a null key, which callers test.
Anahtar pemOku(const QByteArray &pem) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())),
                                                  &BIO_free);
    return Anahtar(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr,
                   &EVP_PKEY_free);
}

std::optional<Ed25519Anahtari> ciftYap(EVP_PKEY *anahtar) {
    // The type is checked before the export, because the 32-byte buffer below fits an Ed25519
    // public key.
    if (!anahtar || EVP_PKEY_id(anahtar) != EVP_PKEY_ED25519)
        return std::nullopt;
    Ed25519Anahtari cift;
    unsigned char ham[32];
    // Goes in as the buffer's capacity and comes back as the length written.
    size_t uzunluk = sizeof(ham);
    if (EVP_PKEY_get_raw_public_key(anahtar, ham, &uzunluk) != 1 || uzunluk != 32)
        return std::nullopt;
    cift.acik = QByteArray(reinterpret_cast<const char *>(ham), 32);
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), anahtar, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return std::nullopt;
    char *veri = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &veri);
    // veri points into the BIO's memory, so the bytes are copied before bio is freed on return.
    cift.gizliPem = QByteArray(veri, int(n));
    return cift;
}

} // namespace

QByteArray tarGzYap(const QList<ArsivUyesi> &uyeler) {
    // Fixed output space of 64 MiB; a compressed archive that outgrows it makes a write or the
    // close fail, and the result is empty.
    std::vector<char> tampon(size_t(64) * 1024 * 1024);
    size_t yazilan = 0;
    std::unique_ptr<archive, decltype(&archive_write_free)> a(archive_write_new(), &archive_write_free);
    archive_write_add_filter_gzip(a.get());
    archive_write_set_format_pax_restricted(a.get());
    if (archive_write_open_memory(a.get(), tampon.data(), tampon.size(), &yazilan) != ARCHIVE_OK)
        return {};
    for (const ArsivUyesi &u : uyeler) {
        std::unique_ptr<archive_entry, decltype(&archive_entry_free)> e(archive_entry_new(),
                                                                        &archive_entry_free);
        const QByteArray ad = u.ad.toUtf8();
        archive_entry_set_pathname(e.get(), ad.constData());
        // A constant time keeps the entries independent of the clock.
        archive_entry_set_mtime(e.get(), 1'700'000'000, 0);
        if (u.tur == ArsivUyesi::Tur::klasor) {
            archive_entry_set_filetype(e.get(), AE_IFDIR);
            archive_entry_set_perm(e.get(), 0755);
        } else if (u.tur == ArsivUyesi::Tur::baglanti) {
            archive_entry_set_filetype(e.get(), AE_IFLNK);
            archive_entry_set_perm(e.get(), 0777);
            const QByteArray hedef = u.hedef.toUtf8();
            archive_entry_set_symlink(e.get(), hedef.constData());
        } else {
            archive_entry_set_filetype(e.get(), AE_IFREG);
            archive_entry_set_perm(e.get(), mode_t(u.mod));
            archive_entry_set_size(e.get(), u.icerik.size());
        }
        if (archive_write_header(a.get(), e.get()) != ARCHIVE_OK)
            return {};
        // Folders and links carry no data, and an empty file is complete with its header.
        if (u.tur == ArsivUyesi::Tur::dosya && !u.icerik.isEmpty() &&
            archive_write_data(a.get(), u.icerik.constData(), size_t(u.icerik.size())) < 0)
            return {};
    }
    // Closing flushes the end of the tar and the gzip trailer, so yazilan is final only after it.
    if (archive_write_close(a.get()) != ARCHIVE_OK)
        return {};
    return QByteArray(tampon.data(), qsizetype(yazilan));
}

Ed25519Anahtari ed25519Uret() {
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> baglam(
        EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), &EVP_PKEY_CTX_free);
    EVP_PKEY *ham = nullptr;
    if (!baglam || EVP_PKEY_keygen_init(baglam.get()) != 1 || EVP_PKEY_keygen(baglam.get(), &ham) != 1)
        return {};
    // Takes ownership of the raw key at once, so it is freed however the export ends.
    const Anahtar anahtar(ham, &EVP_PKEY_free);
    return ciftYap(anahtar.get()).value_or(Ed25519Anahtari{});
}

std::optional<Ed25519Anahtari> ed25519Oku(const QByteArray &gizliPem) {
    const Anahtar anahtar = pemOku(gizliPem);
    return ciftYap(anahtar.get());
}

QByteArray ed25519Imzala(const QByteArray &gizliPem, const QByteArray &veri) {
    const Anahtar anahtar = pemOku(gizliPem);
    if (!anahtar)
        return {};
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> baglam(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char imza[64];
    size_t uzunluk = sizeof(imza);
    // The digest stays null because Ed25519 does its own hashing; it also signs in one call, not
    // in updates.
    if (!baglam || EVP_DigestSignInit(baglam.get(), nullptr, nullptr, nullptr, anahtar.get()) != 1 ||
        EVP_DigestSign(baglam.get(), imza, &uzunluk,
                       reinterpret_cast<const unsigned char *>(veri.constData()), size_t(veri.size())) != 1)
        return {};
    return QByteArray(reinterpret_cast<const char *>(imza), int(uzunluk));
}

} // namespace tarvix::demo
