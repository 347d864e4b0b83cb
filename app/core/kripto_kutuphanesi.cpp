// data/kripto.so: the program's own calls into OpenSSL, loaded on first use (app/core/kripto.h).
// A plain C interface, and none of the program's symbols: app.so exports none.
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <QtGlobal>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include <memory>

extern "C" {

Q_DECL_EXPORT int tarvix_kripto_ed25519(const unsigned char *acikAnahtar, const unsigned char *imza,
                                        const unsigned char *veri, size_t veriBoyu) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> anahtar(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, acikAnahtar, 32), &EVP_PKEY_free);
    if (!anahtar)
        return 0;
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> baglam(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!baglam || EVP_DigestVerifyInit(baglam.get(), nullptr, nullptr, nullptr, anahtar.get()) != 1)
        return 0;
    return EVP_DigestVerify(baglam.get(), imza, 64, veri, veriBoyu) == 1 ? 1 : 0;
}

Q_DECL_EXPORT int tarvix_kripto_konu_ozeti(const unsigned char *der, long boy, unsigned long *ozet) {
    const unsigned char *p = der;
    const std::unique_ptr<X509, decltype(&X509_free)> sertifika(d2i_X509(nullptr, &p, boy), &X509_free);
    if (!sertifika)
        return 0;
    *ozet = X509_subject_name_hash(sertifika.get());
    return 1;
}

Q_DECL_EXPORT const char *tarvix_kripto_sertifika_klasoru() {
    return X509_get_default_cert_dir();
}

Q_DECL_EXPORT const char *tarvix_kripto_sertifika_klasoru_ortami() {
    return X509_get_default_cert_dir_env();
}

// The SHA-256 of a whole file, streamed in blocks of a few MiB, as 64 lower-case hex digits and a
// closing zero in hex; 1 on success, 0 on any failure (with errno as the read left it).
Q_DECL_EXPORT int tarvix_kripto_sha256_dosya(const char *yol, char *hex) {
    const int fd = ::open(yol, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return 0;
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> baglam(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    int sonuc = baglam && EVP_DigestInit_ex(baglam.get(), EVP_sha256(), nullptr) == 1 ? 1 : 0;
    std::vector<unsigned char> blok(size_t(4) << 20);
    while (sonuc) {
        const ssize_t n = ::read(fd, blok.data(), blok.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            sonuc = 0;
        else if (n == 0)
            break;
        else if (EVP_DigestUpdate(baglam.get(), blok.data(), size_t(n)) != 1)
            sonuc = 0;
    }
    ::close(fd);
    unsigned char ozet[EVP_MAX_MD_SIZE];
    unsigned int boy = 0;
    if (!sonuc || EVP_DigestFinal_ex(baglam.get(), ozet, &boy) != 1 || boy != 32)
        return 0;
    static const char kRakam[] = "0123456789abcdef";
    for (unsigned int i = 0; i < boy; ++i) {
        hex[2 * i] = kRakam[ozet[i] >> 4];
        hex[2 * i + 1] = kRakam[ozet[i] & 15];
    }
    hex[64] = '\0';
    return 1;
}

Q_DECL_EXPORT void tarvix_kripto_parcacik_birak() {
    OPENSSL_thread_stop();
}

} // extern "C"
