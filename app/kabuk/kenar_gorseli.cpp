/*
 * Fetches pictures by address and hands each to a callback: getir answers on the spot from its
 * cache or for an unusable address, and otherwise when the network reply finishes.
 */
#include "app/kabuk/kenar_gorseli.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace tarvix {

KenarGorseli::KenarGorseli(QObject *ust) : QObject(ust), ag_(new QNetworkAccessManager(this)) {
    ag_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

void KenarGorseli::getir(const QString &adres, QObject *alici, std::function<void(const QImage &)> bitti) {
    if (const auto it = hazir_.constFind(adres); it != hazir_.cend()) {
        bitti(*it);
        return;
    }
    const QUrl url(adres, QUrl::StrictMode);
    const QString sema = url.scheme();
    if (!url.isValid() || url.host().isEmpty() || (sema != u"https" && sema != u"http")) {
        bitti(QImage());
        return;
    }
    QNetworkRequest istek(url);
    istek.setTransferTimeout(10000);
    QNetworkReply *yanit = ag_->get(istek);
    // toplam is -1 when the server sends no length, so alinan is checked too. abort leads to
    // finished with an error, which yields a null image.
    connect(yanit, &QNetworkReply::downloadProgress, yanit, [yanit](qint64 alinan, qint64 toplam) {
        if (alinan > kEnFazlaBayt || toplam > kEnFazlaBayt)
            yanit->abort();
    });
    QPointer<QObject> hedef(alici);
    connect(yanit, &QNetworkReply::finished, this, [this, yanit, adres, hedef, bitti = std::move(bitti)] {
        yanit->deleteLater();
        QImage resim;
        if (yanit->error() == QNetworkReply::NoError)
            resim.loadFromData(yanit->readAll());
        // Failures are stored as null images too, and the result is kept even when alici has gone.
        hazir_.insert(adres, resim);
        if (hedef)
            bitti(resim);
    });
}

} // namespace tarvix
