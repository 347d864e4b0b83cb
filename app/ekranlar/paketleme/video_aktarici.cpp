#include "app/ekranlar/paketleme/video_aktarici.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <cctype>

namespace tarvix {

namespace {

constexpr qsizetype kEnFazlaBasBayti = 8192;
constexpr qint64 kTampon = 512 * 1024; // the player's socket and the reply each hold this much at most
constexpr int kBasBeklemeMs = 10000;

int varsayilanPort(const QUrl &u) {
    return u.port(u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}

QByteArray rastgeleJeton() {
    QByteArray bayt(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(bayt.data()),
                                         reinterpret_cast<quint32 *>(bayt.data() + bayt.size()));
    return bayt.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// A byte range as a player sends it ("bytes=0-", "bytes=100-199"); anything else is dropped.
bool aralikGecerli(const QByteArray &deger) {
    if (!deger.startsWith("bytes=") || deger.size() > 64)
        return false;
    for (qsizetype i = 6; i < deger.size(); ++i)
        if (!(std::isdigit(static_cast<unsigned char>(deger[i])) || deger[i] == '-' || deger[i] == ','))
            return false;
    return deger.size() > 6;
}

QByteArray durumSatiri(int durum) {
    const char *ad = "Error";
    switch (durum) {
    case 200:
        ad = "OK";
        break;
    case 206:
        ad = "Partial Content";
        break;
    case 400:
        ad = "Bad Request";
        break;
    case 401:
        ad = "Unauthorized";
        break;
    case 403:
        ad = "Forbidden";
        break;
    case 404:
        ad = "Not Found";
        break;
    case 405:
        ad = "Method Not Allowed";
        break;
    case 416:
        ad = "Range Not Satisfiable";
        break;
    case 502:
        ad = "Bad Gateway";
        break;
    case 503:
        ad = "Service Unavailable";
        break;
    default:
        break;
    }
    return QByteArrayLiteral("HTTP/1.1 ") + QByteArray::number(durum) + ' ' + ad + "\r\n";
}

class Baglanti;

} // namespace

// The relay's server on its own thread: the listening socket, the access manager and the
// connections, all made and gone there.
class VideoAktarici::Sunucu : public QObject {
public:
    Sunucu(QUrl hedef, Basliklar basliklar, QByteArray yol)
        : hedef_(std::move(hedef)), basliklar_(std::move(basliklar)), yol_(std::move(yol)) {}
    ~Sunucu() override;
    quint16 ac();

    QUrl hedef_;
    Basliklar basliklar_;
    QByteArray yol_;
    QTcpServer *dinleyici_ = nullptr;
    QNetworkAccessManager *ag_ = nullptr;
    QList<Baglanti *> baglantilar_;

private:
    void yeniBaglanti();
};

namespace {

// One request of the player: its head read, the target asked, the answer streamed, then closed.
class Baglanti : public QObject {
public:
    Baglanti(VideoAktarici::Sunucu &aktarici, QTcpSocket *soket)
        : QObject(&aktarici), aktarici_(aktarici), soket_(soket) {
        soket_->setParent(this);
        connect(soket_, &QTcpSocket::readyRead, this, [this] { basOku(); });
        connect(soket_, &QTcpSocket::bytesWritten, this, [this] { aktar(); });
        connect(soket_, &QTcpSocket::disconnected, this, [this] { bitir(); });
        aktarici_.baglantilar_ << this;
        QTimer::singleShot(kBasBeklemeMs, this, [this] {
            if (!istendi_)
                bitir();
        });
    }
    ~Baglanti() override {
        if (yanit_) {
            yanit_->disconnect(this);
            yanit_->abort();
            yanit_->deleteLater();
        }
        aktarici_.baglantilar_.removeOne(this);
    }

private:
    void basOku() {
        if (istendi_)
            return; // a second request on the connection is not served: each answer closes it
        bas_ += soket_->readAll();
        const qsizetype son = bas_.indexOf("\r\n\r\n");
        if (son < 0) {
            if (bas_.size() > kEnFazlaBasBayti)
                reddet(400);
            return;
        }
        istendi_ = true;
        const QList<QByteArray> satirlar = bas_.left(son).split('\n');
        const QList<QByteArray> ilk = satirlar.value(0).trimmed().split(' ');
        if (ilk.size() != 3 || !ilk[2].startsWith("HTTP/1."))
            return reddet(400);
        const QByteArray yontem = ilk[0];
        if (ilk[1] != aktarici_.yol_)
            return reddet(404);
        if (yontem != "GET" && yontem != "HEAD")
            return reddet(405);
        QByteArray aralik;
        for (qsizetype i = 1; i < satirlar.size(); ++i) {
            const QByteArray satir = satirlar[i].trimmed();
            const qsizetype iki = satir.indexOf(':');
            if (iki > 0 && satir.left(iki).trimmed().compare("range", Qt::CaseInsensitive) == 0)
                aralik = satir.mid(iki + 1).trimmed();
        }
        bas_.clear();
        bas_.squeeze();

        QNetworkRequest istek(aktarici_.hedef_);
        for (const auto &[ad, deger] : aktarici_.basliklar_)
            istek.setRawHeader(ad, deger);
        // Set by hand so that Qt neither asks for a compressed body nor unpacks one: the lengths and
        // ranges the player sees must be those of the file.
        istek.setRawHeader(QByteArrayLiteral("Accept-Encoding"), QByteArrayLiteral("identity"));
        if (aralikGecerli(aralik))
            istek.setRawHeader(QByteArrayLiteral("Range"), aralik);
        istek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        istek.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        istek.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        istek.setTransferTimeout(30000);
        bas_ = yontem;
        yanit_ = yontem == "HEAD" ? aktarici_.ag_->head(istek) : aktarici_.ag_->get(istek);
        yanit_->setReadBufferSize(kTampon);
        connect(yanit_, &QNetworkReply::metaDataChanged, this, [this] { basYaz(); });
        connect(yanit_, &QNetworkReply::readyRead, this, [this] { aktar(); });
        connect(yanit_, &QNetworkReply::finished, this, [this] {
            bitti_ = true;
            basYaz();
            aktar();
        });
    }

    void reddet(int durum) {
        istendi_ = true;
        soket_->write(durumSatiri(durum) + "Content-Length: 0\r\nConnection: close\r\n\r\n");
        soket_->disconnectFromHost();
    }

    void basYaz() {
        if (basYazildi_ || !yanit_)
            return;
        const QVariant d = yanit_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!d.isValid()) {
            if (bitti_) {
                basYazildi_ = true;
                govdesiz_ = true;
                soket_->write(durumSatiri(502) + "Content-Length: 0\r\nConnection: close\r\n\r\n");
            }
            return;
        }
        basYazildi_ = true;
        int durum = d.toInt();
        // A redirect would take the token elsewhere: it is not followed, and the player is told no.
        if (durum >= 300 && durum < 400) {
            durum = 502;
            govdesiz_ = true;
        }
        QByteArray bas = durumSatiri(durum);
        if (!govdesiz_)
            for (const char *ad :
                 {"Content-Type", "Content-Length", "Content-Range", "Accept-Ranges", "Last-Modified"})
                if (yanit_->hasRawHeader(ad))
                    bas += QByteArray(ad) + ": " + yanit_->rawHeader(ad) + "\r\n";
        if (govdesiz_)
            bas += "Content-Length: 0\r\n";
        bas += "Connection: close\r\n\r\n";
        soket_->write(bas);
    }

    void aktar() {
        if (!yanit_ || !basYazildi_)
            return;
        if (!govdesiz_)
            while (soket_->bytesToWrite() < kTampon && yanit_->bytesAvailable() > 0)
                soket_->write(yanit_->read(kTampon - soket_->bytesToWrite()));
        else
            yanit_->readAll();
        if (bitti_ && yanit_->bytesAvailable() == 0 && soket_->bytesToWrite() == 0)
            soket_->disconnectFromHost();
    }

    // Deferred: this may run inside a signal of the socket or the reply.
    void bitir() {
        if (bitiyor_)
            return;
        bitiyor_ = true;
        deleteLater();
    }

    VideoAktarici::Sunucu &aktarici_;
    QTcpSocket *soket_;
    QNetworkReply *yanit_ = nullptr;
    QByteArray bas_;
    bool istendi_ = false;
    bool basYazildi_ = false;
    bool govdesiz_ = false;
    bool bitti_ = false;
    bool bitiyor_ = false;
};

} // namespace

quint16 VideoAktarici::Sunucu::ac() {
    ag_ = new QNetworkAccessManager(this);
    ag_->setCookieJar(nullptr);
    dinleyici_ = new QTcpServer(this);
    dinleyici_->setMaxPendingConnections(kEnFazlaBaglanti);
    connect(dinleyici_, &QTcpServer::newConnection, this, [this] { yeniBaglanti(); });
    return dinleyici_->listen(QHostAddress::LocalHost, 0) ? dinleyici_->serverPort() : 0;
}

VideoAktarici::Sunucu::~Sunucu() {
    if (dinleyici_)
        dinleyici_->close();
    // Before the access manager: their destructors abort what is still going.
    while (!baglantilar_.isEmpty())
        delete baglantilar_.constLast();
}

VideoAktarici::VideoAktarici(QUrl hedef, Basliklar basliklar, const QUrl &apiTaban, QObject *ust)
    : QObject(ust) {
    if (!hedefKabul(hedef, apiTaban))
        return;
    yol_ = QByteArrayLiteral("/") + rastgeleJeton();
    is_ = new QThread;
    is_->setObjectName(QStringLiteral("video-aktarici"));
    sunucu_ = new Sunucu(std::move(hedef), std::move(basliklar), yol_);
    sunucu_->moveToThread(is_);
    is_->start();
    Sunucu *s = sunucu_;
    quint16 port = 0;
    QMetaObject::invokeMethod(
        s, [s, &port] { port = s->ac(); }, Qt::BlockingQueuedConnection);
    port_ = port;
}

VideoAktarici::~VideoAktarici() {
    if (!is_)
        return;
    Sunucu *s = sunucu_;
    QMetaObject::invokeMethod(
        s, [s] { delete s; }, Qt::BlockingQueuedConnection);
    is_->quit();
    is_->wait();
    delete is_;
}

bool VideoAktarici::acik() const {
    return port_ != 0;
}

QUrl VideoAktarici::yerelAdres() const {
    if (!acik())
        return {};
    QUrl u;
    u.setScheme(QStringLiteral("http"));
    u.setHost(QStringLiteral("127.0.0.1"));
    u.setPort(port_);
    u.setPath(QString::fromLatin1(yol_));
    return u;
}

bool VideoAktarici::hedefKabul(const QUrl &hedef, const QUrl &apiTaban) {
    return hedef.isValid() && hedef.userInfo().isEmpty() && !hedef.host().isEmpty() &&
           hedef.scheme().compare(apiTaban.scheme(), Qt::CaseInsensitive) == 0 &&
           (hedef.scheme() == QLatin1String("https") || hedef.scheme() == QLatin1String("http")) &&
           hedef.host().compare(apiTaban.host(), Qt::CaseInsensitive) == 0 &&
           varsayilanPort(hedef) == varsayilanPort(apiTaban);
}

void VideoAktarici::Sunucu::yeniBaglanti() {
    while (QTcpSocket *soket = dinleyici_->nextPendingConnection()) {
        // Only this machine's loopback can reach the port; more than a player needs is refused.
        if (baglantilar_.size() >= kEnFazlaBaglanti || !soket->peerAddress().isLoopback()) {
            soket->abort();
            soket->deleteLater();
            continue;
        }
        new Baglanti(*this, soket);
    }
}

} // namespace tarvix
