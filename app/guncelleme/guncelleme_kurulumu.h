#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvix {

// The layout an installation runs from:
//   <kök>/surumler/<sürüm>/zelpa_desktop_app (one folder per installed version)
//   <kök>/guncel -> surumler/<sürüm> (the link launchers and the autostart entry start)
// Installing a version unpacks it beside the others and swaps the link in one step, so a start
// at any moment finds either the old or the new version whole. No root rights are needed.
class KurulumDuzeni {
public:
    static constexpr const char *kProgramAdi = "zelpa_desktop_app";
    static constexpr const char *kSurumDosyasi = "SURUM";
    static constexpr const char *kGuncellemeBayragi = "--guncelleme";

    // The layout the program in programKlasoru belongs to; none when it runs from elsewhere
    // (a build folder, an unpacked copy).
    static std::optional<KurulumDuzeni> bul(const QString &programKlasoru);

    const QString &kok() const { return kok_; }
    QString surumlerKlasoru() const;
    QString guncelLinki() const;

    // Unpacks the verified archive (tar.gz) for surum and makes it the active version, then
    // starts it with "--guncelleme". The archive must name exactly this version in its SURUM file
    // and that must be newer than calisanSurum; its members may only be files, folders and links
    // inside the version's folder. On failure the active version is the one before, nothing of
    // the new one is left, and the user's message (Turkish) comes back; none on success.
    std::optional<QString> kurVeBaslat(const QByteArray &arsiv, const QString &surum,
                                       const QString &calisanSurum) const;

    // Removes every version folder (and what a failed run left) whose name koru does not hold.
    void eskileriSil(const QStringList &koru) const;

    // The folder name of a version: anything but 0-9, A-Z, a-z, "." and "-" becomes "_".
    static QString temizAd(const QString &surum);

private:
    explicit KurulumDuzeni(QString kok) : kok_(std::move(kok)) {}

    QString kok_;
};

// Unpacks a tar.gz archive into hedef (which must exist and be empty) with libarchive's secure
// extraction: no absolute paths, no "..", nothing written through a link. Only files, folders and
// symbolic links are taken, without set-id bits. It stops when what it would write passes ten
// times the archive's size, or 2 GiB. The error text on failure, none on success.
std::optional<QString> arsiviAc(const QByteArray &arsiv, const QString &hedef);

// Removes a file, a link (never followed) or a folder with everything in it.
void yoluSil(const QString &yol);

} // namespace tarvix
