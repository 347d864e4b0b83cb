#include "platform/ozel_klasor.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvix {

namespace {

// Missing parents are made as private as the folder itself: a folder made for our files holds
// nothing meant for others.
bool eksikleriYap(const QString &mutlak) {
    QString yol;
    for (const QString &parca : mutlak.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        yol += QLatin1Char('/') + parca;
        if (::mkdir(QFile::encodeName(yol).constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

} // namespace

bool ozelKlasoruHazirla(const QString &yol) {
    if (yol.isEmpty())
        return false;
    const QString mutlak = QDir::cleanPath(QFileInfo(yol).absoluteFilePath());
    if (!eksikleriYap(mutlak))
        return false;
    // Checked and tightened through one descriptor, so what is checked is what is changed.
    const int fd =
        ::open(QFile::encodeName(mutlak).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat bilgi {};
    bool uygun = ::fstat(fd, &bilgi) == 0 && S_ISDIR(bilgi.st_mode) && bilgi.st_uid == ::geteuid();
    if (uygun && (bilgi.st_mode & 077) != 0)
        uygun = ::fchmod(fd, bilgi.st_mode & ~mode_t(077) & 07777) == 0;
    ::close(fd);
    return uygun;
}

// In the temporary folder other users may make any name first: a fixed name is used only when
// it turns out to be a private folder of ours; otherwise a fresh one that nobody could foresee.
QString ozelGeciciKlasor() {
    const QString gecici = QDir::tempPath();
    const QString sabit = QDir(gecici).filePath(QStringLiteral("Tarvix-%1").arg(::geteuid()));
    if (ozelKlasoruHazirla(sabit))
        return sabit;
    static const QString yedek = [&gecici] {
        QByteArray sablon = QFile::encodeName(QDir(gecici).filePath(QStringLiteral("Tarvix-XXXXXX")));
        if (::mkdtemp(sablon.data()))
            return QFile::decodeName(sablon);
        qWarning() << "[veri-klasoru] geçici klasörde özel bir klasör açılamadı";
        return QString();
    }();
    return yedek;
}

QString tarvixVeriKlasoru() {
    const QString veri = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!veri.isEmpty())
        return QDir(veri).filePath(QStringLiteral("Tarvix"));
    return ozelGeciciKlasor();
}

} // namespace tarvix
