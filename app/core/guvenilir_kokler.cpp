#include "app/core/guvenilir_kokler.h"

#include <QDebug>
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
    // off, so the list we set must carry the system's roots itself.
    if (kokler.isEmpty())
        kokler = QSslConfiguration::systemCaCertificates();
    // Already trusted (as it is on most systems): nothing to add.
    if (kokler.contains(kok))
        return;
    kokler.append(kok);
    ayar.setCaCertificates(kokler);
    QSslConfiguration::setDefaultConfiguration(ayar);
}

} // namespace tarvix
