#include "runner/tek_ornek.h"

#include <QDebug>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace tarvix::runner {

namespace {
constexpr char kGosterMesaji[] = "goster\n";
}

TekOrnek::TekOrnek(QObject *ust) : QObject(ust) {}

TekOrnek::~TekOrnek() = default;

QString TekOrnek::klasor() {
    // The runtime folder is private to the user (mode 0700), like a session-local name.
    QString yol = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (yol.isEmpty())
        yol = QDir::tempPath();
    return yol;
}

bool TekOrnek::ilkKopya() {
    kilit_ = std::make_unique<QLockFile>(QDir(klasor()).filePath(QString::fromLatin1(kKilitAdi) + ".lock"));
    // Never count a held lock as stale by age: only a lock whose process is gone is taken over.
    kilit_->setStaleLockTime(0);
    if (kilit_->tryLock(0)) {
        dinle();
        return true;
    }
    if (kilit_->error() == QLockFile::LockFailedError)
        return false;
    qWarning() << "[runner] tek örnek kilidi alınamadı, ilk kopya olarak çalışılıyor";
    return true;
}

void TekOrnek::dinle() {
    const QString ad = QDir(klasor()).filePath(QString::fromLatin1(kGosterAdi));
    // We hold the lock, so a socket file left behind belongs to a copy that died.
    QLocalServer::removeServer(ad);
    sunucu_ = new QLocalServer(this);
    sunucu_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!sunucu_->listen(ad)) {
        qWarning() << "[runner] gösterme kanalı açılamadı:" << sunucu_->errorString();
        return;
    }
    connect(sunucu_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *baglanti = sunucu_->nextPendingConnection()) {
            connect(baglanti, &QLocalSocket::disconnected, baglanti, &QObject::deleteLater);
            connect(baglanti, &QLocalSocket::readyRead, this, [this, baglanti] {
                if (baglanti->readAll().contains("goster"))
                    Q_EMIT gosterIstendi();
                baglanti->disconnectFromServer();
            });
        }
    });
}

bool TekOrnek::gosterIste() {
    QLocalSocket soket;
    soket.connectToServer(QDir(klasor()).filePath(QString::fromLatin1(kGosterAdi)));
    if (!soket.waitForConnected(1000))
        return false;
    soket.write(kGosterMesaji);
    const bool yazildi = soket.waitForBytesWritten(1000);
    soket.disconnectFromServer();
    if (soket.state() != QLocalSocket::UnconnectedState)
        soket.waitForDisconnected(1000);
    return yazildi;
}

} // namespace tarvix::runner
