#include "app/core/uygulama_veri_klasoru.h"

#include "platform/ozel_klasor.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tarvix {

QString uygulamaVeriKlasoru() {
    return tarvixVeriKlasoru();
}

bool ozelDosyayaYaz(const QString &yol, QByteArrayView icerik, QString *hata) {
    const auto basarisiz = [hata](const QString &neden) {
        if (hata)
            *hata = neden;
        return false;
    };
    if (yol.isEmpty() || !ozelKlasoruHazirla(QFileInfo(yol).absolutePath()))
        return basarisiz(QStringLiteral("Klasör bu kullanıcıya özel hazırlanamadı."));
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly))
        return basarisiz(dosya.errorString());
    // QSaveFile gives the new file the old one's mode, or the umask's: set ours before the
    // rename makes it visible.
    if (!dosya.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        dosya.write(icerik.data(), icerik.size()) != icerik.size()) {
        const QString neden = dosya.errorString();
        dosya.cancelWriting();
        return basarisiz(neden);
    }
    if (!dosya.commit())
        return basarisiz(dosya.errorString());
    return true;
}

DosyaIcerigi dosyaIcerigiOku(const QString &yol) {
    DosyaIcerigi sonuc;
    QFile dosya(yol);
    if (!dosya.exists())
        return sonuc;
    sonuc.var = true;
    if (!dosya.open(QIODevice::ReadOnly)) {
        sonuc.hata = dosya.errorString();
        return sonuc;
    }
    sonuc.icerik = dosya.readAll();
    if (dosya.error() != QFileDevice::NoError)
        sonuc.hata = dosya.errorString();
    return sonuc;
}

} // namespace tarvix
