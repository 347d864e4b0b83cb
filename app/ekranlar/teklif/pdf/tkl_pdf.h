#pragma once

// Quote PDFs outside the program: the file names, the fingerprint and page count of the bytes,
// and the temporary copy the computer's PDF application opens. The copies live in the program's
// private temporary folder (0700, files 0600, a link at a name replaced, never followed), under
// the quote's name with a time stamp and, when that name is taken, "-1" … "-19".

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace tarvix {

class TeklifBelge;

// The length in base 36 and the 32-bit FNV-1a hash in base 36: "abc" gives "37aigaz".
QString tklPdfParmakIzi(const QByteArray &bayt);
// "/Type /Page" objects in the first 4,000,000 bytes (page-tree nodes not counted); 0 for none.
int tklPdfSayfaSayisi(const QByteArray &bayt);
// "TKL 2024/15", 2 → "TKL-2024-15-R2.pdf"; no number → "teklif.pdf".
QString tklPdfAdi(const QString &no, qint64 revizyon);
QString tklBelgePdfAdi(const TeklifBelge &belge);
// The temporary copy's name: the name without its fingerprint, reduced to ASCII letters, digits,
// ".", "_" and "-", with the stamp YYYYMMDD-HHMMSS and the try (from 1) before ".pdf".
QString tklGeciciPdfAdi(const QString &ad, const QDateTime &zaman, int deneme);
// Removes this user's own temporary quote PDFs older than 24 hours (at simdi) from the folder:
// regular files only, a link is never followed or removed through. Nothing is reported.
void tklEskiGeciciPdfleriSil(const QString &klasor, const QDateTime &simdi = QDateTime::currentDateTime());
// Writes the bytes as a new temporary copy and opens it in the computer's PDF application; true
// when it was written and the launcher took it. Never throws. The first call of the process
// sweeps the old copies first.
bool tklPdfDisaridaAc(const QByteArray &bayt, const QString &ad);

} // namespace tarvix
