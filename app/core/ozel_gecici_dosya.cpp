#include "app/core/ozel_gecici_dosya.h"

#include "app/core/uygulama_veri_klasoru.h"
#include "platform/ozel_klasor.h"

#include <QDir>

namespace tarvix {

QString ozelGeciciKlasorYolu() {
    const QString kok = ozelGeciciKlasor();
    if (kok.isEmpty())
        return {};
    const QString yol = QDir(kok).filePath(QStringLiteral("acilan"));
    return ozelKlasoruHazirla(yol) ? yol : QString();
}

QString ozelGeciciDosyaYaz(const QString &ad, QByteArrayView icerik, QString *hata) {
    const auto basarisiz = [hata](const QString &neden) {
        if (hata)
            *hata = neden;
        return QString();
    };
    if (ad.isEmpty() || ad.contains(QLatin1Char('/')) || ad == u"." || ad == u"..")
        return basarisiz(QStringLiteral("Geçersiz dosya adı."));
    const QString klasor = ozelGeciciKlasorYolu();
    if (klasor.isEmpty())
        return basarisiz(QStringLiteral("Geçici dosyalar için özel bir klasör hazırlanamadı."));
    const QString yol = QDir(klasor).filePath(ad);
    QString neden;
    if (!ozelDosyayiDegistir(yol, icerik, &neden))
        return basarisiz(neden);
    return yol;
}

} // namespace tarvix
