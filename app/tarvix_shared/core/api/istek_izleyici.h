#pragma once

#include <QList>
#include <QObject>
#include <QSslError>
#include <QTimer>

#include <chrono>
#include <optional>

class QNetworkReply;

namespace tarvix {

enum class HttpHataTuru;

// Watches one reply of the shared client: keeps its three time limits and the certificate errors
// it met. Qt itself has only an inactivity limit for the whole transfer, so the phases are told
// apart by the reply's signals:
//  - connect: from the hand-over to Qt until the request starts to be written, that is waiting for
//    a free connection, name lookup, TCP connect and the TLS handshake. Ends at the first of
//    encrypted, uploadProgress or requestSent (or any sign of the answer).
//  - send: from then until the request is written: requestSent for a request without a body;
//    with a body, the uploadProgress that reports all of it (Qt sends requestSent as soon as the
//    head is out). One limit for the whole writing.
//  - receive: from then until the reply finishes, started again by every sign of the answer
//    (metaDataChanged, readyRead, downloadProgress): the longest silence allowed while waiting
//    for the answer or reading it.
// When a phase runs over, the reply is aborted and asim() tells which limit it was. A limit of zero
// or less means no limit. Lives as a child of the reply.
//
// A write without a body gives none of these signs: Qt tells neither when its head has gone out
// nor when a connection stands (isaretsizYazma).
class IstekIzleyici : public QObject {
    Q_OBJECT
public:
    IstekIzleyici(QNetworkReply *yanit, bool govdeVar, std::chrono::milliseconds baglanti,
                  std::chrono::milliseconds gonderim, std::chrono::milliseconds alim);

    // For a write without a body, called at once after construction. Its head goes out as soon as
    // the connection stands, at once on a kept-alive one, so the wait counts as the answer's
    // unless Qt says that it opens a new TLS connection: then it is the connect phase until the
    // handshake is done. (Plain http reaches only this computer, where a connection stands at
    // once.)
    void isaretsizYazma();

    std::optional<HttpHataTuru> asim() const { return asim_; }
    // What ran out, for the failure's technical detail.
    QString asimMetni() const;
    // The time-out kind of the phase the reply is in now.
    HttpHataTuru suankiZamanAsimi() const;
    // The whole request was handed to the connection (or the answer had begun): from here on a
    // lost connection leaves open whether the server carried the request out.
    bool istekYazildi() const { return yazildi_; }
    const QList<QSslError> &sslHatalari() const { return sslHatalari_; }

private:
    enum class Asama { baglanti, gonderim, alim, bitti };

    void gec(Asama yeni);
    void yanitIzi();
    void doldu();
    std::chrono::milliseconds sinir(Asama asama) const;

    QNetworkReply *yanit_;
    QTimer saat_;
    Asama asama_ = Asama::baglanti;
    bool govdeVar_;
    bool isaretsiz_ = false;
    std::chrono::milliseconds baglanti_, gonderim_, alim_;
    std::optional<HttpHataTuru> asim_;
    bool yazildi_ = false;
    QList<QSslError> sslHatalari_;
};

} // namespace tarvix
