/*
 * Names, fingerprints and counts the pages of quote PDFs, and opens them outside the program
 * through a temporary copy. tklPdfDisaridaAc() ties the temporary part together: it sweeps old
 * copies once per process, tries up to twenty names, writes the bytes and hands the file to the
 * desktop. The sweep recognises files by the ending that tklGeciciPdfAdi() gives them, so the name
 * format and the pattern in bizimAd() must change together.
 */
#include "app/ekranlar/teklif/pdf/tkl_pdf.h"

#include "app/core/ozel_gecici_dosya.h"
#include "app/ekranlar/teklif/tkl_belge.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <unistd.h>

namespace tarvix {

namespace {

QString taban36(quint64 x) {
    return QString::number(x, 36);
}

// Our copies' names end in the stamp and the try: only those are ever swept.
const QRegularExpression &bizimAd() {
    // Matches endings such as "-20300102-030405.pdf" and "-20300102-030405-7.pdf".
    static const QRegularExpression r(QStringLiteral("-\\d{8}-\\d{6}(-\\d{1,2})?\\.pdf$"),
                                      QRegularExpression::CaseInsensitiveOption);
    return r;
}

bool temizlendi = false;

} // namespace

QString tklPdfParmakIzi(const QByteArray &bayt) {
    quint32 h = 2166136261u; // the FNV-1a offset basis
    for (const char c : bayt) {
        h ^= quint8(c);
        h *= 16777619u; // the FNV prime
    }
    return taban36(quint64(bayt.size())) + taban36(h);
}

int tklPdfSayfaSayisi(const QByteArray &bayt) {
    // The lookahead refuses "/Type /Pages" and longer names that begin with "Page". Only text
    // readable in the raw bytes is searched, so page objects inside compressed streams are not
    // counted.
    static const QRegularExpression sayfa(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    const QString metin = QString::fromLatin1(bayt.left(4000000));
    int n = 0;
    for (auto it = sayfa.globalMatch(metin); it.hasNext(); it.next())
        ++n;
    return n;
}

QString tklPdfAdi(const QString &no, qint64 revizyon) {
    static const QRegularExpression ayirici(QStringLiteral("[\\\\/:\\s]+"));
    QString ad = no.isEmpty() ? QStringLiteral("teklif") : no;
    // A revised quote's number may carry its revision already ("TKL-0012-R1"): not twice.
    const QString ek = QStringLiteral("-R%1").arg(revizyon);
    // Revision 0 adds nothing; "TKL-0012-R1" with revision 1 stays as it is, and with revision 2
    // becomes "TKL-0012-R1-R2".
    if (revizyon >= 1 && !ad.endsWith(ek, Qt::CaseInsensitive))
        ad += ek;
    ad += QStringLiteral(".pdf");
    // A run of separators becomes one dash: "A / B" gives "A-B.pdf".
    return ad.replace(ayirici, QStringLiteral("-"));
}

QString tklBelgePdfAdi(const TeklifBelge &belge) {
    return tklPdfAdi(belge.no(), belge.revizyonNo());
}

QString tklGeciciPdfAdi(const QString &ad, const QDateTime &zaman, int deneme) {
    QString s = ad.section(u'#', 0, 0);
    // Replaced one UTF-16 unit at a time, so a character outside the basic plane leaves two
    // dashes.
    for (QChar &c : s) {
        const char16_t u = c.unicode();
        const bool izinli = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                            u == '.' || u == '_' || u == '-';
        if (!izinli)
            c = u'-';
    }
    if (s.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        s.chop(4);
    if (s.isEmpty())
        s = QStringLiteral("teklif");
    s += u'-' + zaman.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (deneme >= 1)
        s += QStringLiteral("-%1").arg(deneme);
    return s + QStringLiteral(".pdf");
}

void tklEskiGeciciPdfleriSil(const QString &klasor, const QDateTime &simdi) {
    const QDateTime sinir = simdi.addSecs(-86400);
    const QDir d(klasor);
    if (!d.exists())
        return;
    const QFileInfoList l = d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &f : l) {
        // Never a link, never another user's file, never a name not made here.
        if (f.isSymLink() || !f.isFile() || f.ownerId() != uint(::getuid()) ||
            !bizimAd().match(f.fileName()).hasMatch())
            continue;
        const QDateTime degisti = f.lastModified();
        if (degisti.isValid() && degisti < sinir)
            QFile::remove(f.absoluteFilePath());
    }
}

bool tklPdfDisaridaAc(const QByteArray &bayt, const QString &ad) {
    const QString klasor = ozelGeciciKlasorYolu();
    if (klasor.isEmpty())
        return false;
    if (!temizlendi) {
        // Set before the sweep, so the folder is swept at most once in the process whatever the
        // sweep finds.
        temizlendi = true;
        tklEskiGeciciPdfleriSil(klasor);
    }
    const QDateTime zaman = QDateTime::currentDateTime();
    for (int deneme = 0; deneme < 20; ++deneme) {
        const QString isim = tklGeciciPdfAdi(ad, zaman, deneme);
        const QFileInfo var(QDir(klasor).filePath(isim));
        // exists() is false for a link whose target is gone, so links are tested separately and
        // such a name counts as taken.
        if (var.exists() || var.isSymLink())
            continue;
        const QString yol = ozelGeciciDosyaYaz(isim, bayt);
        // A failed write moves on to the next name; after twenty tries the result is false.
        if (yol.isEmpty())
            continue;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(yol));
    }
    return false;
}

} // namespace tarvix
