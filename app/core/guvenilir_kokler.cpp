#include "app/core/guvenilir_kokler.h"

#include "app/core/kripto.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>

namespace tarvix {

namespace {

void hataBildir(const QString &neden) {
    qWarning().noquote() << QStringLiteral("[tls] gömülü kök sertifika eklenemedi: ") + neden;
}

} // namespace

void GuvenilirKokler::yukle() {
    static bool denendi = false;
    if (denendi)
        return;
    denendi = true;

    if (!QSslSocket::supportsSsl()) {
        hataBildir(QStringLiteral("TLS desteği yok"));
        return;
    }
    const QList<QSslCertificate> okunan = QSslCertificate::fromData(gomuluKokPem(), QSsl::Pem);
    if (okunan.size() != 1 || okunan.first().isNull()) {
        hataBildir(QStringLiteral("PEM metni tek bir sertifika olarak okunamadı"));
        return;
    }
    const QSslCertificate &kok = okunan.first();

    QSslConfiguration ayar = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> kokler = ayar.caCertificates();
    // An empty list means the system's roots are looked up on demand. Setting a list turns that
    // off, so the list we set must carry the system's roots itself. Reading the whole store
    // takes about a tenth of a second of every start, so it is done only when the system
    // does not have the root already (on most systems it does).
    if (kokler.isEmpty()) {
        if (sistemdeVar(kok))
            return;
        kokler = QSslConfiguration::systemCaCertificates();
    }
    // Already trusted (as it is on most systems): nothing to add.
    if (kokler.contains(kok))
        return;
    kokler.append(kok);
    ayar.setCaCertificates(kokler);
    QSslConfiguration::setDefaultConfiguration(ayar);
}

bool GuvenilirKokler::sistemdeVar(const QSslCertificate &sertifika) {
    const std::optional<unsigned long> ozet = kripto::konuOzeti(sertifika.toDer());
    if (!ozet)
        return false;
    const QString ad = QStringLiteral("%1").arg(*ozet, 8, 16, QLatin1Char('0'));
    QStringList klasorler{kripto::sertifikaKlasoru(), QStringLiteral("/etc/ssl/certs")};
    klasorler.removeAll(QString());
    const QString ortamAdi = kripto::sertifikaKlasoruOrtami();
    if (const QString ortam = ortamAdi.isEmpty() ? QString() : qEnvironmentVariable(qPrintable(ortamAdi));
        !ortam.isEmpty())
        klasorler = ortam.split(QLatin1Char(':'), Qt::SkipEmptyParts) + klasorler;
    for (const QString &klasor : klasorler) {
        // Certificates with the same subject hash are numbered .0, .1, … in that folder.
        for (int i = 0; i < 10; ++i) {
            const QString yol = QDir(klasor).filePath(ad + u'.' + QString::number(i));
            if (!QFile::exists(yol))
                break;
            if (QSslCertificate::fromPath(yol, QSsl::Pem).contains(sertifika))
                return true;
        }
    }
    return false;
}

} // namespace tarvix
