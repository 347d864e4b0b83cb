#include "app/kabuk/uzak_gorsel.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <qcoro/qcoronetworkreply.h>

namespace tarvix {

UzakGorsel::UzakGorsel(QObject *ust) : QObject(ust), ag_(new QNetworkAccessManager(this)) {}

QCoro::Task<QImage> UzakGorsel::yukle(QUrl adres) {
    const QString sema = adres.scheme().toLower();
    if (!adres.isValid() || (sema != u"http" && sema != u"https") || adres.host().isEmpty())
        co_return QImage();
    if (const auto it = onbellek_.constFind(adres); it != onbellek_.cend())
        co_return *it;

    QPointer<UzakGorsel> ben(this);
    QNetworkRequest istek(adres);
    istek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    istek.setTransferTimeout(15000);
    QPointer<QNetworkReply> ham(ag_->get(istek));
    // Stop reading as soon as the picture is bigger than allowed, whatever the header said.
    QNetworkReply *yanit = ham.data();
    connect(yanit, &QNetworkReply::downloadProgress, yanit, [yanit](qint64 alinan, qint64 toplam) {
        if (alinan > kEnFazlaBayt || toplam > kEnFazlaBayt)
            yanit->abort();
    });
    co_await qCoro(yanit).waitForFinished();
    if (!ben || !ham)
        co_return QImage();
    ham->deleteLater();
    if (ham->error() != QNetworkReply::NoError)
        co_return QImage();
    const QByteArray veri = ham->readAll();
    QImage resim;
    if (veri.size() <= kEnFazlaBayt)
        resim.loadFromData(veri);
    if (!resim.isNull())
        ben->onbellek_.insert(adres, resim);
    co_return resim;
}

} // namespace tarvix
