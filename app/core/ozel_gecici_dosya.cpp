#include "app/core/ozel_gecici_dosya.h"

#include "platform/ozel_klasor.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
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
    QByteArray sablon = QFile::encodeName(QDir(klasor).filePath(QStringLiteral(".yaziliyor-XXXXXX")));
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
    if (::rename(sablon.constData(), QFile::encodeName(yol).constData()) != 0) {
        const int kod = errno;
        ::unlink(sablon.constData());
        return basarisiz(sistemHatasi(kod));
    }
    return yol;
}

} // namespace tarvix
