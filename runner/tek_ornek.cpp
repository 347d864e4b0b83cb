#include "runner/tek_ornek.h"

#include "platform/ozel_klasor.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <sys/un.h>
#include <unistd.h>

namespace tarvix::runner {

namespace {
constexpr char kGosterMesaji[] = "goster\n";

// A local socket's whole path, its closing zero included, must fit sockaddr_un's sun_path.
constexpr qsizetype kSoketYoluSiniri = qsizetype(sizeof(sockaddr_un::sun_path)) - 1;

QString kanalAdi() {
    const QString veri = QDir::cleanPath(QFileInfo(tarvixVeriKlasoru()).absoluteFilePath());
    const QByteArray ozet = QCryptographicHash::hash(QFile::encodeName(veri), QCryptographicHash::Sha256);
    return QStringLiteral("tarvix-") + QString::fromLatin1(ozet.toHex().left(16));
}

QString sigarsa(const QString &klasor, const QString &ad) {
    const QString yol = QDir(klasor).filePath(ad);
    return QFile::encodeName(yol).size() <= kSoketYoluSiniri ? yol : QString();
}
} // namespace

TekOrnek::TekOrnek(QObject *ust) : QObject(ust) {}

TekOrnek::~TekOrnek() = default;

QString TekOrnek::klasor() {
    // A lock or socket under a name that other users can foresee lets any of them stop the
    // program from starting, so the lock lives only in a folder that is ours alone: the session's
    // runtime folder, else the per-user data folder. (The socket, whose path has a length limit:
    // kanalYolu.) Qt already refuses a runtime folder that is a link or someone else's; ours is
    // checked again all the same.
    const QString calisma = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!calisma.isEmpty() && ozelKlasoruHazirla(calisma))
        return calisma;
    const QString veri = tarvixVeriKlasoru();
    if (ozelKlasoruHazirla(veri))
        return veri;
    return {};
}

QString TekOrnek::kanalYolu() {
    const QString ad = kanalAdi();
    const QString calisma = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (const QString yol = sigarsa(calisma, ad);
        !calisma.isEmpty() && !yol.isEmpty() && ozelKlasoruHazirla(calisma))
        return yol;
    // The temporary folder is shared: only a folder there that is ours alone serves, the
    // TMPDIR one first, else the system's own when TMPDIR's path is too long.
    const QString gecici = ozelGeciciKlasor();
    if (const QString yol = sigarsa(gecici, ad); !gecici.isEmpty() && !yol.isEmpty())
        return yol;
    const QString sistem = QStringLiteral("/tmp/Tarvix-%1").arg(::geteuid());
    if (const QString yol = sigarsa(sistem, ad); !yol.isEmpty() && ozelKlasoruHazirla(sistem))
        return yol;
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
        dinle();
        return true;
    }
    if (kilit_->error() == QLockFile::LockFailedError)
        return false;
    qWarning() << "[runner] tek örnek kilidi alınamadı, ilk kopya olarak çalışılıyor";
    return true;
}

void TekOrnek::dinle() {
    const QString ad = kanalYolu();
    if (ad.isEmpty()) {
        qWarning() << "[runner] gösterme kanalı için kısa yollu özel bir klasör yok";
        return;
    }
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
    const QString ad = kanalYolu();
    if (ad.isEmpty())
        return false;
    QLocalSocket soket;
    soket.connectToServer(ad);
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
