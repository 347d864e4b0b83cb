/*
 * Forwards each call to a C function looked up by name in a side library, turning Qt types into
 * raw pointers and lengths and the C results back into Qt ones. Every public wrapper keeps its
 * pointer in a function-local static, so the lookup runs once per process, even with several
 * threads calling, and a failed one is not tried again. A null pointer then becomes the wrapper's
 * own failure value: false, nullopt, an empty string or no action.
 */
#include "app/core/kripto.h"

#include "platform/yan_kutuphane.h"

#include <QFile>

namespace tarvix::kripto {

namespace {

QFunctionPointer sembol(const char *ad) {
    return yanKutuphaneSembolu(reinterpret_cast<const void *>(&sembol), QStringLiteral("kripto.so"), ad,
                               "kripto");
}

} // namespace

bool ed25519Dogrula(QByteArrayView acikAnahtar, QByteArrayView veri, QByteArrayView imza) {
    // The C side reads exactly 32 and 64 bytes whatever the views hold, so shorter input has to
    // stop here.
    if (acikAnahtar.size() != 32 || imza.size() != 64)
        return false;
    using Dogrula = int (*)(const unsigned char *, const unsigned char *, const unsigned char *, size_t);
    static const auto dogrula = reinterpret_cast<Dogrula>(sembol("tarvix_kripto_ed25519"));
    return dogrula && dogrula(reinterpret_cast<const unsigned char *>(acikAnahtar.data()),
                              reinterpret_cast<const unsigned char *>(imza.data()),
                              reinterpret_cast<const unsigned char *>(veri.data()), size_t(veri.size())) == 1;
}

void parcacikDurumunuBirak() {
    using Birak = void (*)();
    static const auto birak = reinterpret_cast<Birak>(sembol("tarvix_kripto_parcacik_birak"));
    if (birak)
        birak();
}

std::optional<unsigned long> konuOzeti(const QByteArray &der) {
    using Ozet = int (*)(const unsigned char *, long, unsigned long *);
    static const auto ozet = reinterpret_cast<Ozet>(sembol("tarvix_kripto_konu_ozeti"));
    unsigned long sonuc = 0;
    if (!ozet ||
        ozet(reinterpret_cast<const unsigned char *>(der.constData()), long(der.size()), &sonuc) != 1)
        return std::nullopt;
    return sonuc;
}

QString sha256Dosyasi(const QString &yol) {
    using Ozet = int (*)(const char *, char *);
    static const auto ozet = reinterpret_cast<Ozet>(sembol("tarvix_kripto_sha256_dosya"));
    // Room for the 64 digits and the closing zero the C function writes.
    char hex[65] = {};
    if (!ozet || ozet(QFile::encodeName(yol).constData(), hex) != 1)
        return {};
    return QString::fromLatin1(hex, 64);
}

QString sertifikaKlasoru() {
    using Metin = const char *(*)();
    static const auto klasor = reinterpret_cast<Metin>(sembol("tarvix_kripto_sertifika_klasoru"));
    return klasor ? QString::fromLocal8Bit(klasor()) : QString();
}

QString sertifikaKlasoruOrtami() {
    using Metin = const char *(*)();
    static const auto ortam = reinterpret_cast<Metin>(sembol("tarvix_kripto_sertifika_klasoru_ortami"));
    return ortam ? QString::fromLatin1(ortam()) : QString();
}

} // namespace tarvix::kripto
