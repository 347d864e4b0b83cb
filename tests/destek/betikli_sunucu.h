#pragma once

#include "tests/destek/alinan_istek.h"
#include "tests/destek/yanit.h"

#include <QAbstractHttpServer>
#include <QList>
#include <QString>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <utility>

class QHttpServerResponder;
class QSslCertificate;
class QSslKey;

namespace tarvix::test {

// A scripted HTTP server on 127.0.0.1 (port chosen by the system) for tests of network code.
// Each test sets the answers of the routes it uses; every request is recorded.
//
// Routes are keyed by method and path (without query). A path ending in "*" matches every path
// that begins with the part before the star; an exact route wins over such prefixes, and the
// longest prefix over shorter ones. A route holds a queue of answers: each request takes the
// next one and the last one repeats. A request no route matches gets 404 with the envelope
// {"success":false,"message":"Bulunamadı.","data":null}.
//
// Worth knowing when scripting failures: when a connection closes before the first byte of the
// answer, Qt's network access manager by itself sends the request once more, whatever its method,
// if it can rewind the body (a QByteArray, a QBuffer or a QHttpMultiPart always can). The shared
// HttpClient lets that happen only to GET and HEAD: a drop of one of them is seen twice (the next
// answer in the queue serves the resend, and the client never sees the drop), and a route that
// always drops shows the client its error after two deliveries. Every other method goes out
// through HttpClient exactly once: a drop, or an answer cut short (Yanit::yarimKes), arrives once
// and fails with HttpHataTuru::yanitsizKoptu, the uncertain outcome.
class BetikliSunucu : public QAbstractHttpServer {
    Q_OBJECT
public:
    using Isleyici = std::function<Yanit(const AlinanIstek &istek)>;

    explicit BetikliSunucu(QObject *ust = nullptr);
    // The same server over TLS with this certificate and key (e.g. OzImzaliSertifika): adres() is
    // then https. A client trusts it only when the certificate is added to its trusted roots.
    BetikliSunucu(const QSslCertificate &sertifika, const QSslKey &anahtar, QObject *ust = nullptr);
    ~BetikliSunucu() override;

    bool dinliyor() const { return port_ != 0; }
    quint16 port() const { return port_; }
    QUrl adres() const;                 // http://127.0.0.1:<port>
    QUrl url(const QString &yol) const; // yol may carry a query: "/api/mobile/x?a=1"

    // Set a route's answers, replacing what it had.
    void yanitla(const QByteArray &yontem, const QString &yol, Yanit yanit);
    void yanitla(const QByteArray &yontem, const QString &yol, QList<Yanit> sira);
    void yanitla(const QByteArray &yontem, const QString &yol, int durum, QByteArray govde,
                 Basliklar basliklar = jsonBasliklari());
    void jsonYanitla(const QByteArray &yontem, const QString &yol, int durum,
                     const nlohmann::ordered_json &govde);
    void zarfYanitla(const QByteArray &yontem, const QString &yol, int durum, bool success,
                     const QString &message, const nlohmann::ordered_json &data = nullptr);
    // The answer is computed from the request, each time.
    void isle(const QByteArray &yontem, const QString &yol, Isleyici isleyici);
    void rotaSil(const QByteArray &yontem, const QString &yol);
    void rotalariSil();

    // What was received since the start or the last temizle(), oldest first.
    QList<AlinanIstek> istekler() const { return istekler_; }
    QList<AlinanIstek> istekler(const QByteArray &yontem, const QString &yol) const;
    AlinanIstek sonIstek() const; // empty when none came
    int istekSayisi() const { return int(istekler_.size()); }
    int istekSayisi(const QByteArray &yontem, const QString &yol) const;
    void temizle();
    // Runs the event loop until adet requests in all have been received, or ms have passed.
    bool istekBekle(int adet, int ms = 5000);

Q_SIGNALS:
    void istekAlindi();

protected:
    bool handleRequest(const QHttpServerRequest &istek, QTcpSocket *soket) override;
    void missingHandler(const QHttpServerRequest &istek, QTcpSocket *soket) override;

private:
    struct Rota {
        QList<Yanit> sira;
        qsizetype siradaki = 0;
        Isleyici isleyici;
    };
    using Anahtar = std::pair<QByteArray, QString>;

    Rota &rotaAyarla(const QByteArray &yontem, const QString &yol);
    Rota *rotaBul(const QByteArray &yontem, const QString &yol);
    Yanit yanitSec(const AlinanIstek &istek);
    static void akisYaz(QTcpSocket *soket, const Yanit &yanit);
    static void yaz(QHttpServerResponder &yanitlayici, QTcpSocket *soket, const Yanit &yanit);

    quint16 port_ = 0;
    bool tls_ = false;
    std::map<Anahtar, Rota> rotalar_;
    QList<AlinanIstek> istekler_;
};

} // namespace tarvix::test
