#include "app/core/uygulama_veri_klasoru.h"

#include "platform/ozel_klasor.h"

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

} // namespace tarvix
