#include "app/core/uygulama_veri_klasoru.h"

#include "platform/ozel_klasor.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace tarvix {

namespace {

QString sistemHatasi(int kod) {
    return QString::fromLocal8Bit(std::strerror(kod));
}

bool hepsiniYaz(int fd, QByteArrayView icerik) {
    const char *p = icerik.data();
    qsizetype kalan = icerik.size();
    while (kalan > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(kalan));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        kalan -= n;
    }
    return true;
}

} // namespace

QString uygulamaVeriKlasoru() {
    return tarvixVeriKlasoru();
}

bool ozelDosyayaYaz(const QString &yol, QByteArrayView icerik, QString *hata) {
    return ozelDosyayaYaz(
        yol,
        [icerik](QIODevice &dosya) { return dosya.write(icerik.data(), icerik.size()) == icerik.size(); },
        hata);
}

bool ozelDosyayaYaz(const QString &yol, const std::function<bool(QIODevice &)> &yaz, QString *hata) {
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
    if (!dosya.setPermissions(QFile::ReadOwner | QFile::WriteOwner) || !yaz(dosya)) {
        const QString neden = dosya.errorString();
        dosya.cancelWriting();
        return basarisiz(neden);
    }
    if (!dosya.commit())
        return basarisiz(dosya.errorString());
    return true;
}

bool ozelDosyayiDegistir(const QString &yol, QByteArrayView icerik, QString *hata) {
    const auto basarisiz = [hata](const QString &neden) {
        if (hata)
            *hata = neden;
        return false;
    };
    const QFileInfo bilgi(yol);
    if (yol.isEmpty() || bilgi.fileName().isEmpty())
        return basarisiz(QStringLiteral("Geçersiz dosya adı."));
    if (!ozelKlasoruHazirla(bilgi.absolutePath()))
        return basarisiz(QStringLiteral("Klasör bu kullanıcıya özel hazırlanamadı: ") + bilgi.absolutePath());
    QByteArray sablon = QFile::encodeName(bilgi.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    // mkstemp makes the file 0600 with O_EXCL: nothing that was there is opened.
    const int fd = ::mkstemp(sablon.data());
    if (fd < 0)
        return basarisiz(sistemHatasi(errno));
    const bool yazildi = hepsiniYaz(fd, icerik) && ::fsync(fd) == 0;
    const int yazmaHatasi = errno;
    ::close(fd);
    if (!yazildi) {
        ::unlink(sablon.constData());
        return basarisiz(sistemHatasi(yazmaHatasi));
    }
    // rename replaces the name itself, a link included, and never writes through it.
    if (::rename(sablon.constData(), QFile::encodeName(bilgi.absoluteFilePath()).constData()) != 0) {
        const int kod = errno;
        ::unlink(sablon.constData());
        return basarisiz(sistemHatasi(kod));
    }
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
