#include "app/giris/baglanti_raporu.h"

#include "app/core/uygulama_veri_klasoru.h"
#include "platform/ozel_klasor.h"

#include <QDir>
#include <QSaveFile>

#include <stdexcept>

#include <unistd.h>

namespace tarvix {

namespace {

[[noreturn]] void hata(const QString &neden) {
    throw std::runtime_error(neden.toStdString());
}

} // namespace

QString baglantiRaporunuKaydet(const QString &rapor) {
    // Private like every folder of ours, the data folder above it too when this is its first file.
    const QString klasor = QDir(uygulamaVeriKlasoru()).filePath(QStringLiteral("logs"));
    if (!ozelKlasoruHazirla(uygulamaVeriKlasoru()) || !ozelKlasoruHazirla(klasor))
        hata(QStringLiteral("Klasör oluşturulamadı: ") + klasor);
    const QString yol = QDir(klasor).filePath(QStringLiteral("baglanti_testi.txt"));

    // Written beside and renamed over the old report, so a failed write leaves the old one whole.
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly))
        hata(QStringLiteral("Dosya açılamadı: ") + yol + QStringLiteral(" (") + dosya.errorString() + u')');
    // QSaveFile gives the new file the old one's mode, or the umask's: ours before the rename.
    if (!dosya.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
        const QString neden = dosya.errorString();
        dosya.cancelWriting();
        hata(QStringLiteral("Dosya açılamadı: ") + yol + QStringLiteral(" (") + neden + u')');
    }
    const QByteArray bayt = rapor.toUtf8();
    if (dosya.write(bayt) != bayt.size() || !dosya.flush() || ::fsync(dosya.handle()) != 0) {
        const QString neden = dosya.errorString();
        dosya.cancelWriting();
        hata(QStringLiteral("Dosyaya yazılamadı: ") + yol + QStringLiteral(" (") + neden + u')');
    }
    if (!dosya.commit())
        hata(QStringLiteral("Dosya kaydedilemedi: ") + yol + QStringLiteral(" (") + dosya.errorString() +
             u')');
    return QDir::cleanPath(yol);
}

} // namespace tarvix
