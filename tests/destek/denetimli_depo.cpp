/*
 * Keeps values in memory and fails, delays or holds operations by key. Each operation is logged in
 * islemler before anything else, so failed ones appear there too; only reads can be made to wait.
 */
#include "tests/destek/denetimli_depo.h"

namespace tarvix::test {

QCoro::Task<KorumaliOkuma> DenetimliDepo::oku(QString anahtar) {
    islemler.append(QStringLiteral("oku ") + anahtar);
    const bool askida = askidaMi(anahtar);
    // An empty prefix means no key is slow; without that test it would match every key, as
    // startsWith() does for an empty string.
    const bool yavas = !askida && !yavasOneki.isEmpty() && anahtar.startsWith(yavasOneki);
    if (askida || yavas) {
        using namespace std::chrono;
        SahipliBekleme bekleme = sahipliBekle(&omur_, askida ? milliseconds(hours(1)) : milliseconds(20));
        if (!co_await bekleme) {
            KorumaliOkuma gitti; // the store is gone: nothing of it may be touched
            gitti.hata = QStringLiteral("depo kapandı");
            co_return gitti;
        }
    }
    KorumaliOkuma sonuc;
    // Checked after the wait, so a failure switched on while the read was held still applies to
    // it.
    if (hataliMi(anahtar))
        sonuc.hata = QStringLiteral("anahtar zinciri kilitli");
    else if (degerler.contains(anahtar))
        sonuc.deger = degerler.value(anahtar);
    co_return sonuc;
}

QCoro::Task<QString> DenetimliDepo::yaz(QString anahtar, QString deger) {
    islemler.append(QStringLiteral("yaz ") + anahtar + QLatin1Char('=') + deger);
    if (hataliMi(anahtar) || (!yazmaHataOneki.isEmpty() && anahtar.startsWith(yazmaHataOneki)))
        co_return QStringLiteral("anahtar zinciri kilitli");
    degerler.insert(anahtar, deger);
    co_return QString();
}

QCoro::Task<QString> DenetimliDepo::sil(QString anahtar) {
    islemler.append(QStringLiteral("sil ") + anahtar);
    if (hataliMi(anahtar))
        co_return QStringLiteral("anahtar zinciri kilitli");
    degerler.remove(anahtar);
    co_return QString();
}

} // namespace tarvix::test
