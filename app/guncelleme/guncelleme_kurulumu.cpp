/*
 * Puts a new version on disk beside the installed ones, makes it the active one and starts it.
 * KurulumDuzeni::bul recognises the folder layout, and kurVeBaslat then does its work in a fixed
 * order: unpack into a ".part" folder, check the contents, rename it to its final name, switch the
 * link, start the program, remove old folders. Until the link is switched, a failure only has to
 * delete the new folder. After that, the link has to go back as well. State lives on disk, so the
 * object itself holds nothing but the root path.
 */
#include "app/guncelleme/guncelleme_kurulumu.h"

#include "app/guncelleme/guncelleme_bilgisi.h"
#include "platform/yan_kutuphane.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvix {

namespace {

constexpr const char *kSurumlerAdi = "surumler";
constexpr const char *kGuncelAdi = "guncel";

// The result owns the bytes: a constData() pointer taken from it in a call's argument is valid
// only until that call's statement ends.
QByteArray yerel(const QString &yol) {
    return QFile::encodeName(yol);
}

// lstat looks at the entry itself, so a link whose target is gone still counts. A missing path
// gives false.
bool linkMi(const QString &yol) {
    struct stat bilgi {};
    return ::lstat(yerel(yol).constData(), &bilgi) == 0 && S_ISLNK(bilgi.st_mode);
}

// readlink writes no end marker, so the length comes from n. The target comes back as stored,
// possibly relative, and empty when yol is no link or can't be read.
QString linkHedefi(const QString &yol) {
    char tampon[4096];
    const ssize_t n = ::readlink(yerel(yol).constData(), tampon, sizeof(tampon) - 1);
    return n > 0 ? QFile::decodeName(QByteArray(tampon, int(n))) : QString();
}

// The link at link points to hedef afterwards, in one rename: whoever starts the program at that
// moment finds either the old or the new target, never no link.
bool linkiDegistir(const QString &link, const QString &hedef) {
    // symlink can't replace an existing name, so the new link is made under a random one, such as
    // "guncel.yeni-0000beef", and renamed over the old. Both names are in one folder, which keeps
    // the rename on one file system.
    const QString gecici =
        link +
        QStringLiteral(".yeni-%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    if (::symlink(yerel(hedef).constData(), yerel(gecici).constData()) != 0)
        return false;
    if (::rename(yerel(gecici).constData(), yerel(link).constData()) != 0) {
        ::unlink(yerel(gecici).constData());
        return false;
    }
    return true;
}

} // namespace

std::optional<QString> arsiviAc(const QByteArray &arsiv, const QString &hedef) {
    using Ac = bool (*)(const QByteArray *, const QString *, QString *);
    // The reader is found by name at run time, so the compiler can't compare Ac with the real
    // function: both must change together.
    const QString yol =
        yanKutuphaneYolu(reinterpret_cast<const void *>(&arsiviAc), QStringLiteral("guncelleme_arsivi.so"));
    QString hata;
    const auto ac = reinterpret_cast<Ac>(yanKutuphaneSembolu(yol, "tarvix_arsivi_ac", &hata));
    if (!ac)
        return QStringLiteral("arşiv okuyucu yüklenemedi: ") + hata;
    if (!ac(&arsiv, &hedef, &hata))
        return hata;
    return std::nullopt;
}

void yoluSil(const QString &yol) {
    const QFileInfo bilgi(yol);
    // The link test comes first because QFileInfo follows links: one to a folder would look like a
    // folder, and a dangling one as if nothing were there.
    if (linkMi(yol) || (bilgi.exists() && !bilgi.isDir())) {
        ::unlink(yerel(yol).constData());
        return;
    }
    // removeRecursively removes links inside as links and never follows them.
    if (bilgi.isDir())
        QDir(yol).removeRecursively();
}

std::optional<KurulumDuzeni> KurulumDuzeni::bul(const QString &programKlasoru) {
    // The canonical path resolves the active link: started through <kök>/guncel, the program is
    // found in <kök>/surumler/0.9.0, whose parent must be "surumler". A folder that doesn't exist
    // gives an empty path.
    const QString gercek = QFileInfo(programKlasoru).canonicalFilePath();
    if (gercek.isEmpty())
        return std::nullopt;
    QDir surumKlasoru(gercek);
    if (!surumKlasoru.cdUp() || surumKlasoru.dirName() != QLatin1String(kSurumlerAdi))
        return std::nullopt;
    QDir kok = surumKlasoru;
    if (!kok.cdUp())
        return std::nullopt;
    KurulumDuzeni duzen(kok.absolutePath());
    if (!linkMi(duzen.guncelLinki()))
        return std::nullopt;
    return duzen;
}

QString KurulumDuzeni::surumlerKlasoru() const {
    return QDir(kok_).filePath(QLatin1String(kSurumlerAdi));
}

QString KurulumDuzeni::guncelLinki() const {
    return QDir(kok_).filePath(QLatin1String(kGuncelAdi));
}

// "0.9.0+test 2" becomes "0.9.0_test_2". No separator survives, so the name stays one path
// component, but two versions can share a name: "1+a" and "1_a" both give "1_a".
QString KurulumDuzeni::temizAd(const QString &surum) {
    QString ad = surum;
    for (QChar &c : ad) {
        const char16_t u = c.unicode();
        const bool uygun = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                           u == '.' || u == '-';
        if (!uygun)
            c = u'_';
    }
    return ad;
}

std::optional<QString> KurulumDuzeni::kurVeBaslat(const QByteArray &arsiv, const QString &surum,
                                                  const QString &calisanSurum) const {
    const auto hazirlanamadi = [](const QString &neden) {
        return QStringLiteral("Kurulum dosyası hazırlanamadı: ") + neden;
    };
    const QString ad = temizAd(surum);
    // "." and ".." would name the folder above, or the versions' own.
    if (ad.isEmpty() || ad == QLatin1String(".") || ad == QLatin1String(".."))
        return hazirlanamadi(QStringLiteral("geçersiz sürüm adı"));
    const QString hedef = QDir(surumlerKlasoru()).filePath(ad);
    const QString parca = hedef + QStringLiteral(".part");
    // mkdir fails on an existing name, so what an interrupted attempt left has to go first.
    yoluSil(parca);
    if (::mkdir(yerel(parca).constData(), 0755) != 0)
        return hazirlanamadi(parca);

    if (const std::optional<QString> hata = arsiviAc(arsiv, parca)) {
        yoluSil(parca);
        return hazirlanamadi(*hata);
    }
    // A file that can't be opened reads as an empty version, which the comparison below refuses
    // because surum isn't empty here. Trimming allows a line break at the end.
    QFile surumDosyasi(QDir(parca).filePath(QLatin1String(kSurumDosyasi)));
    const QString arsivSurumu = surumDosyasi.open(QIODevice::ReadOnly)
                                    ? QString::fromUtf8(surumDosyasi.read(256)).trimmed()
                                    : QString();
    // The comparison uses surum as offered, not the cleaned folder name. The second condition also
    // refuses the running version itself: 0.8.3 over 0.8.3 compares as 0.
    if (arsivSurumu != surum || surumKarsilastir(arsivSurumu, calisanSurum) <= 0) {
        yoluSil(parca);
        return hazirlanamadi(QStringLiteral("arşivdeki sürüm (%1) beklenen sürüm (%2) değil")
                                 .arg(arsivSurumu.isEmpty() ? QStringLiteral("—") : arsivSurumu, surum));
    }
    // isFile follows links, so a link to a file has to be excluded separately.
    const QFileInfo program(QDir(parca).filePath(QLatin1String(kProgramAdi)));
    if (!program.isFile() || program.isSymLink()) {
        yoluSil(parca);
        return hazirlanamadi(QStringLiteral("arşivde program yok"));
    }

    // The offered version is newer than the running one, so a folder of that name is never the
    // active one: what is there is left from an earlier attempt.
    yoluSil(hedef);
    if (::rename(yerel(parca).constData(), yerel(hedef).constData()) != 0) {
        yoluSil(parca);
        return hazirlanamadi(hedef);
    }
    const QString link = guncelLinki();
    // Read before the switch: a failed start needs it to go back, and the clean-up needs it to
    // spare that version.
    const QString eskiHedef = linkHedefi(link);
    // The stored target is relative, such as "surumler/0.9.0", so the link still fits when the
    // whole root folder is moved.
    if (!linkiDegistir(link, QLatin1String(kSurumlerAdi) + u'/' + ad)) {
        yoluSil(hedef);
        return hazirlanamadi(link);
    }

    QProcess surec;
    surec.setProgram(QDir(link).filePath(QLatin1String(kProgramAdi)));
    surec.setArguments({QString::fromLatin1(kGuncellemeBayragi)});
    surec.setWorkingDirectory(link);
    if (!surec.startDetached()) {
        const QString neden = surec.errorString();
        // The link is turned back before the folder is deleted, because until then it names that
        // very folder.
        if (!eskiHedef.isEmpty() && !linkiDegistir(link, eskiHedef))
            qWarning().noquote() << "[guncelleme] önceki sürüme geri dönülemedi";
        yoluSil(hedef);
        return QStringLiteral("Kurulum başlatılamadı: ") + neden;
    }
    // The previously active version is kept too, as its program may still be running. Its target
    // "surumler/0.8.3" gives the name "0.8.3".
    QStringList koru{ad};
    if (!eskiHedef.isEmpty())
        koru << QFileInfo(eskiHedef).fileName();
    eskileriSil(koru);
    return std::nullopt;
}

void KurulumDuzeni::eskileriSil(const QStringList &koru) const {
    const QDir klasor(surumlerKlasoru());
    // System adds dangling links and Hidden adds dot names. Unfinished ".part" folders are listed
    // as well, and an empty koru would remove every entry.
    const QStringList adlar =
        klasor.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &ad : adlar)
        if (!koru.contains(ad))
            yoluSil(klasor.filePath(ad));
}

} // namespace tarvix
