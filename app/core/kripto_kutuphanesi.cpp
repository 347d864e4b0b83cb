// data/kripto.so: the program's own calls into OpenSSL, loaded on first use (app/core/kripto.h).
// A plain C interface, and none of the program's symbols: app.so exports none.
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <QtGlobal>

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

Q_DECL_EXPORT void tarvix_kripto_parcacik_birak() {
    OPENSSL_thread_stop();
}

} // extern "C"
