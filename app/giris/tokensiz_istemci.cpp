/*
 * Runs a single GET as a coroutine. The request's rules become settings before get() and signal
 * handlers after it; the handlers must be connected before co_await, because they work while the
 * coroutine is suspended. A handler refuses by aborting the reply, which ends the wait, and the
 * checks after it turn that into nullopt. The two size handlers record a breach in a flag shared
 * with the coroutine.
 */
#include "app/giris/tokensiz_istemci.h"

#include "app/tarvix_shared/core/api/istek_izleyici.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <qcoro/qcoronetworkreply.h>

namespace tarvix {

namespace {

constexpr int kEnFazlaYonlendirme = 5;

bool httpMi(const QUrl &adres) {
    return adres.isValid() && !adres.host().isEmpty() &&
           (adres.scheme() == QLatin1String("http") || adres.scheme() == QLatin1String("https"));
}

// A missing port counts as 443 for https and 80 otherwise, so an https address without a port
// equals one with :443.
bool ayniKaynakMi(const QUrl &a, const QUrl &b) {
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(a.scheme() == QLatin1String("https") ? 443 : 80) ==
               b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

// Hands the reply to deleteLater() when the coroutine ends. The QPointer turns null if the reply
// is destroyed sooner, so it is not deleted twice.
struct YanitSilici {
    QPointer<QNetworkReply> yanit;
    ~YanitSilici() {
        if (yanit)
            yanit->deleteLater();
    }
};

} // namespace

QCoro::Task<std::optional<TokensizYanit>> tokensizGetir(QPointer<QNetworkAccessManager> ag,
                                                        TokensizIstek istek) {
    if (!ag || !httpMi(istek.adres))
        co_return std::nullopt;

    QNetworkRequest qIstek(istek.adres);
    qIstek.setRawHeader("Accept", istek.kabul);
    // With this policy Qt waits at each redirect for redirectAllowed(); the handler below answers
    // it.
    qIstek.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        QNetworkRequest::UserVerifiedRedirectPolicy);
    qIstek.setMaximumRedirectsAllowed(kEnFazlaYonlendirme);
    qIstek.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    qIstek.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    qIstek.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    qIstek.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    const YanitSilici tutucu{ag->get(qIstek)};
    QNetworkReply *yanit = tutucu.yanit.data();
    new IstekIzleyici(yanit, false, istek.baglanti, istek.baglanti, istek.alim);

    // Hops are compared with the first address, not the one before, so a chain cannot drift to
    // another origin step by step.
    const QUrl ilk = istek.adres;
    const bool ayni = istek.ayniKaynak;
    QObject::connect(yanit, &QNetworkReply::redirected, yanit, [yanit, ilk, ayni](const QUrl &hedef) {
        if (httpMi(hedef) && (!ayni || ayniKaynakMi(ilk, hedef)))
            Q_EMIT yanit->redirectAllowed();
        else
            yanit->abort();
    });
    // Cut off as soon as the declared or received size passes the limit.
    auto buyukMu = std::make_shared<bool>(false);
    const qint64 sinir = istek.enFazlaBayt;
    QObject::connect(yanit, &QNetworkReply::metaDataChanged, yanit, [yanit, sinir, buyukMu] {
        bool tamam = false;
        const qint64 uzunluk = yanit->header(QNetworkRequest::ContentLengthHeader).toLongLong(&tamam);
        // Without a readable length tamam is false and only the received bytes are counted.
        if (tamam && uzunluk > sinir) {
            *buyukMu = true;
            yanit->abort();
        }
    });
    QObject::connect(yanit, &QNetworkReply::downloadProgress, yanit,
                     [yanit, sinir, buyukMu](qint64 alinan, qint64) {
                         if (alinan > sinir) {
                             *buyukMu = true;
                             yanit->abort();
                         }
                     });

    co_await yanit;

    // The QPointer is tested first: the raw pointer yanit dangles once the reply is destroyed.
    if (!tutucu.yanit || *buyukMu || yanit->error() != QNetworkReply::NoError)
        co_return std::nullopt;
    const QVariant durum = yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!durum.isValid() || durum.toInt() < 200 || durum.toInt() > 299)
        co_return std::nullopt;
    TokensizYanit sonuc;
    sonuc.durum = durum.toInt();
    sonuc.govde = yanit->readAll();
    sonuc.adres = yanit->url();
    // The body itself is measured too, whatever the signals reported; exactly enFazlaBayt bytes
    // still pass.
    if (sonuc.govde.size() > sinir)
        co_return std::nullopt;
    co_return sonuc;
}

} // namespace tarvix
