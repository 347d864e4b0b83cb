/*
 * Fetches, decodes and caches label logos, and turns a picture into pure black and white.
 * logoGetir looks in the cache, then at recent failures, then runs the downloader under a time
 * limit, and records the outcome as either an image or a failure. The cache, the failure times,
 * the downloader and the clock sit in one process-wide state without a lock, so calls that use it
 * have to stay on one thread. logoHazirla stands apart and touches no shared state.
 */
#include "app/yazdirma/etiket/etiket_logolari.h"

#include "app/core/svg_cizimi.h"
#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/yazdirma/etiket/etiket_cizim_hatasi.h"
#include "app/yazdirma/etiket/sinirli_bekleme.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPointer>

#include <cmath>
#include <optional>
#include <vector>

namespace tarvix {

namespace {

// sira and onbellek hold the same addresses; changing one without the other would break the
// eviction.
struct LogoDurumu {
    QList<QString> sira; // insertion order of the cache
    QHash<QString, QImage> onbellek;
    QHash<QString, qint64> hatalar; // address -> time of its last failure
    EtiketLogolari::Indirici indirici;
    EtiketLogolari::Saat saat;
};

LogoDurumu &durum() {
    static LogoDurumu d;
    return d;
}

qint64 simdi() {
    const LogoDurumu &d = durum();
    return d.saat ? d.saat() : QDateTime::currentMSecsSinceEpoch();
}

// The process's own tokenless client for logos: a label may be drawn where no container is at
// hand (the print service, the template screens), and the client must outlive every render.
TokensizIstemci *logoIstemcisi() {
    // Turns null when the application object deletes its child, so a later call makes a new client
    // instead of using a dead pointer.
    static QPointer<TokensizIstemci> istemci;
    if (!istemci)
        istemci = new TokensizIstemci(QCoreApplication::instance());
    return istemci;
}

void hataKaydet(const QString &adres) {
    durum().hatalar.insert(adres, simdi());
}

QImage cozVeyaRasterle(const QByteArray &bayt) {
    return EtiketLogolari::svgMi(bayt) ? EtiketLogolari::svgCoz(bayt) : EtiketLogolari::coz(bayt);
}

} // namespace

QCoro::Task<QImage> EtiketLogolari::logoGetir(QString adres) {
    {
        // The block ends this reference and the iterators before the await below: other renders
        // can change the tables meanwhile and leave iterators invalid.
        LogoDurumu &d = durum();
        const auto bulunan = d.onbellek.constFind(adres);
        if (bulunan != d.onbellek.constEnd())
            co_return bulunan.value();
        const auto hata = d.hatalar.constFind(adres);
        if (hata != d.hatalar.constEnd()) {
            const qint64 gecen = simdi() - hata.value();
            // A negative age means the clock was set back; the failure is then ignored and the
            // address tried again.
            if (gecen >= 0 && gecen < std::chrono::milliseconds(kHataBeklemesi).count())
                co_return QImage();
        }
    }

    QImage resim;
    try {
        // The copy lives in the coroutine's frame, so indiriciAyarla can replace the shared
        // downloader while this download is running.
        const Indirici indirici = durum().indirici ? durum().indirici : Indirici(&EtiketLogolari::logoIndir);
        QCoro::Task<std::optional<QByteArray>> indirme = indirici(adres);
        const std::chrono::milliseconds sinir = kToplamSure;
        const std::optional<std::optional<QByteArray>> sonuc =
            co_await sinirliBekle(std::move(indirme), sinir);
        // The outer optional comes from the bounded wait and the inner one from the downloader. An
        // empty one, empty bytes, undecodable data or an exception leaves resim null, which counts
        // as a failure.
        if (sonuc && *sonuc && !(*sonuc)->isEmpty())
            resim = cozVeyaRasterle(**sonuc);
    } catch (...) {
        resim = QImage();
    }
    if (resim.isNull()) {
        hataKaydet(adres);
        co_return QImage();
    }

    // Two renders may have fetched the same address at once: the later one replaces the image
    // and keeps the entry's place in the order.
    LogoDurumu &d = durum();
    if (!d.onbellek.contains(adres)) {
        // The entry inserted first goes, however often it has been used since: a hit does not move
        // an address in sira.
        if (d.sira.size() >= kOnbellekBoyu)
            d.onbellek.remove(d.sira.takeFirst());
        d.sira.append(adres);
    }
    d.onbellek.insert(adres, resim);
    d.hatalar.remove(adres);
    co_return resim;
}

QCoro::Task<std::optional<QByteArray>> EtiketLogolari::logoIndir(QString adres) {
    const QUrl url(adres, QUrl::StrictMode);
    const QString sema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (sema != u"http" && sema != u"https"))
        co_return std::nullopt;

    TokensizIstek istek;
    istek.adres = url;
    istek.kabul = QByteArrayLiteral("image/*");
    istek.baglanti = std::chrono::seconds(10);
    istek.alim = std::chrono::seconds(15);
    istek.enFazlaBayt = kEnFazlaBayt;
    // The template is the firm's own: its logo may sit behind a redirect to another host.
    istek.ayniKaynak = false;
    // Some image hosts refuse a request that names no client.
    istek.basliklar = {{QByteArrayLiteral("User-Agent"), QByteArrayLiteral("Tarvix-Masaustu")}};
    const std::optional<TokensizYanit> yanit = co_await logoIstemcisi()->getir(istek);
    if (!yanit || yanit->durum != 200)
        co_return std::nullopt;
    co_return yanit->govde;
}

bool EtiketLogolari::svgMi(const QByteArray &bayt) {
    const QString bas = QString::fromLatin1(bayt.left(256));
    qsizetype i = 0;
    while (i < bas.size() && bas.at(i).isSpace())
        ++i;
    const QString kalan = bas.mid(i).toLower();
    // An XML prolog counts only with the svg tag inside the first 256 bytes; other XML goes to the
    // raster decoder.
    return kalan.startsWith(u"<svg") || (kalan.startsWith(u"<?xml") && kalan.contains(u"<svg"));
}

QImage EtiketLogolari::svgCoz(const QByteArray &bayt) {
    const std::optional<QSizeF> boyut = svg::boyut(bayt);
    if (!boyut)
        return QImage();
    const double w = boyut->width();
    const double h = boyut->height();
    if (!(w > 0) || !(h > 0))
        return QImage();
    // Brings the longer side up to at least 600 pixels and never shrinks: 160 × 64 gets s = 3.75
    // and becomes 600 × 240, while 1200 × 300 keeps its size.
    const double s = std::max(1.0, 600.0 / std::max(w, h));
    const int gw = int(std::lround(w * s));
    const int gh = int(std::lround(h * s));
    QImage resim(std::max(1, gw), std::max(1, gh), QImage::Format_ARGB32_Premultiplied);
    if (resim.isNull())
        return QImage();
    resim.fill(Qt::transparent);
    QPainter ressam(&resim);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool cizildi = svg::ciz(bayt, ressam, QRectF(0, 0, gw, gh));
    ressam.end();
    return cizildi ? resim : QImage();
}

// The format is found from the bytes themselves; data Qt cannot read gives a null image, not an
// exception.
QImage EtiketLogolari::coz(const QByteArray &bayt) {
    QBuffer kaynak;
    kaynak.setData(bayt);
    if (!kaynak.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader okuyucu(&kaynak);
    return okuyucu.read();
}

// Stretches the picture to the given size without keeping its proportions, lays it on white so
// transparent parts come out blank, and then dithers it by Floyd-Steinberg error diffusion.
QImage EtiketLogolari::logoHazirla(const QImage &resim, int genislik, int yukseklik) {
    const int w = std::max(1, genislik);
    const int h = std::max(1, yukseklik);
    // This format keeps the bytes in R, G, B, A order on every platform, which the brightness loop
    // relies on.
    QImage tuval(w, h, QImage::Format_RGBA8888);
    if (tuval.isNull() || resim.isNull())
        throw EtiketCizimHatasi(QStringLiteral("Logo okunamadı."));
    tuval.fill(QColor(Tema::Palet::beyaz));
    {
        QPainter ressam(&tuval);
        ressam.setRenderHint(QPainter::SmoothPixmapTransform);
        ressam.drawImage(QRectF(0, 0, w, h), resim);
    }

    std::vector<float> parlaklik(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        const uchar *satir = tuval.constScanLine(y);
        float *hedef = parlaklik.data() + std::size_t(y) * std::size_t(w);
        for (int x = 0; x < w; ++x) {
            const uchar *p = satir + 4 * x;
            hedef[x] = float(0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]);
        }
    }

    QByteArray rgba(qsizetype(w) * h * 4, char(0));
    uchar *cikti = reinterpret_cast<uchar *>(rgba.data());
    for (int y = 0; y < h; ++y) {
        float *satir = parlaklik.data() + std::size_t(y) * std::size_t(w);
        float *alt = y + 1 < h ? satir + w : nullptr;
        for (int x = 0; x < w; ++x) {
            // The working values are stored in single precision, the arithmetic done in double.
            const double eski = satir[x];
            // A value of 100 becomes black and its error of 100 is shared out: 43.75 to the right,
            // then 18.75, 31.25 and 6.25 to the row below. A value of 200 becomes white and passes
            // on −55. Shares that would cross an edge are dropped.
            const double yeni = eski >= 128.0 ? 255.0 : 0.0;
            const double hata = eski - yeni;
            if (x + 1 < w)
                satir[x + 1] = float(satir[x + 1] + hata * 7.0 / 16.0);
            if (alt) {
                if (x > 0)
                    alt[x - 1] = float(alt[x - 1] + hata * 3.0 / 16.0);
                alt[x] = float(alt[x] + hata * 5.0 / 16.0);
                if (x + 1 < w)
                    alt[x + 1] = float(alt[x + 1] + hata * 1.0 / 16.0);
            }
            uchar *p = cikti + (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4;
            p[0] = p[1] = p[2] = uchar(yeni);
            p[3] = 255;
        }
    }
    QImage sonuc = piksellerden(rgba, w, h);
    if (sonuc.isNull())
        throw EtiketCizimHatasi(QStringLiteral("Logo okunamadı."));
    return sonuc;
}

// The size must match exactly: 2 × 3 pixels need 24 bytes. gorunum only borrows the caller's
// buffer, so copy is what gives the result its own pixels.
QImage EtiketLogolari::piksellerden(const QByteArray &rgba, int genislik, int yukseklik) {
    if (genislik < 1 || yukseklik < 1 || rgba.size() != qsizetype(genislik) * yukseklik * 4)
        return QImage();
    const QImage gorunum(reinterpret_cast<const uchar *>(rgba.constData()), genislik, yukseklik, genislik * 4,
                         QImage::Format_RGBA8888);
    return gorunum.copy();
}

// Leaves the downloader and the clock in place.
void EtiketLogolari::temizle() {
    LogoDurumu &d = durum();
    d.sira.clear();
    d.onbellek.clear();
    d.hatalar.clear();
}

// An empty function brings back logoIndir.
void EtiketLogolari::indiriciAyarla(Indirici indirici) {
    durum().indirici = std::move(indirici);
}

void EtiketLogolari::saatAyarla(Saat saat) {
    durum().saat = std::move(saat);
}

// Oldest first, which is also the order of eviction.
QList<QString> EtiketLogolari::onbellektekiler() {
    return durum().sira;
}

} // namespace tarvix
