/*
 * Turns a server attachment into a local file. The name is cleaned first, then destekGeciciyeYaz
 * prepares the folder, sweeps old files out of it, writes the bytes and marks the result as
 * downloaded. Writing goes through yazmayiDene, so a file is marked only once it has been written.
 */
#include "app/ekranlar/destek/ek/destek_dosya.h"

#include "app/core/uygulama_veri_klasoru.h"
#include "app/ekranlar/destek/veri/destek_kayitlari.h"
#include "app/ekranlar/destek/veri/destek_kurallari.h"
#include "platform/ozel_klasor.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include <sys/stat.h>
#include <sys/types.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace tarvix {

namespace {

// 7 × 24 × 3600 seconds.
constexpr qint64 kEskiSaniye = 604800;

// Returns the path on success and an empty text on failure, with the reason left in hata.
QString yazmayiDene(const QString &yol, QByteArrayView bayt, QString *hata) {
    if (!ozelDosyayiDegistir(yol, bayt, hata))
        return {};
    destekInternettenIsaretle(yol);
    return yol;
}

} // namespace

// The server's extension is dropped for that of the detected type: "a/b:c.exe" with PNG bytes
// becomes "a_b_c", then "a_b_c.png".
QString destekEkDosyaAdi(const DestekEk &ek, std::optional<DestekEkTuru> tur) {
    QString ad;
    for (const QChar c : ek.orijinalAd)
        if (c.unicode() > 0x1F && c.unicode() != 0x7F)
            ad += c;
    static const QRegularExpression kYasak(QStringLiteral(R"([\\/:*?"<>|]+)"));
    ad.replace(kYasak, QStringLiteral("_"));
    ad = ad.trimmed();
    // A dot at position 0 is not an extension, so ".gizli" keeps its name instead of becoming
    // empty.
    if (const qsizetype nokta = ad.lastIndexOf(u'.'); nokta > 0)
        ad.truncate(nokta);
    ad = destekIlkKodNoktalari(ad.trimmed(), 120).trimmed();
    static const QRegularExpression kNoktaBosluk(QStringLiteral(R"(^[.\s]*$)"));
    // Catches names with nothing usable left: ".." is cut to "." above and becomes "dosya".
    if (kNoktaBosluk.match(ad).hasMatch())
        ad = QStringLiteral("dosya");
    return ad + u'.' + destekEkUzantisi(tur);
}

// "foto.JPEG" stays as it is for "jpg", while "rapor.pdf" for "png" becomes "rapor.pdf.png".
QString destekKayitYolu(const QString &yol, const QString &uzanti) {
    const QString kucuk = yol.toLower();
    const QString u = uzanti.toLower();
    if (kucuk.endsWith(u'.' + u) || (u == u"jpg" && kucuk.endsWith(QLatin1String(".jpeg"))))
        return yol;
    return yol + u'.' + uzanti;
}

QString destekGeciciKlasor() {
    const QString kok = ozelGeciciKlasor();
    if (kok.isEmpty())
        return {};
    const QString yol = QDir(kok).filePath(QStringLiteral("Tarvix_destek"));
    return ozelKlasoruHazirla(yol) ? yol : QString();
}

QString destekGeciciyeYaz(const QString &klasor, qint64 id, const QString &ad, QByteArrayView bayt,
                          QString *hata) {
    // The folder is prepared again on each write, even when the caller got it from
    // destekGeciciKlasor.
    if (klasor.isEmpty() || !ozelKlasoruHazirla(klasor)) {
        if (hata)
            *hata = QStringLiteral("Geçici dosyalar için özel bir klasör hazırlanamadı.");
        return {};
    }
    destekGeciciTemizle(klasor);
    const QDir dizin(klasor);
    // Written afresh every time: a file of the same size already there may not be ours.
    const QString yol = dizin.filePath(QString::number(id) + u'_' + ad);
    QString neden;
    if (QString yazilan = yazmayiDene(yol, bayt, &neden); !yazilan.isEmpty())
        return yazilan;
    qDebug().noquote() << "[destek-dosya] geçici dosya yazılamadı (" + yol +
                              "), benzersiz adla deneniyor: " + neden;
    // The time stamp keeps this name apart from the one that just failed. The first reason goes
    // only to the log; the caller gets the second.
    const QString ikinci = dizin.filePath(
        QString::number(id) + u'_' + QString::number(QDateTime::currentMSecsSinceEpoch() * 1000) + u'_' + ad);
    return yazmayiDene(ikinci, bayt, hata);
}

int destekGeciciTemizle(const QString &klasor) {
    static QSet<QString> temizlenenler;
    if (temizlenenler.contains(klasor))
        return 0;
    // Noted before the folder is looked at, so a folder missing now is not swept later in this
    // process either.
    temizlenenler.insert(klasor);
    const QDir dizin(klasor);
    if (!dizin.exists())
        return 0;
    const qint64 simdi = QDateTime::currentSecsSinceEpoch();
    int silinen = 0;
    const QStringList adlar = dizin.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &ad : adlar) {
        const QByteArray yol = QFile::encodeName(dizin.filePath(ad));
        struct stat bilgi {};
        // lstat: a link is seen as a link, never as what it points to.
        if (::lstat(yol.constData(), &bilgi) != 0 || !S_ISREG(bilgi.st_mode))
            continue;
        // A file exactly 7 days old stays, and so does one dated in the future, whose age is
        // negative.
        if (simdi - qint64(bilgi.st_mtime) <= kEskiSaniye)
            continue;
        if (::unlink(yol.constData()) == 0)
            ++silinen;
    }
    if (silinen > 0)
        qDebug().noquote()
            << QStringLiteral("[destek-dosya] geçici klasörden %1 eski dosya silindi").arg(silinen);
    return silinen;
}

void destekInternettenIsaretle(const QString &yol, const QString &kaynak) {
    const QByteArray ad = QFile::encodeName(yol);
    // Without a known source the mark carries a general value, so the attribute is never empty.
    const QByteArray deger = (kaynak.isEmpty() ? QStringLiteral("about:internet") : kaynak).toUtf8();
    // The file system may take no user attributes (tmpfs without them, some network folders):
    // then the file simply goes unmarked.
    (void)::lsetxattr(ad.constData(), "user.xdg.origin.url", deger.constData(), size_t(deger.size()), 0);
}

} // namespace tarvix
