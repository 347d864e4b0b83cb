#include "runner/tek_ornek.h"

#include "platform/ozel_klasor.h"

#include <QDebug>
#include <QDir>
#include <QFile>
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
    // A lock or socket under a name that other users can foresee lets any of them stop the
    // program from starting, so both live only in a folder that is ours alone: the session's
    // runtime folder, else the per-user data folder. Qt already refuses a runtime folder that is
    // a link or someone else's; ours is checked again all the same.
    const QString calisma = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!calisma.isEmpty() && ozelKlasoruHazirla(calisma))
        return calisma;
    const QString veri = tarvixVeriKlasoru();
    if (ozelKlasoruHazirla(veri))
        return veri;
    return {};
}

bool TekOrnek::ilkKopya(int bekleMs) {
    const QString yer = klasor();
    if (yer.isEmpty()) {
        qWarning() << "[runner] tek örnek için özel bir klasör yok, ilk kopya olarak çalışılıyor";
        return true;
    }
    kilit_ = std::make_unique<QLockFile>(QDir(yer).filePath(QString::fromLatin1(kKilitAdi) + ".lock"));
    // Never count a held lock as stale by age: only a lock whose process is gone is taken over.
    kilit_->setStaleLockTime(0);
    if (kilit_->tryLock(bekleMs)) {
        dinle(yer);
        return true;
    }
    if (kilit_->error() == QLockFile::LockFailedError)
        return false;
    qWarning() << "[runner] tek örnek kilidi alınamadı, ilk kopya olarak çalışılıyor";
    return true;
}

void TekOrnek::dinle(const QString &yer) {
    const QString ad = QDir(yer).filePath(QString::fromLatin1(kGosterAdi));
    // We hold the lock, so a socket file left behind belongs to a copy that died.
    QLocalServer::removeServer(ad);
    sunucu_ = new QLocalServer(this);
    if (!sunucu_->listen(ad)) {
        qWarning() << "[runner] gösterme kanalı açılamadı:" << sunucu_->errorString();
        return;
    }
    // Nobody else can reach the socket in a folder that is ours alone; it is made owner-only all
    // the same. (Qt's own option for that makes it in a temporary folder of its own and moves it,
    // which cost half a millisecond of every start.)
    if (!QFile::setPermissions(sunucu_->fullServerName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        qWarning() << "[runner] gösterme kanalının izinleri daraltılamadı";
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
    const QString yer = klasor();
    if (yer.isEmpty())
        return false;
    QLocalSocket soket;
    soket.connectToServer(QDir(yer).filePath(QString::fromLatin1(kGosterAdi)));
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
