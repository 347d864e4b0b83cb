#include "app/core/tokensiz_istemci.h"

#include "app/core/kimliksiz_indirme.h"
#include "app/tarvix_shared/core/api/istek_izleyici.h"
#include "app/tarvix_shared/core/api/tls_hazirligi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QCoreApplication>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <qcoro/qcoronetworkreply.h>

#include <algorithm>
#include <coroutine>
#include <memory>

namespace tarvix {

namespace {

// Pictures kept, in kilobytes of decoded image: the pictures of a screen or two (forty of the
// agency's 320 px posts, hundreds of the till's thumbnails). The budget is all the cache ever
// holds over a day, and it fills: a server's file links carry an expiry in their query, so every
// read of a list names its pictures anew (the new addresses share the decoded image, but each
// counts against the budget). At 64 MiB a day's screens added that much to a shell that settles
// near 180 MiB.
constexpr int kOnbellekKb = 16 * 1024;

bool httpMi(const QUrl &adres) {
    const QString sema = adres.scheme().toLower();
    return adres.isValid() && !adres.host().isEmpty() &&
           (sema == QLatin1String("http") || sema == QLatin1String("https"));
}

bool kimlikBasligiMi(const QByteArray &ad) {
    for (const char *kimlik : {"Authorization", "Proxy-Authorization", "Cookie"})
        if (ad.trimmed().compare(kimlik, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

int varsayilanPort(const QUrl &adres) {
    return adres.scheme().toLower() == QLatin1String("https") ? 443 : 80;
}

bool ayniKaynakMi(const QUrl &a, const QUrl &b) {
    return a.scheme().toLower() == b.scheme().toLower() &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(varsayilanPort(a)) == b.port(varsayilanPort(b));
}

// A picture from the network. One larger than kGorselKenari on either side is read scaled down
// (what cannot be read within Qt's allocation limit comes back null).
QImage gorselCoz(const QByteArray &bayt) {
    QBuffer kaynak;
    kaynak.setData(bayt);
    kaynak.open(QIODevice::ReadOnly);
    QImageReader okuyucu(&kaynak);
    const QSize boyut = okuyucu.size();
    const int kenar = TokensizIstemci::kGorselKenari;
    if (boyut.isValid() && (boyut.width() > kenar || boyut.height() > kenar))
        okuyucu.setScaledSize(boyut.scaled(kenar, kenar, Qt::KeepAspectRatio));
    return okuyucu.read();
}

} // namespace

TokensizIstemci::TokensizIstemci(QObject *ust)
    : QObject(ust), ag_(new QNetworkAccessManager(this)), onbellek_(kOnbellekKb) {}

TokensizIstemci::~TokensizIstemci() {
    kapaniyor_ = true;
    // Ended here rather than deleted with the manager, so that every waiter resumes (and finds
    // the client going) instead of waiting for ever.
    const QSet<QNetworkReply *> suren = yanitlar_;
    for (QNetworkReply *yanit : suren)
        yanit->abort();
}

QCoro::Task<std::optional<TokensizYanit>> TokensizIstemci::getir(TokensizIstek istek) {
    if (kapaniyor_ || !httpMi(istek.adres))
        co_return std::nullopt;
    QPointer<TokensizIstemci> ben(this);

    tlsHazirla(istek.adres);
    QNetworkRequest agIstegi = kimliksizGetIstegi(istek.adres, istek.kabul);
    for (const auto &[ad, deger] : istek.basliklar)
        if (!kimlikBasligiMi(ad))
            agIstegi.setRawHeader(ad, deger);
    QNetworkReply *yanit = ag_->get(agIstegi);
    yanitlar_.insert(yanit);
    const IstekIzleyici *izleyici =
        new IstekIzleyici(yanit, false, istek.baglanti, istek.baglanti, istek.alim);

    // Cut off: too large, or a redirect that is not followed.
    auto kesildi = std::make_shared<bool>(false);
    const std::function<void()> kes = yanitKesici(yanit, kesildi);
    // A slow trickle stays under the silence limit for ever; the whole limit ends it.
    if (istek.toplam.count() > 0)
        QTimer::singleShot(istek.toplam, yanit, kes);
    const QUrl ilk = istek.adres;
    const bool ayni = istek.ayniKaynak;
    connect(yanit, &QNetworkReply::redirected, yanit, [yanit, ilk, ayni, kes](const QUrl &hedef) {
        if (httpMi(hedef) && (!ayni || ayniKaynakMi(ilk, hedef))) {
            tlsHazirla(hedef);
            Q_EMIT yanit->redirectAllowed();
        } else
            kes();
    });
    const qint64 sinir = istek.enFazlaBayt;
    boyutSiniriKoy(yanit, sinir, kes);

    co_await yanit;

    // Still inside the reply's finished signal (or the abort that ended it): read what is
    // needed, leave the reply to the event loop, and go on from there.
    std::optional<TokensizYanit> sonuc;
    const QVariant durum = yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!*kesildi && !izleyici->asim() && yanit->error() == QNetworkReply::NoError && durum.isValid() &&
        durum.toInt() >= 200 && durum.toInt() <= 299) {
        TokensizYanit okunan;
        okunan.durum = durum.toInt();
        okunan.govde = yanit->readAll();
        okunan.adres = yanit->url();
        if (okunan.govde.size() <= sinir)
            sonuc = std::move(okunan);
    }
    if (ben)
        ben->yanitlar_.remove(yanit);
    yanit->deleteLater();
    if (!ben || ben->kapaniyor_)
        co_return std::nullopt;

    OlayDongusundenDevam devam;
    co_await devam;
    if (!ben)
        co_return std::nullopt;
    co_return sonuc;
}

QCoro::Task<QImage> TokensizIstemci::gorselYukle(QUrl adres) {
    if (!httpMi(adres))
        co_return QImage();
    if (const QImage *hazir = onbellek_.object(adres))
        co_return *hazir;
    QPointer<TokensizIstemci> ben(this);
    TokensizIstek istek;
    istek.adres = adres;
    istek.kabul = QByteArrayLiteral("image/*");
    istek.enFazlaBayt = kGorselSiniri;
    istek.ayniKaynak = false;
    const std::optional<TokensizYanit> yanit = co_await getir(istek);
    if (!yanit || !ben)
        co_return QImage();
    const QImage resim = ben->ayniIcerik(yanit->govde);
    if (!resim.isNull()) {
        const qsizetype kb = std::max<qsizetype>(1, resim.sizeInBytes() / 1024);
        ben->onbellek_.insert(adres, new QImage(resim), kb);
    }
    co_return resim;
}

QImage TokensizIstemci::ayniIcerik(const QByteArray &bayt) {
    // Only images another holder (the address cache, a widget) still shares stay here.
    for (auto i = icerikler_.begin(); i != icerikler_.end();)
        i = i->isDetached() ? icerikler_.erase(i) : std::next(i);
    const QByteArray ozet = QCryptographicHash::hash(bayt, QCryptographicHash::Sha256);
    if (const auto bulunan = icerikler_.constFind(ozet); bulunan != icerikler_.cend())
        return *bulunan;
    const QImage resim = gorselCoz(bayt);
    if (!resim.isNull())
        icerikler_.insert(ozet, resim);
    return resim;
}

void TokensizIstemci::gorselGetir(const QUrl &adres, QObject *alici,
                                  std::function<void(const QImage &)> bitti) {
    if (!alici || !bitti)
        return;
    if (const QImage *hazir = onbellek_.object(adres)) {
        bitti(*hazir);
        return;
    }
    if (!httpMi(adres)) {
        bitti(QImage());
        return;
    }
    gorselGetirGorevi(this, adres, alici, std::move(bitti));
}

QCoro::Task<> TokensizIstemci::gorselGetirGorevi(QPointer<TokensizIstemci> istemci, QUrl adres,
                                                 QPointer<QObject> alici,
                                                 std::function<void(const QImage &)> bitti) {
    if (!istemci)
        co_return;
    const QImage resim = co_await istemci->gorselYukle(adres);
    // A client that is going calls nobody back: its callers are being taken down too.
    if (alici && istemci && !istemci->kapaniyor_)
        bitti(resim);
}

QImage TokensizIstemci::onbellekte(const QUrl &adres) const {
    if (const QImage *hazir = onbellek_.object(adres))
        return *hazir;
    return QImage();
}

TokensizIstemci &tokensizIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<TokensizIstemci>();
}

} // namespace tarvix
