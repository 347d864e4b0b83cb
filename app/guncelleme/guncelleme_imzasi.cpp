#include "app/guncelleme/guncelleme_imzasi.h"

#include <openssl/evp.h>

#include <memory>

#ifndef TARVIX_GUNCELLEME_ANAHTARI
#error "TARVIX_GUNCELLEME_ANAHTARI is set by app/guncelleme/CMakeLists.txt"
#endif

namespace tarvix {

QByteArray sha256Onaltilik(QByteArrayView veri) {
    unsigned char ozet[EVP_MAX_MD_SIZE];
    unsigned int uzunluk = 0;
    if (EVP_Digest(veri.data(), size_t(veri.size()), ozet, &uzunluk, EVP_sha256(), nullptr) != 1)
        return {};
    return QByteArray(reinterpret_cast<const char *>(ozet), int(uzunluk)).toHex().toUpper();
}

bool ed25519Dogrula(QByteArrayView acikAnahtar, QByteArrayView veri, QByteArrayView imza) {
    if (acikAnahtar.size() != 32 || imza.size() != 64)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> anahtar(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char *>(acikAnahtar.data()), 32),
        &EVP_PKEY_free);
    if (!anahtar)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> baglam(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!baglam || EVP_DigestVerifyInit(baglam.get(), nullptr, nullptr, nullptr, anahtar.get()) != 1)
        return false;
    return EVP_DigestVerify(baglam.get(), reinterpret_cast<const unsigned char *>(imza.data()),
                            size_t(imza.size()), reinterpret_cast<const unsigned char *>(veri.data()),
                            size_t(veri.size())) == 1;
}

QByteArray yerlesikGuncellemeAnahtari() {
    const QByteArray onaltilik = QByteArrayLiteral(TARVIX_GUNCELLEME_ANAHTARI);
    const QByteArray ham = QByteArray::fromHex(onaltilik);
    return ham.size() == 32 ? ham : QByteArray();
}

} // namespace tarvix
