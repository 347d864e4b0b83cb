/*
 * Builds the rows of a tray menu and prepares the texts shown with it. The builders set just the
 * fields their kind of row needs and store a label as given, so outside text has to pass through
 * tepsiEtiketi first. Label and tooltip share one shortening helper, each with its own limit.
 */
#include "app/ekranlar/tepsi_katkisi.h"
#include "app/tarvix_shared/core/api/api_exception.h"

#include <QDebug>

#include <algorithm>

namespace tarvix {

namespace {

constexpr qsizetype kEtiketSiniri = 64;
constexpr qsizetype kIpucuSiniri = 127;

// The first n characters and "…", without splitting a character made of two UTF-16 units.
QString kes(const QString &metin, qsizetype n) {
    // Callers pass a text longer than n, so n - 1 is a valid index. If unit 63 of a long label
    // opens a pair, 62 units stay before the "…".
    if (n > 0 && metin.at(n - 1).isHighSurrogate())
        --n;
    return metin.left(n) + QStringLiteral("…");
}

} // namespace

bool TepsiOgesi::operator==(const TepsiOgesi &b) const {
    // Given both ends, std::equal also compares the lengths; submenu rows come back through this
    // operator.
    return tur == b.tur && anahtar == b.anahtar && etiket == b.etiket && isaretli == b.isaretli &&
           devreDisi == b.devreDisi &&
           std::equal(altOgeler.cbegin(), altOgeler.cend(), b.altOgeler.cbegin(), b.altOgeler.cend());
}

TepsiOgesi tepsiOgesi(const QString &anahtar, const QString &etiket, bool devreDisi) {
    return {.anahtar = anahtar, .etiket = etiket, .devreDisi = devreDisi};
}

TepsiOgesi tepsiAyirici() {
    return {.tur = TepsiOgeTuru::ayirici, .devreDisi = true};
}

TepsiOgesi tepsiOnayKutusu(const QString &anahtar, const QString &etiket, bool isaretli) {
    return {.tur = TepsiOgeTuru::onayKutusu, .anahtar = anahtar, .etiket = etiket, .isaretli = isaretli};
}

QString tepsiEtiketi(const QString &metin) {
    QString sonuc = metin.simplified();
    if (sonuc.size() > kEtiketSiniri)
        sonuc = kes(sonuc, kEtiketSiniri - 1);
    // Doubled after the cut, so no "&&" is split; 64 ampersands come back as 128 characters.
    sonuc.replace(u'&', QStringLiteral("&&"));
    return sonuc;
}

QString tepsiIpucuSiniri(const QString &ipucu) {
    return ipucu.size() > kIpucuSiniri ? kes(ipucu, kIpucuSiniri - 1) : ipucu;
}

void tepsiLogla(const QString &metin) {
    qDebug().noquote() << QStringLiteral("[tepsi] ") + metin;
}

QString tepsiHataMetni(std::exception_ptr hata) {
    return api_hata::gunlukMetni(hata);
}

} // namespace tarvix
