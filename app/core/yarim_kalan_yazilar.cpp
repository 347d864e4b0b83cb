#include "app/core/yarim_kalan_yazilar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <unistd.h>

namespace tarvix {

namespace {

constexpr qint64 kEnAzYasSn = 60;

int klasordenSil(const QString &klasor, const QDateTime &simdi) {
    // QSaveFile's temporary name: the file's own name and six letters or digits.
    static const QRegularExpression kGeciciAd(QStringLiteral(R"(^.+\.(json|txt)\.[A-Za-z0-9]{6}$)"));
    int silinen = 0;
    const QFileInfoList dosyalar =
        QDir(klasor).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::System);
    for (const QFileInfo &bilgi : dosyalar) {
        if (bilgi.isSymLink() || !bilgi.isFile() || bilgi.ownerId() != ::geteuid() ||
            !kGeciciAd.match(bilgi.fileName()).hasMatch())
            continue;
        if (bilgi.lastModified().secsTo(simdi) < kEnAzYasSn)
            continue;
        if (QFile::remove(bilgi.absoluteFilePath()))
            ++silinen;
    }
    return silinen;
}

} // namespace

int yarimKalanYazilariSil(const QString &klasor, const QDateTime &simdi) {
    const QFileInfo kok(klasor);
    if (klasor.isEmpty() || kok.isSymLink() || !kok.isDir() || kok.ownerId() != ::geteuid())
        return 0;
    int silinen = klasordenSil(kok.absoluteFilePath(), simdi);
    // One level down: the till keeps its files in a folder of its own.
    const QFileInfoList altlar =
        QDir(kok.absoluteFilePath())
            .entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &alt : altlar)
        if (!alt.isSymLink() && alt.ownerId() == ::geteuid())
            silinen += klasordenSil(alt.absoluteFilePath(), simdi);
    return silinen;
}

} // namespace tarvix
