// The video player's addresses: the server's time-limited one and the API's direct stream.
#include "app/ekranlar/paketleme/paketleme_istemci.h"

#include "app/ekranlar/paketleme/pk_hata.h"
#include "app/ekranlar/paketleme/pk_okuyucular.h"
#include "app/tarvix_shared/core/api/http_client.h"

namespace tarvix {

QUrl PaketlemeIstemci::apiTaban() const {
    return aktarim_.client().tabanUrl();
}

// Asks for the address anew on each call; nothing is cached here. A url field that is missing or
// no string becomes empty text and fails the check below.
QCoro::Task<VideoAdresi> PaketlemeIstemci::videoUrl(qint64 videoId) {
    Sorgu sorgu{{QStringLiteral("id"), QString::number(videoId)}};
    const HttpYanit y = co_await oku(QStringLiteral("video-url"), std::move(sorgu));
    const Json d = veri(y, false);
    const QString metin = d.contains("url") && d["url"].is_string() ? pkMetin(d, "url") : QString();
    const QUrl url(metin, QUrl::StrictMode);
    // Both tests must pass before the player gets the address: the text has to begin with "http",
    // and videoAdresiKabul judges the parsed url against the API base.
    if (!metin.startsWith(QLatin1String("http")) || !videoAdresiKabul(url, apiTaban()))
        throw PaketlemeHata(kVideoAdresiYok, ApiErrorKind::invalidResponse);
    co_return VideoAdresi{.url = url,
                          .gecerlilikSn =
                              videoGecerliligi(d.contains("gecerlilik_sn") ? d["gecerlilik_sn"] : Json()),
                          .alinma = QDateTime::currentDateTime()};
}

// With a positive videoId, only an error whose yolYok() is true leads on to the direct stream; any
// other is rethrown, so a refusal or a network failure is not hidden by a second attempt.
QCoro::Task<VideoAdresi> PaketlemeIstemci::videoKaynagi(qint64 kayitId, qint64 videoId) {
    if (videoId > 0) {
        bool yolYok = false;
        try {
            co_return co_await videoUrl(videoId);
        } catch (const PaketlemeHata &h) {
            if (!h.yolYok())
                throw;
            yolYok = true;
        }
        Q_ASSERT(yolYok);
    }
    std::optional<QString> token;
    // A client built without a token reader holds an empty function, and calling that would throw
    // std::bad_function_call. It ends in the same kOturumYok error as a missing or empty token.
    if (tokenOku_)
        token = co_await tokenOku_();
    if (!token || token->isEmpty())
        throw PaketlemeHata(ModulHatasi(kOturumYok, 401, ApiErrorKind::unknown));
    // These requests bypass the shared client, so the two headers its links would add go here.
    co_return VideoAdresi{
        .url = dogrudanVideoAdresi(apiTaban(), kayitId, videoId),
        .gecerlilikSn = 86400,
        .alinma = QDateTime::currentDateTime(),
        .basliklar = {{QByteArrayLiteral("X-Zelpa-Masaustu"), QByteArrayLiteral(TARVIX_SURUM)},
                      {QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + token->toUtf8()}}};
}

} // namespace tarvix
