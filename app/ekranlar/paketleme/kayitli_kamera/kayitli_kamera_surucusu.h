#pragma once

// A camera driver that records without a camera: a stop encodes made frames to a real H.264 MP4
// for as long as the recording ran (or as long as it is told), so the header reader, the queue
// and the player meet true files. Failures, disconnects and a file written elsewhere are driven
// by hand. For tests, galleries and the stand-in; the program never links it.

#include "app/ekranlar/paketleme/kamera_surucusu.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>

#include <chrono>
#include <optional>

namespace tarvix {

class KayitliKameraSurucusu : public KameraSurucusu {
public:
    struct Kamera {
        QString ad;
        int enBuyukGenislik = 640;
        int enBuyukYukseklik = 360;
    };

    explicit KayitliKameraSurucusu(QList<Kamera> kameralar = {{QStringLiteral("Deneme Kamerası"), 640, 360}});
    ~KayitliKameraSurucusu() override;

    // Hand-driven failures: the next calls of that step throw the text while it is set.
    std::optional<QString> listeHatasi, acmaHatasi, kayitHatasi, durdurmaHatasi, kapatmaHatasi;
    // A stop that leaves no file behind, or one that is no MP4.
    bool dosyaYazma = false;
    bool bozukYaz = false;
    // Called as a recording starts, with the path asked for.
    std::function<void(const QString &)> baslarken;
    // The file goes into this folder under its own name, not where it was asked to go.
    QString baskaKlasor;
    bool hizliBaslangic = false;
    // The length a stop encodes; unset: the wall clock since the start.
    std::optional<std::chrono::milliseconds> kayitSuresi;
    int kareHizi = 10;
    // Each driver step waits this long first (for the order of a chain).
    std::chrono::milliseconds gecikme{0};

    void kameralariAyarla(QList<Kamera> k) { kameralar_ = std::move(k); }
    // An event of an open camera; kopma ends its recording with what was filmed until then.
    void olayGonder(int id, const QString &metin, bool kopma = false);
    // The driver's steps in order ("kameralar", "ac Ad 2", "kayitBaslat", …).
    const QStringList &cagrilar() const { return cagrilar_; }
    int acikKameraSayisi() const { return int(acik_.size()); }
    int sonAcilan() const { return sonId_; }
    std::optional<KameraAyarlari> sonAyar() const { return sonAyar_; }

    QCoro::Task<QStringList> kameralar() override;
    QCoro::Task<KameraAcilisi> ac(QString ad, KameraAyarlari ayarlar) override;
    int olaylariDinle(int id, Dinleyici dinleyici) override;
    void dinlemeyiBirak(int abonelik) override;
    QCoro::Task<> kayitBaslat(int id, QString yol) override;
    QCoro::Task<QString> kayitDurdur(int id) override;
    QCoro::Task<> kapat(int id) override;
    QWidget *onizleme(int id, QWidget *ust) override;

private:
    struct Acik {
        QString ad;
        int genislik = 0;
        int yukseklik = 0;
        qint64 bitHizi = 0;
        std::optional<QString> kayitYolu;
        QDateTime kayitBaslangici;
    };

    QCoro::Task<> bekle();
    QString bitir(Acik &a);

    QList<Kamera> kameralar_;
    QMap<int, Acik> acik_;
    QHash<int, std::pair<int, Dinleyici>> dinleyiciler_;
    int sonId_ = 0;
    int sonAbonelik_ = 0;
    QStringList cagrilar_;
    std::optional<KameraAyarlari> sonAyar_;
};

} // namespace tarvix
