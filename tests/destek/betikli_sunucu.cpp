/*
 * Answers HTTP requests on the loopback address from routes a test scripts, and records what
 * arrives. The setters go through rotaAyarla, which gives a route fresh state; handleRequest
 * records a request, has yanitSec pick the answer through rotaBul, emits istekAlindi, then sends
 * the answer, delays it, leaves it hanging or drops the connection. Serving needs a running event
 * loop, which istekBekle provides. Routes and recorded requests are separate state: clearing one
 * leaves the other.
 */
#include "tests/destek/betikli_sunucu.h"

#include <QDebug>
#include <QEventLoop>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace tarvix::test {

namespace {

QByteArray yontemAdi(QHttpServerRequest::Method yontem) {
    switch (yontem) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Options:
        return "OPTIONS";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    case QHttpServerRequest::Method::Connect:
        return "CONNECT";
    case QHttpServerRequest::Method::Trace:
        return "TRACE";
    default:
        return "UNKNOWN";
    }
}

bool onEkMi(const QString &yol) {
    return yol.endsWith(QLatin1Char('*'));
}

} // namespace

BetikliSunucu::BetikliSunucu(QObject *ust) : QAbstractHttpServer(ust) {
    // Port 0 lets the system pick a free port; listen() gives 0 on failure, which is what
    // dinliyor() tests.
    port_ = listen(QHostAddress::LocalHost, 0);
    if (port_ == 0)
        qWarning() << "[betikli-sunucu] 127.0.0.1 üzerinde dinlenemedi";
}

BetikliSunucu::BetikliSunucu(const QSslCertificate &sertifika, const QSslKey &anahtar, QObject *ust)
    : QAbstractHttpServer(ust), tls_(true) {
    // Qt 6.4 chooses between a plain and a TLS listener when listening: set up TLS first.
    sslSetup(sertifika, anahtar);
    port_ = listen(QHostAddress::LocalHost, 0);
    if (port_ == 0)
        qWarning() << "[betikli-sunucu] 127.0.0.1 üzerinde TLS ile dinlenemedi";
}

BetikliSunucu::~BetikliSunucu() = default;

QUrl BetikliSunucu::adres() const {
    QUrl adres;
    adres.setScheme(tls_ ? QStringLiteral("https") : QStringLiteral("http"));
    adres.setHost(QStringLiteral("127.0.0.1"));
    adres.setPort(port_);
    return adres;
}

// Resolved as a relative URL so that a "?" starts the query; setPath() would make it part of the
// path. "x?a=1" and "/x?a=1" give the same address.
QUrl BetikliSunucu::url(const QString &yol) const {
    const QString goreli = yol.startsWith(QLatin1Char('/')) ? yol : QLatin1Char('/') + yol;
    return adres().resolved(QUrl(goreli));
}

BetikliSunucu::Rota &BetikliSunucu::rotaAyarla(const QByteArray &yontem, const QString &yol) {
    Rota &rota = rotalar_[{yontem.toUpper(), yol}];
    // Drops the old queue, its position and the handler together: a replaced queue starts at its
    // first answer, and a route set by isle() keeps no answers from before.
    rota = Rota{};
    return rota;
}

void BetikliSunucu::yanitla(const QByteArray &yontem, const QString &yol, Yanit yanit) {
    rotaAyarla(yontem, yol).sira = {std::move(yanit)};
}

void BetikliSunucu::yanitla(const QByteArray &yontem, const QString &yol, QList<Yanit> sira) {
    // An empty list removes the route, because yanitSec calls sira.at() on a route without a
    // handler and needs at least one answer there.
    if (sira.isEmpty()) {
        qWarning() << "[betikli-sunucu] boş yanıt sırası:" << yontem << yol;
        rotaSil(yontem, yol);
        return;
    }
    rotaAyarla(yontem, yol).sira = std::move(sira);
}

void BetikliSunucu::yanitla(const QByteArray &yontem, const QString &yol, int durum, QByteArray govde,
                            Basliklar basliklar) {
    yanitla(yontem, yol, Yanit::ham(durum, std::move(govde), std::move(basliklar)));
}

void BetikliSunucu::jsonYanitla(const QByteArray &yontem, const QString &yol, int durum,
                                const nlohmann::ordered_json &govde) {
    yanitla(yontem, yol, Yanit::json(durum, govde));
}

void BetikliSunucu::zarfYanitla(const QByteArray &yontem, const QString &yol, int durum, bool success,
                                const QString &message, const nlohmann::ordered_json &data) {
    yanitla(yontem, yol, Yanit::zarf(durum, success, message, data));
}

void BetikliSunucu::isle(const QByteArray &yontem, const QString &yol, Isleyici isleyici) {
    rotaAyarla(yontem, yol).isleyici = std::move(isleyici);
}

void BetikliSunucu::rotaSil(const QByteArray &yontem, const QString &yol) {
    rotalar_.erase({yontem.toUpper(), yol});
}

void BetikliSunucu::rotalariSil() {
    rotalar_.clear();
}

QList<AlinanIstek> BetikliSunucu::istekler(const QByteArray &yontem, const QString &yol) const {
    QList<AlinanIstek> secilen;
    const QByteArray buyuk = yontem.toUpper();
    for (const AlinanIstek &istek : istekler_)
        if (istek.yontem == buyuk && istek.yol == yol)
            secilen.append(istek);
    return secilen;
}

AlinanIstek BetikliSunucu::sonIstek() const {
    return istekler_.isEmpty() ? AlinanIstek{} : istekler_.last();
}

int BetikliSunucu::istekSayisi(const QByteArray &yontem, const QString &yol) const {
    return int(istekler(yontem, yol).size());
}

void BetikliSunucu::temizle() {
    istekler_.clear();
}

bool BetikliSunucu::istekBekle(int adet, int ms) {
    // Requests already recorded count too, so a test that wants only new ones calls temizle()
    // first.
    if (istekler_.size() >= adet)
        return true;
    QEventLoop dongu;
    QTimer sure;
    sure.setSingleShot(true);
    sure.setTimerType(Qt::PreciseTimer);
    connect(&sure, &QTimer::timeout, &dongu, &QEventLoop::quit);
    connect(this, &BetikliSunucu::istekAlindi, &dongu, [this, adet, &dongu] {
        if (istekler_.size() >= adet)
            dongu.quit();
    });
    sure.start(ms);
    dongu.exec();
    return istekler_.size() >= adet;
}

BetikliSunucu::Rota *BetikliSunucu::rotaBul(const QByteArray &yontem, const QString &yol) {
    if (auto it = rotalar_.find({yontem, yol}); it != rotalar_.end() && !onEkMi(yol))
        return &it->second;
    Rota *enIyi = nullptr;
    qsizetype enUzun = -1;
    for (auto &[anahtar, rota] : rotalar_) {
        if (anahtar.first != yontem || !onEkMi(anahtar.second))
            continue;
        const QStringView onEk = QStringView(anahtar.second).chopped(1);
        if (yol.startsWith(onEk) && onEk.size() > enUzun) {
            enUzun = onEk.size();
            enIyi = &rota;
        }
    }
    return enIyi;
}

Yanit BetikliSunucu::yanitSec(const AlinanIstek &istek) {
    Rota *rota = rotaBul(istek.yontem, istek.yol);
    if (!rota) {
        // The path helps find a missing route; the query may carry secrets and stays out.
        qWarning().noquote() << "[betikli-sunucu] rota yok:" << QString::fromLatin1(istek.yontem)
                             << istek.yol;
        return Yanit::zarf(404, false, QStringLiteral("Bulunamadı."));
    }
    if (rota->isleyici)
        return rota->isleyici(istek);
    // With two answers, the first request takes index 0 and moves on to 1; the second takes index
    // 1 and stays there, as do later ones. The position thus never passes the end of the queue.
    const Yanit yanit = rota->sira.at(rota->siradaki);
    if (rota->siradaki + 1 < rota->sira.size())
        ++rota->siradaki;
    return yanit;
}

bool BetikliSunucu::handleRequest(const QHttpServerRequest &istek, QTcpSocket *soket) {
    const QUrl url = istek.url();
    AlinanIstek alinan;
    alinan.yontem = yontemAdi(istek.method());
    // Routes are matched on the decoded path: a request for "/a%20b" finds the route "/a b".
    alinan.yol = url.path(QUrl::FullyDecoded);
    alinan.sorgu = QUrlQuery(url);
    alinan.basliklar = istek.headers();
    alinan.govde = istek.body();
    // Recorded before the answer is chosen, so a handler that reads the record finds its own
    // request in it.
    istekler_.append(alinan);

    // The handler may change routes or even the recording: it works on its own copy.
    const Yanit yanit = yanitSec(alinan);
    Q_EMIT istekAlindi();

    // Nothing is written and the socket isn't closed, so the client waits until one side ends the
    // connection.
    if (yanit.tur == Yanit::Tur::Askida)
        return true;
    if (yanit.tur == Yanit::Tur::Akis) {
        akisYaz(soket, yanit);
        return true;
    }
    // Only an immediate drop ends here; a delayed one goes through the timer below, and yaz()
    // aborts the socket then.
    if (yanit.gecikmeMs <= 0 && yanit.tur == Yanit::Tur::Dusur) {
        soket->abort();
        return true;
    }
    // A responder can be moved but not copied; the shared pointer lets the timer's lambda hold it
    // until the delay is over.
    auto yanitlayici = std::make_shared<QHttpServerResponder>(makeResponder(istek, soket));
    if (yanit.gecikmeMs <= 0) {
        yaz(*yanitlayici, soket, yanit);
        return true;
    }
    // The client may give up first; its socket is then deleted and must not be written to.
    QPointer<QTcpSocket> soketIzi(soket);
    QTimer::singleShot(yanit.gecikmeMs, this, [yanitlayici, soketIzi, yanit] {
        if (soketIzi && soketIzi->state() == QAbstractSocket::ConnectedState)
            yaz(*yanitlayici, soketIzi.data(), yanit);
    });
    return true;
}

void BetikliSunucu::missingHandler(const QHttpServerRequest &istek, QTcpSocket *soket) {
    // handleRequest takes every request; kept so that the class stays complete.
    auto yanitlayici = makeResponder(istek, soket);
    yaz(yanitlayici, soket, Yanit::zarf(404, false, QStringLiteral("Bulunamadı.")));
}

void BetikliSunucu::akisYaz(QTcpSocket *soket, const Yanit &yanit) {
    // The head is written by hand, always with status 200: yanit.durum and the delay play no part
    // in a streamed answer.
    QByteArray bas = QByteArrayLiteral("HTTP/1.1 200 OK\r\n");
    for (const auto &[ad, deger] : yanit.basliklar)
        bas += ad + ": " + deger + "\r\n";
    bas += yanit.parcali ? QByteArrayLiteral("Transfer-Encoding: chunked\r\n")
                         : "Content-Length: " + QByteArray::number(yanit.akisBayt) + "\r\n";
    soket->write(bas + "\r\n");
    // The body is made piece by piece as the socket drains, so that the server's own memory
    // stays small whatever the length: a test may weigh the client's.
    auto kalan = std::make_shared<qint64>(yanit.akisBayt);
    const bool parcali = yanit.parcali;
    // The count is shared because connect() keeps its own copy of this lambda. With a count in
    // each copy, the bytes queued by the direct call below would be sent again.
    const auto doldur = [soket, kalan, parcali] {
        static const QByteArray parca(64 * 1024, 'x');
        // A body of 150000 bytes goes out as pieces of 65536, 65536 and 18928; when chunked, their
        // size lines are "10000", "10000" and "49f0", and the empty chunk follows the last. The
        // limit is checked before each piece, so the queue can pass 256 KiB by up to one piece.
        while (*kalan > 0 && soket->bytesToWrite() < 256 * 1024) {
            const QByteArray bu = parca.left(qsizetype(std::min<qint64>(*kalan, parca.size())));
            soket->write(parcali ? QByteArray::number(bu.size(), 16) + "\r\n" + bu + "\r\n" : bu);
            *kalan -= bu.size();
            if (*kalan == 0 && parcali)
                soket->write("0\r\n\r\n");
        }
    };
    // The socket is also the context object, so the connection goes with it and the captured
    // pointer is not used afterwards. The direct call queues the first pieces; bytesWritten asks
    // for the rest.
    connect(soket, &QTcpSocket::bytesWritten, soket, doldur);
    doldur();
}

void BetikliSunucu::yaz(QHttpServerResponder &yanitlayici, QTcpSocket *soket, const Yanit &yanit) {
    if (yanit.tur == Yanit::Tur::Dusur) {
        soket->abort();
        return;
    }
    // Written piece by piece so that any status code and a body shorter than its
    // Content-Length can be sent.
    yanitlayici.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(yanit.durum));
    // A scripted Content-Length is left out in any letter case, since the real size is written
    // below and the header must not appear twice.
    for (const auto &[ad, deger] : yanit.basliklar)
        if (QByteArrayView(ad).compare("Content-Length", Qt::CaseInsensitive) != 0)
            yanitlayici.writeHeader(ad, deger);
    yanitlayici.writeHeader(QByteArrayLiteral("Content-Length"), QByteArray::number(yanit.govde.size()));
    // The header already promises the whole body. With 10 bytes and kesilecekBayt 4, the client is
    // told 10, gets 4 and sees the connection end. Values below 0 or above the size are clamped.
    if (yanit.tur == Yanit::Tur::YarimKes) {
        yanitlayici.writeBody(
            yanit.govde.left(qBound(qsizetype(0), yanit.kesilecekBayt, yanit.govde.size())));
        // A graceful close: what was written still reaches the client, then the connection ends.
        soket->disconnectFromHost();
        return;
    }
    yanitlayici.writeBody(yanit.govde);
}

} // namespace tarvix::test
