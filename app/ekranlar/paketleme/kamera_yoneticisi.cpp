#include "app/ekranlar/paketleme/kamera_yoneticisi.h"

#include <QDebug>
#include <QPointer>
#include <QWidget>

#include <cmath>
#include <stdexcept>

namespace tarvix {

namespace {

void kayitYaz(const QString &metin) {
    qDebug().noquote() << QStringLiteral("[paketleme-kamera] ") + metin;
}

} // namespace

QString surucuHatasi(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception &h) {
        return QString::fromUtf8(h.what());
    } catch (...) {
    }
    return QStringLiteral("bilinmeyen hata");
}

CozunurlukAyari kaliteAyari(VideoKalitesi k) {
    switch (k) {
    case VideoKalitesi::p480:
        return CozunurlukAyari::orta;
    case VideoKalitesi::p720:
        break;
    case VideoKalitesi::p1080:
        return CozunurlukAyari::cokYuksek;
    case VideoKalitesi::p2160:
        return CozunurlukAyari::ultraYuksek;
    }
    return CozunurlukAyari::yuksek;
}

KaliteKarari kaliteSec(VideoKalitesi istenen, qint64 enBuyukYukseklik, bool oranUyumsuz) {
    if (enBuyukYukseklik < 1)
        return {istenen, kaliteAyari(istenen), kaliteBilgisi(istenen).bitHizi, {}};
    const VideoKalitesi tavan = kaliteTavani(enBuyukYukseklik);
    const VideoKalitesi kullanilan = std::min(tavan, istenen);
    const QString uyari = enBuyukYukseklik < kaliteBilgisi(istenen).yukseklik
                              ? QStringLiteral("Kameranız en fazla ") + yukseklikEtiketi(enBuyukYukseklik) +
                                    QStringLiteral(" destekliyor")
                              : QString();
    const CozunurlukAyari ayar =
        kullanilan == tavan || oranUyumsuz ? CozunurlukAyari::azami : kaliteAyari(kullanilan);
    return {kullanilan, ayar, kaliteBilgisi(kullanilan).bitHizi, uyari};
}

bool oranFarkli(double g1, double y1, double g2, double y2) {
    if (g1 <= 0 || y1 <= 0 || g2 <= 0 || y2 <= 0)
        return false;
    const double ikinci = g2 / y2;
    return std::abs(g1 / y1 - ikinci) / ikinci > 0.02;
}

QString yukseklikEtiketi(qint64 yukseklik) {
    if (yukseklik >= 2160 && yukseklik <= 2399)
        return QStringLiteral("4K");
    return QString::number(yukseklik) + QLatin1Char('p');
}

QString kameraGorunenAd(const QString &ad) {
    const qsizetype i = ad.indexOf(QStringLiteral(" <"));
    return (i > 0 ? ad.left(i) : ad).trimmed();
}

KameraYoneticisi::KameraYoneticisi(std::shared_ptr<KameraSurucusu> surucu, QObject *ust)
    : QObject(ust), surucu_(std::move(surucu)) {}

KameraYoneticisi::~KameraYoneticisi() {
    if (abonelik_)
        surucu_->dinlemeyiBirak(*abonelik_);
    // Gone without dispose (its owner went): the camera is still let go, by the driver alone.
    if (id_) {
        auto kapat = [](std::shared_ptr<KameraSurucusu> s, int id, bool kayitta) -> QCoro::Task<> {
            try {
                if (kayitta)
                    co_await s->kayitDurdur(id);
            } catch (...) {
            }
            try {
                co_await s->kapat(id);
            } catch (...) {
            }
        };
        kapat(surucu_, *id_, kayitta_);
    }
}

void KameraYoneticisi::bildir() {
    if (!birakildi_)
        Q_EMIT degisti();
}

void KameraYoneticisi::durumKoy(KameraDurumu d, QString mesaj) {
    durum_ = d;
    mesaj_ = std::move(mesaj);
    bildir();
}

QCoro::Task<> KameraYoneticisi::hazirla(IstasyonAyari ayar, BilgiKaydedici kaydet, bool yenidenOlc) {
    QPointer<KameraYoneticisi> ben(this);
    IslemZinciri::Sira sira = co_await zincir_.sira();
    if (!ben || !sira)
        co_return;
    co_await hazirlaSirada(std::move(ayar), std::move(kaydet), yenidenOlc);
}

QCoro::Task<> KameraYoneticisi::hazirlaSirada(IstasyonAyari ayar, BilgiKaydedici kaydet, bool yenidenOlc) {
    if (birakildi_ || kayitta_)
        co_return;
    QPointer<KameraYoneticisi> ben(this);
    std::shared_ptr<KameraSurucusu> s = surucu_;
    durumKoy(KameraDurumu::aciliyor, {});

    QStringList liste;
    try {
        liste = co_await s->kameralar();
    } catch (...) {
        kayitYaz(QStringLiteral("kamera listesi alınamadı: ") + surucuHatasi(std::current_exception()));
    }
    if (!ben)
        co_return;
    kameralar_ = liste;
    if (liste.isEmpty()) {
        co_await icKapat();
        if (ben)
            durumKoy(KameraDurumu::yok, QStringLiteral("Kamera bulunamadı — kayıtsız devam."));
        co_return;
    }
    const QString ad = liste.contains(ayar.kamera) ? ayar.kamera : liste.first();

    QString hata;
    try {
        std::optional<KameraBilgisi> olcum;
        if (!yenidenOlc && ayar.kameralar.contains(ad))
            olcum = ayar.kameralar.value(ad);
        const qint64 istenenBit = kaliteBilgisi(ayar.kalite).bitHizi;
        if (!olcum) {
            co_await icAc(ad, CozunurlukAyari::azami, istenenBit);
            if (!ben)
                co_return;
            olcum = KameraBilgisi{genislik_, yukseklik_, false};
            if (kaydet)
                kaydet(ad, *olcum);
            kayitYaz(QStringLiteral("ölçüldü: %1 en fazla %2x%3")
                         .arg(kameraGorunenAd(ad))
                         .arg(genislik_)
                         .arg(yukseklik_));
        }
        KaliteKarari k = kaliteSec(ayar.kalite, olcum->maxY, olcum->oranUyumsuz);
        if (!(id_ && kamera_ == ad && ayar_ == k.cozunurlukAyari && bitHizi_ == k.bitHizi)) {
            co_await icAc(ad, k.cozunurlukAyari, k.bitHizi);
            if (!ben)
                co_return;
        }
        if (k.cozunurlukAyari != CozunurlukAyari::azami &&
            oranFarkli(genislik_, yukseklik_, double(olcum->maxG), double(olcum->maxY))) {
            kayitYaz(QStringLiteral("en-boy oranı farklı (%1x%2 ↔ %3x%4): max kullanılacak")
                         .arg(genislik_)
                         .arg(yukseklik_)
                         .arg(olcum->maxG)
                         .arg(olcum->maxY));
            const KameraBilgisi oranli = olcum->oranla();
            if (kaydet)
                kaydet(ad, oranli);
            k = kaliteSec(ayar.kalite, oranli.maxY, true);
            co_await icAc(ad, k.cozunurlukAyari, k.bitHizi);
            if (!ben)
                co_return;
        }
        karar_ = k;
        durumKoy(KameraDurumu::hazir, {});
        co_return;
    } catch (...) {
        hata = surucuHatasi(std::current_exception());
    }
    if (!ben)
        co_return;
    kayitYaz(QStringLiteral("kamera açılamadı: ") + hata);
    co_await icKapat();
    if (ben)
        durumKoy(KameraDurumu::hata,
                 QStringLiteral("Kamera açılamadı — kayıtsız devam. (") + hata + QLatin1Char(')'));
}

QCoro::Task<> KameraYoneticisi::icAc(QString ad, CozunurlukAyari ayar, qint64 bitHizi) {
    QPointer<KameraYoneticisi> ben(this);
    std::shared_ptr<KameraSurucusu> s = surucu_;
    co_await icKapat();
    if (!ben)
        co_return;
    const KameraAyarlari ayarlar{ayar, bitHizi};
    const KameraAcilisi a = co_await s->ac(ad, ayarlar);
    if (!ben) {
        // Opened for nobody: let it go at once.
        try {
            co_await s->kapat(a.id);
        } catch (...) {
        }
        co_return;
    }
    id_ = a.id;
    kamera_ = ad;
    genislik_ = a.genislik;
    yukseklik_ = a.yukseklik;
    ayar_ = ayar;
    bitHizi_ = bitHizi;
    abonelik_ = s->olaylariDinle(a.id, [ben](const QString &metin) {
        if (!ben)
            return;
        kayitYaz(metin);
        ben->kayitta_ = false;
        ben->durumKoy(KameraDurumu::hata, metin);
    });
}

QCoro::Task<> KameraYoneticisi::icKapat() {
    QPointer<KameraYoneticisi> ben(this);
    std::shared_ptr<KameraSurucusu> s = surucu_;
    if (abonelik_)
        s->dinlemeyiBirak(*std::exchange(abonelik_, std::nullopt));
    const std::optional<int> id = std::exchange(id_, std::nullopt);
    ayar_.reset();
    if (!id)
        co_return;
    if (kayitta_) {
        kayitta_ = false;
        try {
            co_await s->kayitDurdur(*id);
        } catch (...) {
        }
    }
    try {
        co_await s->kapat(*id);
    } catch (...) {
        kayitYaz(QStringLiteral("kamera kapatılamadı: ") + surucuHatasi(std::current_exception()));
    }
    (void)ben;
}

QCoro::Task<> KameraYoneticisi::kapat() {
    QPointer<KameraYoneticisi> ben(this);
    IslemZinciri::Sira sira = co_await zincir_.sira();
    if (!ben || !sira)
        co_return;
    co_await icKapat();
    if (ben)
        durumKoy(KameraDurumu::kapali, {});
}

QCoro::Task<bool> KameraYoneticisi::kayitBaslat(QString yol) {
    QPointer<KameraYoneticisi> ben(this);
    IslemZinciri::Sira sira = co_await zincir_.sira();
    if (!ben || !sira)
        co_return false;
    if (!id_ || durum_ != KameraDurumu::hazir || kayitta_)
        co_return false;
    std::shared_ptr<KameraSurucusu> s = surucu_;
    QString hata;
    try {
        co_await s->kayitBaslat(*id_, yol);
        if (!ben)
            co_return false;
        kayitta_ = true;
        kayitBaslangici_ = QDateTime::currentDateTime();
        bildir();
        co_return true;
    } catch (...) {
        hata = surucuHatasi(std::current_exception());
    }
    if (!ben)
        co_return false;
    kayitYaz(QStringLiteral("kayıt başlamadı: ") + hata);
    durumKoy(KameraDurumu::hata, QStringLiteral("Kayıt başlatılamadı — kayıtsız devam."));
    co_return false;
}

QCoro::Task<std::optional<QString>> KameraYoneticisi::kayitDurdur() {
    QPointer<KameraYoneticisi> ben(this);
    IslemZinciri::Sira sira = co_await zincir_.sira();
    if (!ben || !sira)
        co_return std::nullopt;
    if (!id_ || !kayitta_) {
        kayitta_ = false;
        co_return std::nullopt;
    }
    std::shared_ptr<KameraSurucusu> s = surucu_;
    std::optional<QString> yol;
    try {
        yol = co_await s->kayitDurdur(*id_);
    } catch (...) {
        kayitYaz(QStringLiteral("kayıt durdurulamadı: ") + surucuHatasi(std::current_exception()));
    }
    if (!ben)
        co_return yol;
    kayitta_ = false;
    kayitBaslangici_.reset();
    bildir();
    co_return yol;
}

QWidget *KameraYoneticisi::onizleme(QWidget *ust) {
    if (durum_ != KameraDurumu::hazir || !id_)
        return nullptr;
    return surucu_->onizleme(*id_, ust);
}

void KameraYoneticisi::dispose() {
    if (birakildi_)
        return;
    birakildi_ = true;
    sonKapat();
}

QCoro::Task<> KameraYoneticisi::sonKapat() {
    QPointer<KameraYoneticisi> ben(this);
    IslemZinciri::Sira sira = co_await zincir_.sira();
    if (!ben || !sira)
        co_return;
    co_await icKapat();
    if (ben)
        ben->deleteLater();
}

} // namespace tarvix
