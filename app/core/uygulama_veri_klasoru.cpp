#include "app/core/uygulama_veri_klasoru.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace tarvix {

namespace {

constexpr QFile::Permissions kYalnizSahip = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

bool bizimVeOzel(const QString &yol) {
    const QFileInfo bilgi(yol);
    return bilgi.isDir() && !bilgi.isSymLink() && bilgi.ownerId() == ::getuid() &&
           (bilgi.permissions() & ~(kYalnizSahip | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser)) == 0;
}

// Settings and pending writes must not sit where other users can read or plant them: a
// per-user folder that only we can enter, or, when someone else holds that name, a fresh one.
QString ozelGeciciKlasor() {
    const QString gecici = QDir::tempPath();
    const QString sabit = QDir(gecici).filePath(QStringLiteral("Tarvix-%1").arg(::getuid()));
    if (!QFileInfo::exists(sabit))
        QDir().mkdir(sabit, kYalnizSahip);
    if (bizimVeOzel(sabit))
        return sabit;

    static QString yedek;
    if (yedek.isEmpty()) {
        QByteArray sablon = QDir(gecici).filePath(QStringLiteral("Tarvix-XXXXXX")).toLocal8Bit();
        if (::mkdtemp(sablon.data()))
            yedek = QString::fromLocal8Bit(sablon);
        else
            qWarning() << "[veri-klasoru] geçici klasörde özel bir klasör açılamadı";
    }
    return yedek;
}

} // namespace

QString uygulamaVeriKlasoru() {
    const QString veri = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!veri.isEmpty())
        return QDir(veri).filePath(QStringLiteral("Tarvix"));
    return ozelGeciciKlasor();
}

} // namespace tarvix
