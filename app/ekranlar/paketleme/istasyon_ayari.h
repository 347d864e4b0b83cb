#pragma once

// The station settings of this computer (camera, whether it films, the wished quality, sounds and
// the measured cameras), in "paketleme_istasyon.json" of the station's private folder; they never
// reach the server.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <optional>

namespace tarvix {

class Kapsayici;

enum class VideoKalitesi { p480, p720, p1080, p2160 };

struct VideoKalitesiBilgisi {
    int yukseklik;
    qint64 bitHizi;
    QString etiket;
};

VideoKalitesiBilgisi kaliteBilgisi(VideoKalitesi k);
QString kaliteAdi(VideoKalitesi k);
// The quality of that exact name; any other text gives p720.
VideoKalitesi kaliteAdindan(const QString &ad);
// The quality's size per minute in MB, without decimals (8, 15, 30, 60).
qint64 dakikadaMb(VideoKalitesi k);
// The highest quality a camera whose largest picture is that many pixels high can record.
VideoKalitesi kaliteTavani(qint64 yukseklik);

// One camera's largest picture; oranUyumsuz: its presets do not keep that picture's aspect.
struct KameraBilgisi {
    qint64 maxG = 0;
    qint64 maxY = 0;
    bool oranUyumsuz = false;

    // None for a value that is no object or a width or height below 1.
    static std::optional<KameraBilgisi> oku(const Json &v);
    Json toJson() const;
    KameraBilgisi oranla() const;
    bool operator==(const KameraBilgisi &) const = default;
};

struct IstasyonAyari {
    QString kamera{}; // empty: the first camera found
    bool kameraKullan = true;
    VideoKalitesi kalite = VideoKalitesi::p720;
    bool ses = true;
    QMap<QString, KameraBilgisi> kameralar{};

    static IstasyonAyari fromJson(const Json &m);
    Json toJson() const;
    // The measurement set for that camera, or removed with none.
    IstasyonAyari kameraBilgisiyle(const QString &kamera, const std::optional<KameraBilgisi> &bilgi) const;
    bool operator==(const IstasyonAyari &) const = default;
};

// The station settings of the process: read once from the file on first use, written whole
// (0600, in the private folder) after every change; a change to equal settings writes nothing. A
// failed write is logged and the settings in memory stay current.
class IstasyonAyariNotifier : public QObject {
    Q_OBJECT
public:
    // The file in the station's folder under the per-user data folder.
    explicit IstasyonAyariNotifier(Kapsayici &kapsayici);
    explicit IstasyonAyariNotifier(QString dosya, QObject *ust = nullptr);

    const IstasyonAyari &ayar() const { return ayar_; }
    const QString &dosya() const { return dosya_; }

    // Whether the file was written (false also when nothing changed).
    bool ayarla(const IstasyonAyari &yeni);
    bool kameraBilgisiKaydet(const QString &kamera, const KameraBilgisi &bilgi);

    static QString varsayilanDosya();

Q_SIGNALS:
    void degisti();

private:
    QString dosya_;
    IstasyonAyari ayar_;
};

} // namespace tarvix
