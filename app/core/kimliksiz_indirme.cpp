#include "app/core/kimliksiz_indirme.h"

#include "app/tarvix_shared/core/utils/sonraki_turda.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace tarvix {

void OlayDongusundenDevam::await_suspend(std::coroutine_handle<> devam) const {
    sonrakiTurdaDevamEt(devam);
}

QNetworkRequest kimliksizGetIstegi(const QUrl &adres, const QByteArray &kabul) {
    QNetworkRequest istek(adres);
    istek.setRawHeader("Accept", kabul);
    istek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    istek.setMaximumRedirectsAllowed(5);
    istek.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    istek.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    istek.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    istek.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    return istek;
}

std::function<void()> yanitKesici(QNetworkReply *yanit, std::shared_ptr<bool> kesildi) {
    return [yanit, kesildi = std::move(kesildi)] {
        if (*kesildi)
            return;
        *kesildi = true;
        QMetaObject::invokeMethod(yanit, &QNetworkReply::abort, Qt::QueuedConnection);
    };
}

void boyutSiniriKoy(QNetworkReply *yanit, qint64 sinir, const std::function<void()> &kes) {
    // Qt stops reading a little before the buffer is full, and its progress signal comes at most
    // every so often: the room past the limit lets the buffer hold more than the limit before
    // reading stops, and the buffer's own fill tells when it does, so a stalled reply is cut
    // rather than left to its silence limit.
    constexpr qint64 kPay = 256 * 1024;
    yanit->setReadBufferSize(sinir + kPay);
    QObject::connect(yanit, &QNetworkReply::readyRead, yanit, [yanit, sinir, kes] {
        if (yanit->bytesAvailable() > sinir)
            kes();
    });
    QObject::connect(yanit, &QNetworkReply::metaDataChanged, yanit, [yanit, sinir, kes] {
        bool tamam = false;
        const qint64 uzunluk = yanit->header(QNetworkRequest::ContentLengthHeader).toLongLong(&tamam);
        if (tamam && uzunluk > sinir)
            kes();
    });
    QObject::connect(yanit, &QNetworkReply::downloadProgress, yanit,
                     [sinir, kes](qint64 alinan, qint64 toplam) {
                         if (alinan > sinir || toplam > sinir)
                             kes();
                     });
}

} // namespace tarvix
