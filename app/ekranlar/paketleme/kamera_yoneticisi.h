#pragma once

// The station's camera: picks it, measures its largest picture once per camera, decides the
// recording quality, opens it, offers the preview, starts and stops recordings and tells its
// state. Packing never waits on it: every failure ends in a state whose text says the station
// goes on without recording.

#include "app/ekranlar/paketleme/islem_zinciri.h"
#include "app/ekranlar/paketleme/istasyon_ayari.h"
#include "app/ekranlar/paketleme/kamera_surucusu.h"

#include <QDateTime>
#include <QObject>
#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

enum class KameraDurumu { kapali, aciliyor, hazir, yok, hata };

struct KaliteKarari {
    VideoKalitesi kalite = VideoKalitesi::p720;
    CozunurlukAyari cozunurlukAyari = CozunurlukAyari::yuksek;
    qint64 bitHizi = 2000000;
    QString uyari{};
    bool operator==(const KaliteKarari &) const = default;
};

// The preset a quality names.
CozunurlukAyari kaliteAyari(VideoKalitesi k);
KaliteKarari kaliteSec(VideoKalitesi istenen, qint64 enBuyukYukseklik, bool oranUyumsuz);
bool oranFarkli(double g1, double y1, double g2, double y2);
QString yukseklikEtiketi(qint64 yukseklik);
// The name before its first " <" (a device's address), trimmed.
QString kameraGorunenAd(const QString &ad);

class KameraYoneticisi : public QObject {
    Q_OBJECT
public:
    using BilgiKaydedici = std::function<void(const QString &kamera, const KameraBilgisi &bilgi)>;

    explicit KameraYoneticisi(std::shared_ptr<KameraSurucusu> surucu, QObject *ust = nullptr);
    ~KameraYoneticisi() override;

    KameraDurumu durum() const { return durum_; }
    const QString &mesaj() const { return mesaj_; }
    const QStringList &kameralar() const { return kameralar_; }
    const QString &kamera() const { return kamera_; }
    bool acik() const { return id_.has_value(); }
    QSize onizlemeBoyutu() const { return {genislik_, yukseklik_}; }
    const std::optional<KaliteKarari> &karar() const { return karar_; }
    bool kayitta() const { return kayitta_; }
    const std::optional<QDateTime> &kayitBaslangici() const { return kayitBaslangici_; }
    bool birakildi() const { return birakildi_; }

    // Never fails: every failure becomes a state.
    QCoro::Task<> hazirla(IstasyonAyari ayar, BilgiKaydedici kaydet, bool yenidenOlc = false);
    QCoro::Task<> kapat();
    QCoro::Task<bool> kayitBaslat(QString yol);
    // The file written, or none.
    QCoro::Task<std::optional<QString>> kayitDurdur();
    // The open camera's live preview, owned by ust; nullptr unless hazir with a camera open.
    QWidget *onizleme(QWidget *ust);
    // From now on nobody hears of it; the camera is closed once the running operation ended,
    // and then the manager deletes itself.
    void dispose();

Q_SIGNALS:
    void degisti();

private:
    QCoro::Task<> hazirlaSirada(IstasyonAyari ayar, BilgiKaydedici kaydet, bool yenidenOlc);
    QCoro::Task<> icAc(QString ad, CozunurlukAyari ayar, qint64 bitHizi);
    QCoro::Task<> icKapat();
    QCoro::Task<> sonKapat();
    void durumKoy(KameraDurumu d, QString mesaj);
    void bildir();

    std::shared_ptr<KameraSurucusu> surucu_;
    KameraDurumu durum_ = KameraDurumu::kapali;
    QString mesaj_;
    QStringList kameralar_;
    std::optional<int> id_;
    QString kamera_;
    int genislik_ = 0, yukseklik_ = 0;
    std::optional<CozunurlukAyari> ayar_;
    qint64 bitHizi_ = 0;
    std::optional<KaliteKarari> karar_;
    bool kayitta_ = false;
    std::optional<QDateTime> kayitBaslangici_;
    std::optional<int> abonelik_;
    bool birakildi_ = false;
    IslemZinciri zincir_;
};

} // namespace tarvix
