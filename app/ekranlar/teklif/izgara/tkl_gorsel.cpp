/*
 * Checks picture files before they are used and supplies the grid's line pictures as square
 * thumbnails. TklGorselKaynagi::gorsel answers immediately from memory or with a null image; for
 * an address not met before it decodes inline data or starts getir. When a fetch ends, its result
 * is stored under the original address text and geldi is emitted, so a caller can ask again. An
 * address is thus in one of three places: resimler_ when ready, suren_ while fetching, yok_ when
 * it gave no picture.
 */
#include "app/ekranlar/teklif/izgara/tkl_gorsel.h"

#include "app/core/bayt_turu.h"
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/ortak/dj_mutlak_url.h"

#include <QBuffer>
#include <QImageReader>

namespace tarvix {

namespace {

int kenar() {
    return kTklGorselKutusu * 2;
}

} // namespace

// Returns the message to show, or nullopt when the file is acceptable. The extension is compared
// in lower case, so "a.PNG" passes, while a name without a dot has an empty extension and is
// refused. A size exactly at the limit passes.
std::optional<QString> tklGorselDenetle(const QString &ad, qint64 boyut) {
    const qsizetype nokta = ad.lastIndexOf(u'.');
    const QString uzanti = nokta < 0 ? QString() : ad.mid(nokta + 1).toLower();
    static const QStringList kTurler{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                     QStringLiteral("webp")};
    if (!kTurler.contains(uzanti))
        return ad + QStringLiteral(": JPG, PNG ya da WEBP olmalı");
    if (boyut > kTklGorselEnCok)
        return ad + QStringLiteral(": en fazla 5 MB olabilir");
    return std::nullopt;
}

// Name and size are checked first, then the type found in the bytes. An unrecognised type is
// nullopt, which differs from all three allowed values and is refused too. The type need not match
// the extension: PNG bytes named .jpg pass.
std::optional<QString> tklGorselBaytDenetle(const QString &ad, const QByteArray &bayt) {
    if (std::optional<QString> h = tklGorselDenetle(ad, bayt.size()))
        return h;
    const std::optional<BaytTuru> tur = baytTuru(bayt);
    if (tur != BaytTuru::png && tur != BaytTuru::jpeg && tur != BaytTuru::webp)
        return ad + QStringLiteral(": JPG, PNG ya da WEBP olmalı");
    return std::nullopt;
}

// Fills a k by k square and crops the overflow evenly. With k = 100, a 400x200 picture has ratios
// 0.25 and 0.5; the larger gives 200x100, and the crop starts at x = 50. Undecodable bytes give a
// null image.
QImage tklGorselKapla(const QByteArray &bayt, int k) {
    QBuffer tampon;
    tampon.setData(bayt);
    tampon.open(QIODevice::ReadOnly);
    QImageReader okuyucu(&tampon);
    const QSize boy = okuyucu.size();
    if (boy.isValid() && !boy.isEmpty()) {
        // Decoded straight at the cell's size, so a large picture never sits whole in memory.
        const double oran = std::max(double(k) / boy.width(), double(k) / boy.height());
        // Only shrinking happens at decode time; smaller pictures are enlarged by the scaled call
        // below. Rounding up, with k as the floor, keeps both sides large enough for the crop.
        if (oran < 1)
            okuyucu.setScaledSize(QSize(std::max(k, int(std::ceil(boy.width() * oran))),
                                        std::max(k, int(std::ceil(boy.height() * oran)))));
    }
    QImage r = okuyucu.read();
    if (r.isNull())
        return {};
    r = r.scaled(k, k, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return r.copy((r.width() - k) / 2, (r.height() - k) / 2, k, k);
}

TklGorselKaynagi::TklGorselKaynagi(TokensizIstemci *istemci, QUrl sunucu, QObject *ust)
    : QObject(ust), istemci_(istemci), sunucu_(std::move(sunucu)) {}

std::optional<QUrl> TklGorselKaynagi::adres(const QString &gorselUrl) const {
    // An address of another scheme (ftp:, file:, javascript:…) is no path on the server.
    const QString kendi = QUrl(gorselUrl.trimmed()).scheme().toLower();
    if (!kendi.isEmpty() && kendi != u"http" && kendi != u"https")
        return std::nullopt;
    // A relative path is resolved against the server first, then the result must be http or https
    // and of the server's own origin.
    const QUrl u(djMutlakUrl(gorselUrl, sunucu_), QUrl::StrictMode);
    const QString sema = u.scheme().toLower();
    if ((sema != u"http" && sema != u"https") || !djAyniKaynak(u, sunucu_))
        return std::nullopt;
    return u;
}

QImage TklGorselKaynagi::gorsel(const QString &gorselUrl) {
    if (gorselUrl.isEmpty() || yok_.contains(gorselUrl))
        return {};
    const auto it = resimler_.constFind(gorselUrl);
    if (it != resimler_.constEnd())
        return *it;
    if (suren_.contains(gorselUrl))
        return {};
    const QString mutlak = djMutlakUrl(gorselUrl, sunucu_);
    if (mutlak.left(5).compare(QLatin1String("data:"), Qt::CaseInsensitive) == 0) {
        // "data:image/png;base64,…": decoded here, never fetched.
        const qsizetype virgul = mutlak.indexOf(u',');
        const QString bas = mutlak.left(virgul).toLower();
        QImage r;
        // Base64 spends 4 characters on 3 bytes, so the text length is bounded before decoding;
        // the decoded size is then checked exactly.
        if (virgul > 0 && bas.startsWith(QLatin1String("data:image/")) &&
            bas.endsWith(QLatin1String(";base64")) && mutlak.size() - virgul <= kTklGorselEnCok / 3 * 4 + 4) {
            const QByteArray bayt = QByteArray::fromBase64(mutlak.mid(virgul + 1).toLatin1());
            if (bayt.size() <= kTklGorselEnCok)
                r = tklGorselKapla(bayt, kenar());
        }
        if (r.isNull())
            yok_.insert(gorselUrl);
        else
            resimler_.insert(gorselUrl, r);
        return r;
    }
    const std::optional<QUrl> u = adres(gorselUrl);
    if (!u || !istemci_) {
        yok_.insert(gorselUrl);
        return {};
    }
    // Marked before getir starts, so repeated calls while the fetch runs do not begin another, and
    // getir's removal always finds the entry.
    suren_.insert(gorselUrl);
    // Dropping the Task does not stop the coroutine; it runs on and reports through geldi.
    QCoro::Task<> is = getir(this, istemci_, gorselUrl, *u);
    Q_UNUSED(is);
    return {};
}

// Parameters are taken by value because they must outlive the caller across the co_await.
QCoro::Task<> TklGorselKaynagi::getir(QPointer<TklGorselKaynagi> ben, QPointer<TokensizIstemci> istemci,
                                      QString anahtar, QUrl adres) {
    TokensizIstek istek;
    istek.adres = adres;
    istek.kabul = QByteArrayLiteral("image/*");
    istek.enFazlaBayt = kTklGorselEnCok;
    istek.ayniKaynak = true;
    std::optional<TokensizYanit> yanit;
    if (istemci)
        yanit = co_await istemci->getir(std::move(istek));
    // The source may have been destroyed during the wait, so no member is touched before this
    // check.
    if (!ben)
        co_return;
    ben->suren_.remove(anahtar);
    // A redirect is followed only within the host; the address it ended at is checked again.
    const QImage r = yanit && djAyniKaynak(yanit->adres.isValid() ? yanit->adres : adres, ben->sunucu_)
                         ? tklGorselKapla(yanit->govde, kenar())
                         : QImage();
    if (r.isNull())
        ben->yok_.insert(anahtar);
    else
        ben->resimler_.insert(anahtar, r);
    // Emitted after a failure as well as a success.
    Q_EMIT ben->geldi();
}

} // namespace tarvix
