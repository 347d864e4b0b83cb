/*
 * Turns the update state into the Turkish texts and the bar mode that the views show. The
 * functions keep no state and read only their arguments, and both version and progress lines take
 * their sizes from mbMetni.
 */
#include "app/guncelleme/guncelleme_metinleri.h"

#include "app/guncelleme/guncelleme_kapisi.h"

#include <cmath>

namespace tarvix {

QString mbMetni(qint64 bayt) {
    if (bayt < 1)
        return {};
    // 1572864 bytes give "1,5 MB" and 157286400 give "150 MB".
    const double mb = double(bayt) / 1048576.0;
    QString sayi = mb < 100.0 ? QString::number(mb, 'f', 1) : QString::number(mb, 'f', 0);
    // One byte less than 100 MB rounds to "100.0": it stays in the one-decimal form.
    sayi.replace(u'.', u',');
    return sayi + QStringLiteral(" MB");
}

QString ilerlemeMetni(const GuncellemeDurumu &durum) {
    if (!durum.asama)
        return {};
    switch (*durum.asama) {
    case GuncellemeAsamasi::indiriliyor: {
        if (durum.oran <= 0.0)
            return QStringLiteral("Hazırlanıyor…");
        // Rounding down keeps 99.9 percent at "%99", so "%100" appears only when the ratio reaches
        // 1.0.
        QString metin =
            QStringLiteral("İndiriliyor  %") + QString::number(int(std::floor(durum.oran * 100.0)));
        if (durum.toplam >= 1)
            metin += QStringLiteral("  ·  ") + mbMetni(durum.alinan) + QStringLiteral(" / ") +
                     mbMetni(durum.toplam);
        return metin;
    }
    case GuncellemeAsamasi::dogrulaniyor:
        return QStringLiteral("Dosya doğrulanıyor…");
    case GuncellemeAsamasi::baslatiliyor:
        return QStringLiteral("Kurulum başlatılıyor — uygulama kapanıp yeniden açılacak…");
    }
    // Reached only by a stage value that none of the cases names.
    return {};
}

QString kartSurumSatiri(const GuncellemeDurumu &durum) {
    QString metin = QStringLiteral("Tarvix ") + durum.bilgi.surum;
    // An unknown size gives an empty text, and the separator is then left out with it.
    if (const QString boyut = mbMetni(durum.bilgi.dosyaBoyutu); !boyut.isEmpty())
        metin += QStringLiteral("  ·  ") + boyut;
    return metin + QStringLiteral("  (şu an ") + QString::fromLatin1(kUygulamaSurumu) + u')';
}

// An empty asama compares unequal, so no stage means false. The limit of 0.0 matches
// ilerlemeMetni: the bar turns definite when "Hazırlanıyor…" gives way to a percentage.
bool ilerlemeBelirli(const GuncellemeDurumu &durum) {
    return durum.asama == GuncellemeAsamasi::indiriliyor && durum.oran > 0.0;
}

} // namespace tarvix
