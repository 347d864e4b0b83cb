/*
 * Previews an account's image value, either inline "data:" bytes or an https address, inside a
 * small form area. CariResimAlani hands each value to CariResimKutusu::degerAyarla, which decodes
 * inline bytes straight away, or lets a timer run before baslat checks the address, resolves its
 * name and fetches it through uzakGorev. Both ways decode with cariOnizlemeCoz on the background
 * pool and end in sonuc. Each new value raises nesil_, and sonuc drops an outcome that carries an
 * older number, so a slow load cannot replace a newer picture.
 */
#include "app/ekranlar/cari/cari_resim_alani.h"

#include "app/core/is_havuzlari.h"
#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/cari/cari_form_parcalari.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QHostAddress>
#include <QHostInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <qcoro/qcorotask.h>

namespace tarvix {

namespace {

constexpr Ikon kResimIkonu{0xf03e, IkonStili::Cizgi};

bool altAgda(const QHostAddress &a, const char *ag) {
    return a.isInSubnet(QHostAddress::parseSubnet(QString::fromLatin1(ag)));
}

// Names that by their form stay inside a network: one label, "localhost" and mDNS names.
bool icAd(const QString &ad) {
    // The comparisons below are case-sensitive, hence the lower case. A trailing root dot is
    // dropped by recursion, so "Printer.local." is judged as "printer.local".
    const QString k = ad.toLower();
    if (k.endsWith(QLatin1Char('.')))
        return icAd(k.chopped(1));
    return !k.contains(QLatin1Char('.')) || k == u"localhost" || k.endsWith(QLatin1String(".localhost")) ||
           k.endsWith(QLatin1String(".local")) || k.endsWith(QLatin1String(".internal")) ||
           k.endsWith(QLatin1String(".lan")) || k.endsWith(QLatin1String(".home.arpa"));
}

// The parameters are values because they must live in the coroutine's frame across the wait, and
// the two objects are guarded because either may be destroyed meanwhile. bitti receives a null
// image when the download fails, otherwise the decoded one; it is not called once the box is gone.
QCoro::Task<> uzakGorev(QPointer<CariResimKutusu> kutu, QPointer<TokensizIstemci> gorseller, QUrl adres,
                        std::function<void(const QImage &)> bitti) {
    if (!gorseller || !kutu)
        co_return;
    TokensizIstek istek;
    istek.adres = adres;
    istek.kabul = QByteArrayLiteral("image/*");
    istek.enFazlaBayt = CariResimKutusu::kEnFazlaBayt;
    istek.ayniKaynak = true; // a redirect may not lead to another host, an internal one least of all
    istek.baglanti = std::chrono::milliseconds(8000);
    istek.alim = std::chrono::milliseconds(8000);
    istek.toplam = std::chrono::milliseconds(CariResimKutusu::kToplamSure);
    const std::optional<TokensizYanit> yanit = co_await gorseller->getir(istek);
    // The box may have been deleted during the download, and the watcher below needs it as parent
    // and as context.
    if (!kutu)
        co_return;
    if (!yanit) {
        bitti(QImage());
        co_return;
    }
    const QByteArray bayt = yanit->govde;
    auto *izleyici = new QFutureWatcher<QImage>(kutu);
    // Connected before setFuture, so that a decode which finishes at once is still reported. With
    // the box as context, the lambda does not run after the box is destroyed.
    QObject::connect(izleyici, &QFutureWatcherBase::finished, kutu, [izleyici, bitti] {
        bitti(izleyici->result());
        izleyici->deleteLater();
    });
    izleyici->setFuture(QtConcurrent::run(arkaPlanHavuzu(), cariOnizlemeCoz, bayt, QSize(300, 240)));
}

} // namespace

bool cariGenelAdres(const QHostAddress &adres) {
    if (adres.isNull())
        return false;
    if (adres.protocol() == QAbstractSocket::IPv6Protocol) {
        // An IPv4 address written as IPv6 ("::ffff:10.0.0.1") is judged as the IPv4 one.
        bool eslenik = false;
        const quint32 v4 = adres.toIPv4Address(&eslenik);
        if (eslenik)
            return cariGenelAdres(QHostAddress(v4));
    }
    if (adres.isLoopback() || adres.isLinkLocal() || adres.isSiteLocal() || adres.isUniqueLocalUnicast() ||
        adres.isMulticast() || adres.isBroadcast() || adres == QHostAddress::AnyIPv4 ||
        adres == QHostAddress::AnyIPv6)
        return false;
    if (adres.protocol() == QAbstractSocket::IPv4Protocol) {
        for (const char *ag :
             {"0.0.0.0/8", "10.0.0.0/8", "100.64.0.0/10", "127.0.0.0/8", "169.254.0.0/16", "172.16.0.0/12",
              "192.0.0.0/24", "192.168.0.0/16", "198.18.0.0/15", "240.0.0.0/4"})
            if (altAgda(adres, ag))
                return false;
        return true;
    }
    // NAT64 and 6to4 carry an IPv4 address of their own; the form of the rest is checked above.
    for (const char *ag : {"64:ff9b::/96", "2002::/16", "::/96"})
        if (altAgda(adres, ag))
            return false;
    return true;
}

bool cariOnizlemeAdresiUygun(const QUrl &adres) {
    if (!adres.isValid() || adres.scheme().toLower() != u"https" || adres.host().isEmpty())
        return false;
    if (!adres.userInfo().isEmpty())
        return false;
    const QString host = adres.host();
    QHostAddress ip;
    if (ip.setAddress(host))
        return cariGenelAdres(ip);
    return !icAd(host);
}

std::optional<QByteArray> cariDataBaytlari(const QString &deger) {
    const qsizetype virgul = deger.indexOf(QLatin1Char(','));
    if (virgul < 0)
        return std::nullopt;
    const QByteArray ham = deger.mid(virgul + 1).trimmed().toLatin1();
    // Without the abort flag Qt skips invalid characters and would return damaged bytes instead of
    // a failure. Nothing after the comma decodes to an empty array, which is a success here and
    // only later fails as a picture.
    const QByteArray::FromBase64Result r = QByteArray::fromBase64Encoding(
        ham, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!r)
        return std::nullopt;
    return r.decoded;
}

QImage cariOnizlemeCoz(const QByteArray &bayt, QSize kutu) {
    QBuffer kaynak;
    kaynak.setData(bayt);
    kaynak.open(QIODevice::ReadOnly);
    QImageReader okuyucu(&kaynak);
    // The size is asked for before the pixels are decoded, so an oversized picture is turned away
    // before memory is spent on it.
    const QSize boyut = okuyucu.size();
    if (boyut.isValid()) {
        // The product is taken in 64 bits: 60000 x 60000 is 3.6 billion and would overflow an int.
        if (qint64(boyut.width()) * boyut.height() > CariResimKutusu::kEnFazlaPiksel)
            return QImage();
        // Twice the box leaves detail for dense screens. For a 300 x 240 box the target is 600 x
        // 480, and a 4000 x 2000 picture is read as 960 x 480, covering the target with its aspect
        // ratio kept.
        const QSize hedef = kutu * 2;
        if (boyut.width() > hedef.width() || boyut.height() > hedef.height())
            okuyucu.setScaledSize(boyut.scaled(hedef, Qt::KeepAspectRatioByExpanding));
    }
    return okuyucu.read();
}

// ---------------------------------------------------------------------------------------------

CariResimKutusu::CariResimKutusu(TokensizIstemci *gorseller, QWidget *ust)
    : QWidget(ust), gorseller_(gorseller), bekleme_(new QTimer(this)) {
    setObjectName(QStringLiteral("cari-form-resim-kutusu"));
    setFixedHeight(120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bekleme_->setSingleShot(true);
    bekleme_->setInterval(kBekleme);
    connect(bekleme_, &QTimer::timeout, this, &CariResimKutusu::baslat);
}

void CariResimKutusu::degerAyarla(const QString &deger) {
    // An unchanged value neither reloads nor signals, so the form may hand in the same value
    // repeatedly.
    if (deger == deger_)
        return;
    deger_ = deger;
    // Raised before any new work starts, so lookups, downloads and decodes still running for the
    // previous value become stale. The timer is stopped as well, since the new value may not be an
    // address at all.
    ++nesil_;
    bekleme_->stop();
    resim_ = QImage();
    const QString k = deger.trimmed();
    if (k.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
        const std::optional<QByteArray> bayt = cariDataBaytlari(k);
        if (!bayt) {
            durum_ = Durum::yok;
        } else {
            durum_ = Durum::yukleniyor;
            // The number is copied now; reading nesil_ when the decode finishes would make every
            // result look current.
            const int nesil = nesil_;
            auto *izleyici = new QFutureWatcher<QImage>(this);
            connect(izleyici, &QFutureWatcherBase::finished, this, [this, izleyici, nesil] {
                sonuc(nesil, izleyici->result(), false);
                izleyici->deleteLater();
            });
            izleyici->setFuture(QtConcurrent::run(arkaPlanHavuzu(), cariOnizlemeCoz, *bayt, QSize(300, 240)));
        }
    } else if (k.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
               k.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        // An address is not fetched as it is typed: only once the text rests.
        durum_ = Durum::yukleniyor;
        bekleme_->start();
    } else {
        durum_ = Durum::yok;
    }
    update();
    Q_EMIT durumDegisti();
}

void CariResimKutusu::baslat() {
    // Strict parsing leaves malformed text as an invalid URL instead of repairing it, and the
    // check below then refuses it.
    const QUrl adres(deger_.trimmed(), QUrl::StrictMode);
    const int nesil = nesil_;
    if (!gorseller_ || !cariOnizlemeAdresiUygun(adres)) {
        // A refused address ends as a broken picture, the same state as a failed download.
        sonuc(nesil, QImage(), true);
        return;
    }
    // A literal address was already judged by cariOnizlemeAdresiUygun and needs no lookup.
    QHostAddress ip;
    if (ip.setAddress(adres.host())) {
        adresiGetir(adres, nesil);
        return;
    }
    // A public-looking name may still lead inside: its addresses decide.
    QPointer<CariResimKutusu> ben = this;
    QHostInfo::lookupHost(adres.host(), this, [ben, adres, nesil](const QHostInfo &bilgi) {
        if (!ben || nesil != ben->nesil_)
            return;
        bool uygun = bilgi.error() == QHostInfo::NoError && !bilgi.addresses().isEmpty();
        for (const QHostAddress &a : bilgi.addresses())
            uygun = uygun && cariGenelAdres(a);
        if (uygun)
            ben->adresiGetir(adres, nesil);
        else
            ben->sonuc(nesil, QImage(), true);
    });
}

void CariResimKutusu::adresiGetir(QUrl adres, int nesil) {
    QPointer<CariResimKutusu> ben = this;
    uzakGorev(this, gorseller_, std::move(adres), [ben, nesil](const QImage &resim) {
        if (ben)
            ben->sonuc(nesil, resim, true);
    });
}

// Both the inline and the remote way finish here. A null picture gives Durum::bozuk, whatever the
// reason it could not be had.
void CariResimKutusu::sonuc(int nesil, const QImage &resim, bool) {
    if (nesil != nesil_)
        return;
    resim_ = resim;
    durum_ = resim.isNull() ? Durum::bozuk : Durum::resim;
    update();
    Q_EMIT durumDegisti();
}

void CariResimKutusu::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The half-pixel inset centres the one-pixel border on whole pixels, which keeps it sharp
    // under antialiasing.
    const QRectF alan = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath yol;
    yol.addRoundedRect(alan, 10, 10);
    p.fillPath(yol, QColor::fromRgba(Tema::Palet::gri50));
    if (durum_ == Durum::resim && !resim_.isNull()) {
        p.save();
        p.setClipPath(yol);
        // The picture covers the box and its overhang is clipped evenly: a 300 x 120 picture in a
        // 150 x 120 box keeps its size and is drawn from x = -75.
        const QSize hedef = resim_.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        const QRect r(QPoint((width() - hedef.width()) / 2, (height() - hedef.height()) / 2), hedef);
        p.drawImage(r, resim_);
        // The clip has to go before the border is drawn, or the outer half of the line would be
        // cut off.
        p.restore();
    } else if (durum_ == Durum::bozuk || durum_ == Durum::yukleniyor) {
        ikonCiz(p, alan, kResimIkonu, 22, QColor::fromRgba(Tema::Palet::gri400));
    } else {
        ikonCiz(p, QRectF(0, alan.height() / 2 - 30, width(), 34), kResimIkonu, 26,
                QColor::fromRgba(Tema::Palet::gri300));
        p.setPen(QColor::fromRgba(Tema::Palet::gri400));
        p.setFont(dpxYazi(12));
        p.drawText(QRectF(0, alan.height() / 2 + 8, width(), 20), Qt::AlignCenter,
                   QStringLiteral("Resim yok"));
    }
    p.setPen(QPen(QColor::fromRgba(Tema::Palet::gri200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(yol);
}

// ---------------------------------------------------------------------------------------------

CariResimAlani::CariResimAlani(TokensizIstemci *gorseller, std::function<void(const QString &)> degisti,
                               std::function<void()> temizle, QWidget *ust)
    : QWidget(ust) {
    setObjectName(QStringLiteral("cari-form-resim"));
    setFixedWidth(150);
    auto *dizi = dpxDikeyDuzen(this, 6);
    dizi->addWidget(new DpxEtiket(QStringLiteral("Resim / Logo"), false, this));
    kutu_ = new CariResimKutusu(gorseller, this);
    dizi->addWidget(kutu_);
    DpxGirdiAyari ayar;
    ayar.ipucu = QStringLiteral("URL yapıştırın");
    ayar.degisti = std::move(degisti);
    baglanti_ = new DpxGirdi(ayar, this);
    baglanti_->setObjectName(QStringLiteral("resimBaglantisi"));
    dizi->addWidget(baglanti_);
    kaldir_ = new CariMetinDugmesi(QStringLiteral("Resmi kaldır"), Ikon{0xf2ed}, Tema::Palet::kirmizi600,
                                   std::move(temizle), this);
    kaldir_->setObjectName(QStringLiteral("resmiKaldir"));
    dizi->addWidget(kaldir_, 0, Qt::AlignLeft);
    dizi->addStretch(1);
    // The box already holds an empty value and ignores this call, but it sets the hint and hides
    // the remove button from the start.
    resimAyarla(QString());
}

void CariResimAlani::resimAyarla(const QString &resim) {
    kutu_->degerAyarla(resim);
    // Inline data is announced only through the placeholder, because the field's text is set
    // separately by baglantiAyarla.
    baglanti_->setIpucu(resim.startsWith(QLatin1String("data:")) ? QStringLiteral("Yüklenmiş resim")
                                                                 : QStringLiteral("URL yapıştırın"));
    kaldir_->setVisible(!resim.isEmpty());
}

void CariResimAlani::baglantiAyarla(const QString &metin) {
    // Skipping an equal text keeps an edit that the form echoes back from rewriting the field
    // while the user types in it.
    if (baglanti_->metin() != metin)
        baglanti_->setMetin(metin);
}

} // namespace tarvix
