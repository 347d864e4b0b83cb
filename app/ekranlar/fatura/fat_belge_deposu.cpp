/*
 * Names, finds, writes and cleans the cached invoice documents. Reading and writing walk the same
 * list of candidate names, so a copy that had to take a later number is found again. The root
 * folder is checked or prepared before the company folder inside it. Failed writes end in an
 * exception for the caller, while failed deletions are passed over. Cleaning goes by modification
 * time first and by company folder second.
 */
#include "app/ekranlar/fatura/fat_belge_deposu.h"

#include "app/core/uygulama_veri_klasoru.h"
#include "platform/ozel_klasor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvix {

namespace {

// Plain ASCII ranges, because QChar::isLetterOrNumber would also let letters such as "ş" through.
bool asciiHarfRakam(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

// Our own entry: a real folder or file (never a link), owned by this user.
bool bizimMi(const QString &yol, bool klasor) {
    struct stat b {};
    // lstat describes the entry itself, so a link is neither a folder nor a regular file below. A
    // missing path fails here and counts as not ours.
    if (::lstat(QFile::encodeName(yol).constData(), &b) != 0 || b.st_uid != ::geteuid())
        return false;
    return klasor ? S_ISDIR(b.st_mode) : S_ISREG(b.st_mode);
}

// Deletes the entry and, for a real folder, everything under it. A link is removed itself; what it
// points at is never touched. Failures are skipped.
void agaciSil(const QString &yol) {
    const QFileInfo bilgi(yol);
    // isDir follows links, so the link test must come first; otherwise a link to a folder would be
    // walked and its target emptied.
    if (bilgi.isSymLink() || !bilgi.isDir()) {
        QFile::remove(yol);
        return;
    }
    // Hidden and System bring in dot files and broken links too; one left behind would keep rmdir
    // from removing the folder.
    const QFileInfoList icerik =
        QDir(yol).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &alt : icerik)
        agaciSil(alt.filePath());
    QDir().rmdir(yol);
}

// Walks all levels but leaves the folders standing, even empty ones. A file exactly as old as the
// limit stays.
void eskiDosyalariSil(const QString &klasor, const QDateTime &sinir) {
    const QFileInfoList icerik =
        QDir(klasor).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &e : icerik) {
        if (e.isSymLink()) {
            // The cache never makes links: one found here was planted, and goes.
            QFile::remove(e.filePath());
        } else if (e.isDir()) {
            eskiDosyalariSil(e.filePath(), sinir);
        } else if (e.lastModified() < sinir) {
            QFile::remove(e.filePath());
        }
    }
}

} // namespace

bool fatPdfMi(const QByteArray &b) {
    // Looks just at the start, so bul can pass the first five bytes instead of the whole file.
    return b.size() >= 5 && b.startsWith("%PDF-");
}

QString fatBelgeAdi(const QString &ad, qint64 id, const QString &format) {
    QString temiz;
    temiz.reserve(ad.size());
    // Replaced one for one, so the length stays the same: "Şti 5" becomes "_ti_5".
    for (const QChar c : ad)
        temiz += asciiHarfRakam(c) || c == u'_' || c == u'.' || c == u'-' ? c : QChar(u'_');
    if (temiz.isEmpty())
        temiz = QStringLiteral("fatura");
    return temiz + u'_' + QString::number(id) + u'.' + FatBelgeDeposu::uzanti(format);
}

QString fatGuvenliAd(const QString &sunucuAdi, const QString &format) {
    QString son = sunucuAdi;
    // Both path styles end up with "/", so one cut finds the last part: "C:\x\rapor.v2.html" as
    // PDF gives "rapor.v2.pdf".
    son.replace(u'\\', u'/');
    son = son.section(u'/', -1).trimmed();
    // The sent extension is dropped for the format's own. A dot at position 0 does not start an
    // extension: ".pdf" loses its dot later and becomes "pdf.pdf".
    const qsizetype nokta = son.lastIndexOf(u'.');
    QString govde = nokta > 0 ? son.left(nokta) : son;
    QString temiz;
    for (const QChar c : govde)
        temiz += c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.' ? c : QChar(u'_');
    while (temiz.startsWith(u'.'))
        temiz.remove(0, 1);
    if (temiz.isEmpty())
        return {};
    // Cut before the extension is added, so a long name keeps it.
    return temiz.left(120) + u'.' + FatBelgeDeposu::uzanti(format);
}

bool FatBelge::yalnizKaydet() const {
    return format == u"html" || format == u"xml" || format == u"ubl" || format == u"csv";
}

FatBelgeDeposu::FatBelgeDeposu(QString dizin) : dizin_(std::move(dizin)) {}

QString FatBelgeDeposu::varsayilanDizin() {
    const QString onbellek = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString kok =
        !onbellek.isEmpty() ? QDir(onbellek).filePath(QStringLiteral("Tarvix")) : ozelGeciciKlasor();
    return QDir(kok).filePath(QStringLiteral("zelpa_fatura"));
}

QString FatBelgeDeposu::firmaDizini(qint64 firmaId) const {
    return QDir(dizin_).filePath(QString::number(firmaId));
}

QString FatBelgeDeposu::uzanti(const QString &format) {
    if (format == u"pdf")
        return QStringLiteral("pdf");
    if (format == u"xml" || format == u"ubl")
        return QStringLiteral("xml");
    if (format == u"html")
        return QStringLiteral("html");
    if (format == u"csv")
        return QStringLiteral("csv");
    if (format == u"zip")
        return QStringLiteral("zip");
    return QStringLiteral("bin");
}

QString FatBelgeDeposu::temizAnahtar(const QString &metin) {
    QString s;
    for (const QChar c : metin)
        if (asciiHarfRakam(c))
            s += c;
    return s;
}

// Id 15, format "ubl", key "a-1:b" and n 2 give "15-ubl-a1b-2.xml". The format is part of the name
// because "xml" and "ubl" share an extension.
QString FatBelgeDeposu::dosyaAdi(qint64 id, const QString &format, const QString &anahtar, int n) {
    const QString a = temizAnahtar(anahtar);
    // The format reaches a file name: only its safe characters.
    return QString::number(id) + u'-' + temizAnahtar(format) + u'-' +
           (a.isEmpty() ? QStringLiteral("x") : a) + (n >= 1 ? u'-' + QString::number(n) : QString()) + u'.' +
           uzanti(format);
}

std::optional<QString> FatBelgeDeposu::bul(qint64 firmaId, qint64 id, const QString &format,
                                           const QString &anahtar) const {
    // Without a key the name holds just "x", which says nothing about the version, so such a copy
    // is written by yaz but not read back.
    if (temizAnahtar(anahtar).isEmpty())
        return std::nullopt;
    const QString klasor = firmaDizini(firmaId);
    // The check on the file covers only the last part of its path, so both folders above it are
    // checked as well.
    if (!bizimMi(dizin_, true) || !bizimMi(klasor, true))
        return std::nullopt;
    const bool pdf = uzanti(format) == u"pdf";
    for (int n = 0; n < kAdaySayisi; ++n) {
        const QString yol = QDir(klasor).filePath(dosyaAdi(id, format, anahtar, n));
        // An unusable candidate is skipped, not final: a sound copy may sit under a later number.
        if (!bizimMi(yol, false) || QFileInfo(yol).size() < 1)
            continue;
        if (pdf) {
            QFile f(yol);
            if (!f.open(QIODevice::ReadOnly) || !fatPdfMi(f.read(5)))
                continue;
        }
        return yol;
    }
    return std::nullopt;
}

QString FatBelgeDeposu::yaz(qint64 firmaId, qint64 id, const QString &format, const QString &anahtar,
                            const QByteArray &baytlar) const {
    const QString klasor = firmaDizini(firmaId);
    if (!ozelKlasoruHazirla(dizin_) || !ozelKlasoruHazirla(klasor))
        throw std::runtime_error("Belge klasörü bu kullanıcıya özel hazırlanamadı.");
    QString sonHata;
    for (int n = 0; n < kAdaySayisi; ++n) {
        const QString yol = QDir(klasor).filePath(dosyaAdi(id, format, anahtar, n));
        // A link in our own folder is not ours: it is replaced, never written through.
        if (QFileInfo(yol).isSymLink())
            QFile::remove(yol);
        QString hata;
        if (ozelDosyayaYaz(yol, baytlar, &hata))
            return yol;
        sonHata = hata;
    }
    // Reached when all candidates failed; only the last reason is kept.
    throw std::runtime_error(sonHata.toStdString());
}

QString FatBelgeDeposu::geciciYaz(qint64 firmaId, const QString &ad, const QByteArray &baytlar,
                                  qint64 simdiMs) const {
    QString temiz;
    // Milder than fatBelgeAdi: blanks and letters of any alphabet stay, so "a/b:ş" becomes
    // "a_b_ş".
    for (const QChar c : ad)
        temiz +=
            QStringView(u"\\/:*?\"<>|").contains(c) || c.category() == QChar::Other_Control ? QChar(u'_') : c;
    if (temiz.isEmpty() || temiz == u"." || temiz == u"..")
        temiz = QStringLiteral("belge");
    const QString klasor = firmaDizini(firmaId);
    if (!ozelKlasoruHazirla(dizin_) || !ozelKlasoruHazirla(klasor))
        throw std::runtime_error("Belge klasörü bu kullanıcıya özel hazırlanamadı.");
    // The time keeps repeated copies of one document apart. The prefix keeps them out of bul,
    // whose names begin with the id.
    const QString yol =
        QDir(klasor).filePath(QStringLiteral("gecici-") + QString::number(simdiMs) + u'-' + temiz);
    if (QFileInfo(yol).isSymLink())
        QFile::remove(yol);
    QString hata;
    if (!ozelDosyayaYaz(yol, baytlar, &hata))
        throw std::runtime_error(hata.toStdString());
    return yol;
}

void FatBelgeDeposu::eskileriSil(const QDateTime &simdi) const {
    // A root that is missing, a link or another user's is left untouched.
    if (!bizimMi(dizin_, true))
        return;
    eskiDosyalariSil(dizin_, simdi.addSecs(-kEskimeSaniyesi));
}

void FatBelgeDeposu::supur(std::optional<qint64> firmaId, const QDateTime &simdi) const {
    // Runs first and for the whole root, so old files in the kept company's folder go too.
    eskileriSil(simdi);
    if (!firmaId || *firmaId <= 0 || !bizimMi(dizin_, true))
        return;
    const QString kalan = QString::number(*firmaId);
    const QFileInfoList icerik =
        QDir(dizin_).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &e : icerik) {
        // For company 7 the real folder "7" stays; "12", loose files and even a link named "7" are
        // deleted.
        if (e.fileName() == kalan && !e.isSymLink() && e.isDir())
            continue;
        agaciSil(e.filePath());
    }
}

void FatBelgeDeposu::firmayiSil(qint64 firmaId) const {
    const QString klasor = firmaDizini(firmaId);
    // exists follows links and is false for a broken one, so links are asked about separately.
    if (QFileInfo(klasor).isSymLink() || QFileInfo::exists(klasor))
        agaciSil(klasor);
}

} // namespace tarvix
