#include "app/core/guvenilir_kokler.h"
#include "tests/destek/oz_imzali_sertifika.h"

#include <QCryptographicHash>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QtTest>

using namespace tarvix;

namespace tst_guvenilir_kokler {

namespace {

QStringList kayitlar;

void kaydet(QtMsgType, const QMessageLogContext &, const QString &mesaj) {
    kayitlar << mesaj;
}

QSslCertificate gomuluKok() {
    return QSslCertificate::fromData(GuvenilirKokler::gomuluKokPem(), QSsl::Pem).value(0);
}

qsizetype adet(const QList<QSslCertificate> &liste, const QSslCertificate &sertifika) {
    return std::count(liste.cbegin(), liste.cend(), sertifika);
}

} // namespace

class TstGuvenilirKokler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gomuluKokIsrgRootX1() {
        const QList<QSslCertificate> okunan =
            QSslCertificate::fromData(GuvenilirKokler::gomuluKokPem(), QSsl::Pem);
        QCOMPARE(okunan.size(), 1);
        const QSslCertificate &kok = okunan.first();
        QCOMPARE(kok.subjectInfo(QSslCertificate::CommonName), QStringList{QStringLiteral("ISRG Root X1")});
        QCOMPARE(kok.digest(QCryptographicHash::Sha256).toHex(),
                 QByteArray("96bcec06264976f37460779acf28c5a7cfe8a3c0aae11a8ffcee05c0bddf08c6"));
        QVERIFY(kok.isSelfSigned());
    }

    // The root is on this machine (the build takes it from there); a certificate the system has
    // never seen is not, even under another name.
    void sistemdekiKokBulunur() {
        QVERIFY(GuvenilirKokler::sistemdeVar(gomuluKok()));
        const test::OzImzaliSertifika yabanci = test::OzImzaliSertifika::olustur();
        QVERIFY(yabanci.gecerli());
        QVERIFY(!GuvenilirKokler::sistemdeVar(yabanci.sertifika));
        QVERIFY(!GuvenilirKokler::sistemdeVar(QSslCertificate()));
    }

    // The step runs once per process, so this one case covers adding, keeping the other roots
    // and staying silent on the second call.
    void birKezEklenirDigerKoklerKalir() {
        const QSslCertificate kok = gomuluKok();
        QVERIFY(!kok.isNull());

        // A store that lacks the root but holds others (this machine's store has it already).
        QList<QSslCertificate> sistem = QSslConfiguration::systemCaCertificates();
        sistem.removeAll(kok);
        QVERIFY(!sistem.isEmpty());
        QSslConfiguration ayar = QSslConfiguration::defaultConfiguration();
        ayar.setCaCertificates(sistem);
        QSslConfiguration::setDefaultConfiguration(ayar);

        GuvenilirKokler::yukle();
        QList<QSslCertificate> sonra = QSslConfiguration::defaultConfiguration().caCertificates();
        QCOMPARE(adet(sonra, kok), 1);
        QCOMPARE(sonra.size(), sistem.size() + 1);

        kayitlar.clear();
        const QtMessageHandler onceki = qInstallMessageHandler(kaydet);
        GuvenilirKokler::yukle();
        qInstallMessageHandler(onceki);
        QCOMPARE(kayitlar, QStringList{});
        sonra = QSslConfiguration::defaultConfiguration().caCertificates();
        QCOMPARE(adet(sonra, kok), 1);
        QCOMPARE(sonra.size(), sistem.size() + 1);
    }
};

} // namespace tst_guvenilir_kokler

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_guvenilir_kokler::TstGuvenilirKokler)
#include "tst_guvenilir_kokler.moc"
