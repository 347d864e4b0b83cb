/*
 * Builds a P-256 key and an X.509 certificate signed with that same key through OpenSSL, all in
 * memory, then hands both to Qt as PEM text. The signature covers the fields and extensions, so it
 * comes after them. A failure on the checked steps returns an empty pair, for which gecerli() is
 * false.
 */
#include "tests/destek/oz_imzali_sertifika.h"

#include <QDebug>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace tarvix::test {

namespace {

template <auto Serbest> struct Silici {
    template <class T> void operator()(T *p) const { Serbest(p); }
};
using Anahtar = std::unique_ptr<EVP_PKEY, Silici<EVP_PKEY_free>>;
using Sertifika = std::unique_ptr<X509, Silici<X509_free>>;
using Bellek = std::unique_ptr<BIO, Silici<BIO_free>>;

// BIO_get_mem_data points into the BIO's own buffer; the QByteArray copies the bytes, so the
// result outlives the BIO.
QByteArray bioIcerigi(BIO *bio) {
    char *veri = nullptr;
    const long boyut = BIO_get_mem_data(bio, &veri);
    return QByteArray(veri, boyut);
}

bool uzantiEkle(X509 *x, int nid, const char *deger) {
    X509V3_CTX baglam;
    X509V3_set_ctx_nodb(&baglam);
    // x stands as both issuer and subject, as it signs itself.
    X509V3_set_ctx(&baglam, x, x, nullptr, nullptr, 0);
    X509_EXTENSION *uzanti = X509V3_EXT_conf_nid(nullptr, &baglam, nid, deger);
    if (!uzanti)
        return false;
    const bool tamam = X509_add_ext(x, uzanti, -1) == 1;
    // X509_add_ext stores a duplicate, so this one is freed whether or not the add worked.
    X509_EXTENSION_free(uzanti);
    return tamam;
}

} // namespace

OzImzaliSertifika OzImzaliSertifika::olustur() {
    Anahtar anahtar(EVP_EC_gen("P-256"));
    Sertifika x(X509_new());
    if (!anahtar || !x)
        return OzImzaliSertifika();
    unsigned char seri[16];
    RAND_bytes(seri, sizeof seri);
    // Clears the top bit (0xff becomes 0x7f), so the positive number needs no leading zero byte in
    // DER and fits in 16 bytes.
    seri[0] &= 0x7f;
    BIGNUM *bn = BN_bin2bn(seri, sizeof seri, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(x.get()));
    BN_free(bn);

    // Versions count from zero: 2 means X.509 v3, which extensions require.
    X509_set_version(x.get(), 2);
    X509_gmtime_adj(X509_getm_notBefore(x.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x.get()), 24 * 3600);
    X509_set_pubkey(x.get(), anahtar.get());
    X509_NAME *ad = X509_get_subject_name(x.get());
    X509_NAME_add_entry_by_txt(ad, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(x.get(), ad);
    if (!uzantiEkle(x.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") ||
        !uzantiEkle(x.get(), NID_basic_constraints, "critical,CA:TRUE") ||
        X509_sign(x.get(), anahtar.get(), EVP_sha256()) == 0) {
        qWarning() << "[test-tls] sertifika oluşturulamadı";
        return OzImzaliSertifika();
    }

    Bellek sertifikaPem(BIO_new(BIO_s_mem()));
    Bellek anahtarPem(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(sertifikaPem.get(), x.get());
    PEM_write_bio_PrivateKey(anahtarPem.get(), anahtar.get(), nullptr, nullptr, 0, nullptr, nullptr);
    return OzImzaliSertifika{QSslCertificate(bioIcerigi(sertifikaPem.get()), QSsl::Pem),
                             QSslKey(bioIcerigi(anahtarPem.get()), QSsl::Ec, QSsl::Pem)};
}

} // namespace tarvix::test
