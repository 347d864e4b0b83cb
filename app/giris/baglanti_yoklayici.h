#pragma once

#include "app/core/vekil_ayari.h"
#include "platform/korumali_depo.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <optional>
#include <stdexcept>

namespace tarvix {

struct HttpsSonucu {
    int durumKodu = 0;
    QString icerikTuru;           // the Content-Type header as sent; empty when absent
    QString govde;                // the start of the body
    std::optional<QString> tarih; // the Date header
};

struct SertifikaBilgisi {
    QString konu;
    QString yayinci;
    QDateTime baslangic;
    QDateTime bitis;
};

struct TlsSonucu {
    std::optional<SertifikaBilgisi> sertifika; // the server's, also when it was refused
    std::optional<QString> hata;               // none when the handshake succeeded
};

struct CihazBilgisi {
    QString bilgisayarAdi;
    QString urunAdi;
    QString surumMetni;
};

// How a TCP connection attempt failed. A refusal comes from the host itself (it is up, but
// nothing listens on the port); a time-out is what a firewall that drops packets looks like.
enum class TcpHataTuru { reddedildi, zamanAsimi, diger };

class TcpBaglantiHatasi : public std::runtime_error {
public:
    TcpBaglantiHatasi(TcpHataTuru tur, const QString &metin)
        : std::runtime_error(metin.toStdString()), tur_(tur) {}
    TcpHataTuru tur() const { return tur_; }

private:
    TcpHataTuru tur_;
};

// The probes of the connection test, one per thing it looks at. Each probe fails by throwing a
// std::exception whose text is fit for the report; time limits are the test's business.
class BaglantiYoklayici {
public:
    virtual ~BaglantiYoklayici();

    // The host's addresses in the resolver's order.
    virtual QCoro::Task<QStringList> dnsCoz(QString host) = 0;
    // Ends once a plain TCP connection is open (and closes it at once). A failure the system
    // names is thrown as TcpBaglantiHatasi.
    virtual QCoro::Task<> tcpBaglan(QString host, int port) = 0;
    // A handshake that fails as TLS comes back with its error; any other failure is thrown.
    virtual QCoro::Task<TlsSonucu> tlsElSikis(QString host, int port) = 0;
    // A GET without session and without following redirects; any status is an answer.
    virtual QCoro::Task<HttpsSonucu> httpsGet(QUrl adres) = 0;
    // Writes, reads back and deletes a value in the protected store; answers where the store
    // kept it (yalnizBellek: it worked, but no keyring service holds the value).
    virtual QCoro::Task<KorumaliSaklama> guvenliDepoDene() = 0;
    virtual QCoro::Task<CihazBilgisi> cihazBilgisi() = 0;

    // The proxy settings as they are now; none when they cannot be read.
    virtual std::optional<VekilAyari> vekilAyari() const = 0;
    // True when the manual proxy was put in force at start-up.
    virtual bool vekilUygulandi() const = 0;
    // "DIRECT" or "PROXY host:port; DIRECT": the road an HTTP request to this address takes.
    virtual QString vekilKarari(const QUrl &adres) const = 0;

    virtual QString isletimSistemiSurumu() const = 0;
    virtual QString uygulamaSurumu() const = 0;
    virtual QDateTime simdi() const = 0;
};

} // namespace tarvix
