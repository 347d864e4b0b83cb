/*
 * Carries out the connection test's probes against the real network and the protected store, and
 * reports facts about the device and the proxy. The network probes share one pattern: handlers
 * write the outcome into the coroutine's local variables and fire a local SureHabercisi, on which
 * the coroutine waits. It then disconnects the handlers before it tears the connection down.
 * Failures are thrown, except that a failed TLS handshake is a result of its own and is returned
 * with the refused certificate.
 */
#include "app/giris/gercek_yoklayici.h"

#include "app/core/vekil_secimi.h"
#include "app/core/vekil_sunucu.h"
#include "app/giris/sureli_gorev.h"
#include "app/tarvix_shared/core/api/tls_hazirligi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/device_info_helper.h"
#include "platform/korumali_depo.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslSocket>
#include <QSysInfo>
#include <QTcpSocket>

#include <chrono>
#include <stdexcept>

namespace tarvix {

namespace {

// The trial entry has a key of its own and is deleted again after it has been read.
const QString kDepoAnahtari = QStringLiteral("tvx_baglanti_testi");

std::runtime_error hataMetni(const QString &metin) {
    return std::runtime_error(metin.toStdString());
}

// "CN=R11, O=Let's Encrypt, C=US": the name's attributes in the certificate's order.
QString adMetni(const QSslCertificate &sertifika, bool yayinci) {
    QStringList parcalar;
    const QList<QByteArray> ozellikler =
        yayinci ? sertifika.issuerInfoAttributes() : sertifika.subjectInfoAttributes();
    for (const QByteArray &ozellik : ozellikler) {
        const QStringList degerler = yayinci ? sertifika.issuerInfo(ozellik) : sertifika.subjectInfo(ozellik);
        // An attribute can occur more than once in a name, such as several OU entries; each value
        // gets its own pair.
        for (const QString &deger : degerler)
            parcalar << QString::fromLatin1(ozellik) + u'=' + deger;
    }
    return parcalar.join(QStringLiteral(", "));
}

SertifikaBilgisi sertifikaBilgisi(const QSslCertificate &sertifika) {
    return {adMetni(sertifika, false), adMetni(sertifika, true), sertifika.effectiveDate(),
            sertifika.expiryDate()};
}

// Tells a failed handshake, which tlsElSikis returns as its finding, from a failed connection,
// which it throws.
bool tlsHatasi(QAbstractSocket::SocketError hata) {
    return hata == QAbstractSocket::SslHandshakeFailedError || hata == QAbstractSocket::SslInternalError ||
           hata == QAbstractSocket::SslInvalidUserDataError;
}

std::shared_ptr<KorumaliDepo> kendiDeposu() {
    // The factory picks the store from the environment alone; the container is only its signature.
    Kapsayici gecici;
    return KorumaliDepo::olustur(gecici);
}

} // namespace

BaglantiYoklayici::~BaglantiYoklayici() = default;

// Without a store from the caller, the prober gets one from the factory.
GercekYoklayici::GercekYoklayici(std::shared_ptr<KorumaliDepo> depo)
    : depo_(depo ? std::move(depo) : kendiDeposu()) {}

GercekYoklayici::~GercekYoklayici() = default;

// A probe may be abandoned when its step runs out of time and the test (and this prober) may be
// gone when it ends: after its first wait, no probe touches a member.

QCoro::Task<QStringList> GercekYoklayici::dnsCoz(QString host) {
    QHostAddress sabit;
    // A host that is already an IP address needs no lookup; it comes back in its normalised
    // spelling.
    if (sabit.setAddress(host))
        co_return QStringList{sabit.toString()};

    std::optional<QHostInfo> bilgi;
    SureHabercisi haberci;
    // haberci is also the context object: if the coroutine is destroyed while it waits, haberci
    // goes with it and the callback, which refers to local variables, is not run.
    QHostInfo::lookupHost(host, &haberci, [&bilgi, &haberci](const QHostInfo &sonuc) {
        bilgi = sonuc;
        Q_EMIT haberci.bitti();
    });
    // A signal that has already fired would never end the wait, so the coroutine waits only while
    // there is no answer yet. The other network probes check bitti for the same reason.
    if (!bilgi)
        co_await qCoro(&haberci, &SureHabercisi::bitti);
    if (bilgi->error() != QHostInfo::NoError)
        throw hataMetni(bilgi->errorString());
    QStringList adresler;
    for (const QHostAddress &adres : bilgi->addresses())
        adresler << adres.toString();
    co_return adresler;
}

QCoro::Task<> GercekYoklayici::tcpBaglan(QString host, int port) {
    auto soket = std::make_unique<QTcpSocket>();
    // The direct road: the proxy is looked at in its own step.
    soket->setProxy(QNetworkProxy::NoProxy);
    bool bitti = false;
    std::optional<QString> hata;
    // Only a refusal and a timeout are told apart; other errors, such as an unreachable network,
    // stay diger.
    TcpHataTuru tur = TcpHataTuru::diger;
    // Declared after the socket and the variables the handlers use, so it is destroyed first. If
    // the probe is abandoned at its wait, the connections go with haberci, and the socket's own
    // teardown can't reach handlers whose variables are gone.
    SureHabercisi haberci;
    QObject::connect(soket.get(), &QTcpSocket::connected, &haberci, [&] {
        bitti = true;
        Q_EMIT haberci.bitti();
    });
    QObject::connect(soket.get(), &QAbstractSocket::errorOccurred, &haberci,
                     [&](QAbstractSocket::SocketError kod) {
                         // The first outcome counts: an error that follows a successful connection
                         // doesn't turn it into a failure.
                         if (bitti)
                             return;
                         bitti = true;
                         hata = soket->errorString();
                         if (kod == QAbstractSocket::ConnectionRefusedError)
                             tur = TcpHataTuru::reddedildi;
                         else if (kod == QAbstractSocket::SocketTimeoutError)
                             tur = TcpHataTuru::zamanAsimi;
                         Q_EMIT haberci.bitti();
                     });
    // port must lie within 0..65535, as the cast keeps only the low 16 bits.
    soket->connectToHost(host, quint16(port));
    if (!bitti)
        co_await qCoro(&haberci, &SureHabercisi::bitti);
    // Disconnected first, so that signals caused by abort() no longer reach the handlers.
    QObject::disconnect(soket.get(), nullptr, &haberci, nullptr);
    soket->abort();
    if (hata)
        throw TcpBaglantiHatasi(tur, *hata);
}

QCoro::Task<TlsSonucu> GercekYoklayici::tlsElSikis(QString host, int port) {
    tlsHazirla();
    auto soket = std::make_unique<QSslSocket>();
    soket->setProxy(QNetworkProxy::NoProxy);
    bool bitti = false;
    std::optional<SertifikaBilgisi> reddedilen;
    TlsSonucu sonuc;
    std::optional<QString> digerHata;
    SureHabercisi haberci;
    // A certificate that fails validation is remembered for the report and refused.
    QObject::connect(soket.get(), &QSslSocket::sslErrors, &haberci, [&](const QList<QSslError> &hatalar) {
        // The socket may have no peer certificate at this point; then the first one named by an
        // error is taken. The errors are not ignored here, so the handshake fails next and
        // errorOccurred picks up reddedilen.
        QSslCertificate sertifika = soket->peerCertificate();
        for (qsizetype i = 0; sertifika.isNull() && i < hatalar.size(); ++i)
            sertifika = hatalar[i].certificate();
        if (!sertifika.isNull())
            reddedilen = sertifikaBilgisi(sertifika);
    });
    QObject::connect(soket.get(), &QSslSocket::encrypted, &haberci, [&] {
        bitti = true;
        sonuc.sertifika = sertifikaBilgisi(soket->peerCertificate());
        Q_EMIT haberci.bitti();
    });
    QObject::connect(
        soket.get(), &QAbstractSocket::errorOccurred, &haberci, [&](QAbstractSocket::SocketError hata) {
            if (bitti)
                return;
            bitti = true;
            if (tlsHatasi(hata)) {
                QStringList metinler;
                for (const QSslError &e : soket->sslHandshakeErrors())
                    metinler << e.errorString();
                // The validation errors say more than the socket's general text, which serves only
                // when there are none.
                sonuc.hata = metinler.isEmpty() ? soket->errorString() : metinler.join(QStringLiteral("; "));
                sonuc.sertifika = reddedilen;
            } else {
                digerHata = soket->errorString();
            }
            Q_EMIT haberci.bitti();
        });
    soket->connectToHostEncrypted(host, quint16(port));
    if (!bitti)
        co_await qCoro(&haberci, &SureHabercisi::bitti);
    QObject::disconnect(soket.get(), nullptr, &haberci, nullptr);
    soket->abort();
    if (digerHata)
        throw hataMetni(*digerHata);
    TlsSonucu donus = sonuc;
    co_return donus;
}

QCoro::Task<HttpsSonucu> GercekYoklayici::httpsGet(QUrl adres) {
    // A client of its own: the session's token and the shared client's 401 handling stay out,
    // while the process's proxy rule applies to it as to every client.
    tlsHazirla();
    auto ag = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest istek(adres);
    // A redirect is reported, not followed: a 302 comes back as 302, with the headers of the
    // server that was asked.
    istek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // An answer from a cache would say nothing about the connection.
    istek.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    istek.setRawHeader(QByteArrayLiteral("accept"), QByteArrayLiteral("application/json"));
    istek.setRawHeader(QByteArrayLiteral("X-Zelpa-Masaustu"), QByteArrayLiteral(TARVIX_SURUM));
    // Covers the connection, the wait for the head and the gap between two chunks of the body.
    istek.setTransferTimeout(kHttpSessizlikMs);
    // The manager is the reply's parent. Declared after it, the reply is destroyed first and
    // leaves its parent, so it isn't deleted twice.
    std::unique_ptr<QNetworkReply> yanit(ag->get(istek));

    QByteArray govde;
    bool bitti = false;
    SureHabercisi haberci;
    QObject::connect(yanit.get(), &QNetworkReply::readyRead, &haberci, [&] {
        govde += yanit->readAll();
        // Enough of the body has arrived, so the probe ends without waiting for the rest. The last
        // chunk is kept whole, so govde can be larger than the limit.
        if (!bitti && govde.size() >= kGovdeSiniri) {
            bitti = true;
            Q_EMIT haberci.bitti();
        }
    });
    QObject::connect(yanit.get(), &QNetworkReply::finished, &haberci, [&] {
        // The limit already ended the probe; haberci needs no second signal.
        if (bitti)
            return;
        govde += yanit->readAll();
        bitti = true;
        Q_EMIT haberci.bitti();
    });
    if (!bitti)
        co_await qCoro(&haberci, &SureHabercisi::bitti);
    QObject::disconnect(yanit.get(), nullptr, &haberci, nullptr);

    const QVariant durum = yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Read before abort(), which would put its own cancellation text in place of the real error.
    const QString hata = yanit->errorString();
    HttpsSonucu sonuc;
    // Any HTTP status counts as an answer, a 500 too. Without one, as when the connection or the
    // handshake failed, the probe throws the error text.
    if (durum.isValid()) {
        sonuc.durumKodu = durum.toInt();
        sonuc.icerikTuru = QString::fromLatin1(yanit->rawHeader(QByteArrayLiteral("Content-Type")));
        // A body that stops in the middle of a UTF-8 character ends in a replacement character,
        // not in an error.
        sonuc.govde = QString::fromUtf8(govde);
        if (yanit->hasRawHeader(QByteArrayLiteral("Date")))
            sonuc.tarih = QString::fromLatin1(yanit->rawHeader(QByteArrayLiteral("Date")));
    }
    // The rest of the answer is not needed.
    yanit->abort();
    if (!durum.isValid())
        throw hataMetni(hata);
    co_return sonuc;
}

QCoro::Task<KorumaliSaklama> GercekYoklayici::guvenliDepoDene() {
    // A copy of the pointer keeps the store alive across the waits even if the prober is destroyed
    // meanwhile.
    const std::shared_ptr<KorumaliDepo> depo = depo_;
    const auto mikro = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    // The time in microseconds makes the value differ from run to run, so an entry left by an
    // earlier test can't pass for this one.
    const QString deger = QStringLiteral("deneme-") + QString::number(mikro.count());

    QString hata = co_await depo->yaz(kDepoAnahtari, deger);
    if (!hata.isEmpty())
        throw KorumaliDepoHatasi(hata);
    const KorumaliOkuma okunan = co_await depo->oku(kDepoAnahtari);
    // Deleted before the read is judged, so that a failed read doesn't leave the entry behind. A
    // read error is still reported ahead of a delete error.
    hata = co_await depo->sil(kDepoAnahtari);
    if (!okunan.basarili())
        throw KorumaliDepoHatasi(okunan.hata);
    if (!hata.isEmpty())
        throw KorumaliDepoHatasi(hata);
    if (okunan.deger != deger)
        throw KorumaliDepoHatasi(QStringLiteral("yazılan değer geri okunamadı"));
    co_return depo->saklama();
}

QCoro::Task<CihazBilgisi> GercekYoklayici::cihazBilgisi() {
    QStringList surum;
    const QString dagitimSurumu = QSysInfo::productVersion();
    // Systems without a version number report none or "unknown"; the text then holds the kernel
    // alone, otherwise it reads like "12, çekirdek 6.1.0".
    if (!dagitimSurumu.isEmpty() && dagitimSurumu != QLatin1String("unknown"))
        surum << dagitimSurumu;
    surum << QStringLiteral("çekirdek ") + QSysInfo::kernelVersion();
    CihazBilgisi bilgi{DeviceInfoHelper::cihazAdi(), QSysInfo::prettyProductName(),
                       surum.join(QStringLiteral(", "))};
    // There is no wait in this probe, so its result is ready as soon as the call returns.
    co_return bilgi;
}

std::optional<VekilAyari> GercekYoklayici::vekilAyari() const {
    return VekilAyari::kayittanOku();
}

bool GercekYoklayici::vekilUygulandi() const {
    return VekilSunucu::uygulandi();
}

QString GercekYoklayici::vekilKarari(const QUrl &adres) const {
    // The rule is consulted only if it has been applied in this process and a setting was read;
    // otherwise the answer is "DIRECT", the usual word for a connection without a proxy.
    if (VekilSunucu::uygulandi() && VekilSunucu::okunan())
        return vekilSec(adres, *VekilSunucu::okunan());
    return QStringLiteral("DIRECT");
}

QString GercekYoklayici::isletimSistemiSurumu() const {
    return QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelType() + u' ' +
           QSysInfo::kernelVersion() + u')';
}

QString GercekYoklayici::uygulamaSurumu() const {
    return QStringLiteral(TARVIX_SURUM);
}

QDateTime GercekYoklayici::simdi() const {
    return QDateTime::currentDateTime();
}

} // namespace tarvix
