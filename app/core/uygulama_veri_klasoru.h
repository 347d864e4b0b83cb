#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

class QIODevice;

namespace tarvix {

// The folder of the program's per-computer files ("ayarlar.json", caches, queues): "Tarvix"
// under the user's data folder. Only if the system names no data folder, a private folder
// (mode 0700) in the temporary folder takes its place. The folder itself may not exist yet:
// writers make it through ozelDosyayaYaz.
QString uygulamaVeriKlasoru();

// Replaces the file at yol as a whole with icerik, for this user's eyes only: its folder is
// made (or kept) private first, the new content goes to a temporary file of mode 0600 beside it
// and is renamed over the old file only once it is all on disk. So a file that was readable by
// others is tightened by its next write, and a failed write leaves the old file. False when the
// folder is not private to us or the write failed; hata, when given, then says why.
bool ozelDosyayaYaz(const QString &yol, QByteArrayView icerik, QString *hata = nullptr);
// The same with the content written by yaz into the new file piece by piece, for content too
// large to hold at once; yaz returns false to give the write up, which leaves the old file.
bool ozelDosyayaYaz(const QString &yol, const std::function<bool(QIODevice &)> &yaz, QString *hata = nullptr);

// The same whole-file replacement that never writes through a link: the content goes to a fresh
// file of mode 0600 made beside yol ("<name>.XXXXXX", O_EXCL, so nothing that was there is
// opened), reaches the disk, and is renamed over the name, which replaces a link there instead of
// following it. The folder is made (or kept) private first. False with the reason in hata when
// the folder is not private to us or the write failed; the old file then stays.
bool ozelDosyayiDegistir(const QString &yol, QByteArrayView icerik, QString *hata = nullptr);

// A whole file as it is on disk: missing (var false), read, or unreadable (hata says why).
struct DosyaIcerigi {
    bool var = false;
    QByteArray icerik;
    QString hata;
};
DosyaIcerigi dosyaIcerigiOku(const QString &yol);

} // namespace tarvix
