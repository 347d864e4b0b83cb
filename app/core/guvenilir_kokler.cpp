#include "app/core/guvenilir_kokler.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>

#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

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
    const QByteArray der = sertifika.toDer();
    const unsigned char *p = reinterpret_cast<const unsigned char *>(der.constData());
    const std::unique_ptr<X509, decltype(&X509_free)> x509(d2i_X509(nullptr, &p, der.size()), &X509_free);
    if (!x509)
        return false;
    const QString ad = QStringLiteral("%1").arg(X509_subject_name_hash(x509.get()), 8, 16, QLatin1Char('0'));
    QStringList klasorler{QString::fromLocal8Bit(X509_get_default_cert_dir()), QStringLiteral("/etc/ssl/certs")};
    if (const QString ortam = qEnvironmentVariable(X509_get_default_cert_dir_env()); !ortam.isEmpty())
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
