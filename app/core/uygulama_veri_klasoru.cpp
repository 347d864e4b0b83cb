#include "app/core/uygulama_veri_klasoru.h"

#include "platform/ozel_klasor.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tarvix {

QString uygulamaVeriKlasoru() {
    return tarvixVeriKlasoru();
}

bool ozelDosyayaYaz(const QString &yol, QByteArrayView icerik) {
    if (yol.isEmpty() || !ozelKlasoruHazirla(QFileInfo(yol).absolutePath()))
        return false;
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly))
        return false;
    // QSaveFile gives the new file the old one's mode, or the umask's: set ours before the
    // rename makes it visible.
    if (!dosya.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        dosya.write(icerik.data(), icerik.size()) != icerik.size()) {
        dosya.cancelWriting();
        return false;
    }
    return dosya.commit();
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
