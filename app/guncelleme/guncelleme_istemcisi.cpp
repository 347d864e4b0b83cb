#include "app/guncelleme/guncelleme_istemcisi.h"

#include "app/core/kimliksiz_indirme.h"
#include "app/guncelleme/guncelleme_bilgisi.h"
#include "app/tarvix_shared/core/api/istek_izleyici.h"
#include "app/tarvix_shared/core/api/tls_hazirligi.h"

#include <QCoreApplication>
#include <QDebug>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <qcoro/qcoronetworkreply.h>

#include <coroutine>
#include <memory>

namespace tarvix {

namespace {} // namespace

GuncellemeIstemcisi::GuncellemeIstemcisi(QStringList hostlar, QObject *ust)
    : QObject(ust), ag_(new QNetworkAccessManager(this)), hostlar_(std::move(hostlar)) {}

GuncellemeIstemcisi::~GuncellemeIstemcisi() {
    kapaniyor_ = true;
    const QSet<QNetworkReply *> suren = yanitlar_;
    for (QNetworkReply *yanit : suren)
        yanit->abort();
}

QCoro::Task<GuncellemeIstemciYaniti> GuncellemeIstemcisi::getir(GuncellemeIstegi istek) {
    if (kapaniyor_ || !indirmeAdresiUygunMu(istek.adres.toString(QUrl::FullyEncoded), hostlar_)) {
        qWarning().noquote() << "[guncelleme] izin verilmeyen adrese istek gönderilmedi";
        co_return GuncellemeIstemciYaniti{};
    }
    QPointer<GuncellemeIstemcisi> ben(this);

    tlsHazirla(istek.adres);
    QNetworkReply *yanit = ag_->get(kimliksizGetIstegi(istek.adres, istek.kabul));
    yanitlar_.insert(yanit);
    const IstekIzleyici *izleyici =
        new IstekIzleyici(yanit, false, istek.baglanti, istek.baglanti, istek.alim);

    auto kesildi = std::make_shared<bool>(false);
    const std::function<void()> kes = yanitKesici(yanit, kesildi);
    const QStringList hostlar = hostlar_;
    connect(yanit, &QNetworkReply::redirected, yanit, [yanit, hostlar, kes](const QUrl &hedef) {
        if (indirmeAdresiUygunMu(hedef.toString(QUrl::FullyEncoded), hostlar)) {
            tlsHazirla(hedef);
            Q_EMIT yanit->redirectAllowed();
        } else {
            qWarning().noquote() << "[guncelleme] izin verilmeyen bir adrese yönlendirme izlenmedi";
            kes();
        }
    });
    const qint64 sinir = istek.enFazlaBayt;
    auto alinan = std::make_shared<qint64>(0);
    auto yazilamadi = std::make_shared<bool>(false);
    QIODevice *hedef = istek.hedef;
    const auto ilerleme = istek.ilerleme;
    boyutSiniriKoy(yanit, sinir, kes);
    if (hedef) {
        // Only a 2xx body is written: an error page never lands in the file.
        connect(yanit, &QNetworkReply::readyRead, yanit, [yanit, hedef, kes, yazilamadi, alinan, sinir] {
            const int durum = yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (durum < 200 || durum > 299 || *yazilamadi)
                return;
            const QByteArray parca = yanit->readAll();
            *alinan += parca.size();
            if (*alinan > sinir || hedef->write(parca) != parca.size()) {
                *yazilamadi = true;
                kes();
            }
        });
    }
    if (ilerleme)
        connect(yanit, &QNetworkReply::downloadProgress, yanit,
                [kesildi, ilerleme](qint64 al, qint64 toplam) {
                    if (!*kesildi)
                        ilerleme(al, toplam);
                });

    co_await yanit;

    GuncellemeIstemciYaniti sonuc;
    const QVariant durum = yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (durum.isValid())
        sonuc.durum = durum.toInt();
    const bool ikiYuz = sonuc.durum >= 200 && sonuc.durum <= 299;
    if (!*kesildi && !izleyici->asim() && yanit->error() == QNetworkReply::NoError && ikiYuz &&
        !*yazilamadi) {
        const QByteArray kalan = yanit->readAll();
        if (hedef) {
            *alinan += kalan.size();
            sonuc.basarili = *alinan <= sinir && hedef->write(kalan) == kalan.size();
        } else {
            sonuc.govde = kalan;
            sonuc.basarili = kalan.size() <= sinir;
        }
    }
    // A failure the client itself caused (cut, time-out) carries no status: only the server's
    // own refusal is reported by its number.
    if (!sonuc.basarili && (ikiYuz || *kesildi || izleyici->asim()))
        sonuc.durum = 0;
    if (ben)
        ben->yanitlar_.remove(yanit);
    yanit->deleteLater();
    if (!ben || ben->kapaniyor_)
        co_return GuncellemeIstemciYaniti{};

    OlayDongusundenDevam devam;
    co_await devam;
    if (!ben)
        co_return GuncellemeIstemciYaniti{};
    co_return sonuc;
}

} // namespace tarvix
