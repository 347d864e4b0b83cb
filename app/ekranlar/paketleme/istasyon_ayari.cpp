/*
 * Turns the station settings into JSON and back and keeps the current set in memory together with
 * its file. Reading is lenient: missing or unusable values fall back to defaults, and camera
 * entries that cannot be used are left out. The notifier loads the file in its constructor; later
 * changes go through ayarla(), which compares, replaces the settings in memory, signals and then
 * writes. The helpers for video quality supply the names stored in the file and the figures
 * derived from the bit rate.
 */
#include "app/ekranlar/paketleme/istasyon_ayari.h"

#include "app/core/uygulama_veri_klasoru.h"
#include "app/ekranlar/ortak/gl_okuyucular.h"
#include "app/ekranlar/paketleme/pk_klasor.h"
#include "app/ekranlar/paketleme/pk_okuyucular.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QDebug>

#include <cmath>

namespace tarvix {

namespace {

// Off only for JSON false: a missing key or any other value keeps it on.
bool acikKalir(const Json &m, const char *anahtar) {
    const Json &v = azAlan(m, anahtar);
    return !(v.is_boolean() && !v.get<bool>());
}

} // namespace

// The p720 case leaves the switch for the shared return at the end, which also serves a value
// outside the enum.
VideoKalitesiBilgisi kaliteBilgisi(VideoKalitesi k) {
    switch (k) {
    case VideoKalitesi::p480:
        return {480, 1000000, QStringLiteral("480p")};
    case VideoKalitesi::p720:
        break;
    case VideoKalitesi::p1080:
        return {1080, 4000000, QStringLiteral("1080p")};
    case VideoKalitesi::p2160:
        return {2160, 8000000, QStringLiteral("4K")};
    }
    return {720, 2000000, QStringLiteral("720p")};
}

// These names are what toJson() stores and kaliteAdindan() looks for; renaming one would make
// files saved with it read as p720.
QString kaliteAdi(VideoKalitesi k) {
    switch (k) {
    case VideoKalitesi::p480:
        return QStringLiteral("p480");
    case VideoKalitesi::p720:
        break;
    case VideoKalitesi::p1080:
        return QStringLiteral("p1080");
    case VideoKalitesi::p2160:
        return QStringLiteral("p2160");
    }
    return QStringLiteral("p720");
}

// Compares against kaliteAdi() itself, so both directions share one table. The match is
// case-sensitive: "p1080" is found, "P1080" gives p720.
VideoKalitesi kaliteAdindan(const QString &ad) {
    for (VideoKalitesi k :
         {VideoKalitesi::p480, VideoKalitesi::p720, VideoKalitesi::p1080, VideoKalitesi::p2160})
        if (kaliteAdi(k) == ad)
            return k;
    return VideoKalitesi::p720;
}

qint64 dakikadaMb(VideoKalitesi k) {
    // Bits per second times 60 seconds, divided by 8 for bytes and by a million for MB. For p480
    // that is 1000000 * 60 / 8 / 1000000 = 7.5, which llround takes up to 8.
    return std::llround(double(kaliteBilgisi(k).bitHizi) * 60 / 8 / 1000000);
}

// Rounds down to the next step: a height of 1440 gives p1080. Heights below 720, even those under
// 480, give p480.
VideoKalitesi kaliteTavani(qint64 yukseklik) {
    if (yukseklik >= 2160)
        return VideoKalitesi::p2160;
    if (yukseklik >= 1080)
        return VideoKalitesi::p1080;
    if (yukseklik >= 720)
        return VideoKalitesi::p720;
    return VideoKalitesi::p480;
}

std::optional<KameraBilgisi> KameraBilgisi::oku(const Json &v) {
    if (!v.is_object())
        return std::nullopt;
    KameraBilgisi b{.maxG = pkI(azAlan(v, "max_g")),
                    .maxY = pkI(azAlan(v, "max_y")),
                    .oranUyumsuz = glB(azAlan(v, "oran_uyumsuz"))};
    // A stored size of 0 or less is no measurement, so the camera then counts as not measured.
    if (b.maxG < 1 || b.maxY < 1)
        return std::nullopt;
    return b;
}

Json KameraBilgisi::toJson() const {
    return Json{{"max_g", maxG}, {"max_y", maxY}, {"oran_uyumsuz", oranUyumsuz}};
}

KameraBilgisi KameraBilgisi::oranla() const {
    KameraBilgisi b = *this;
    b.oranUyumsuz = true;
    return b;
}

IstasyonAyari IstasyonAyari::fromJson(const Json &m) {
    IstasyonAyari a{.kamera = pkMetin(m, "kamera"),
                    .kameraKullan = acikKalir(m, "kamera_kullan"),
                    .kalite = kaliteAdindan(pkS(azAlan(m, "kalite"))),
                    .ses = acikKalir(m, "ses")};
    // Kept in a local because the iterators below point into it.
    const Json kameralar = pkM(azAlan(m, "kameralar"));
    // One bad entry drops that camera alone; the others are still taken over.
    for (auto it = kameralar.begin(); it != kameralar.end(); ++it)
        if (const std::optional<KameraBilgisi> b = KameraBilgisi::oku(it.value()); b && !it.key().empty())
            a.kameralar.insert(QString::fromStdString(it.key()), *b);
    return a;
}

Json IstasyonAyari::toJson() const {
    Json kameraNesnesi = Json::object();
    for (auto it = kameralar.cbegin(); it != kameralar.cend(); ++it)
        kameraNesnesi[it.key().toStdString()] = it.value().toJson();
    return Json{{"surum", 1},
                {"kamera", kamera.toStdString()},
                {"kamera_kullan", kameraKullan},
                {"kalite", kaliteAdi(kalite).toStdString()},
                {"ses", ses},
                {"kameralar", std::move(kameraNesnesi)}};
}

// Works on a copy and leaves this object as it was, which lets ayarla() compare the old settings
// with the new ones.
IstasyonAyari IstasyonAyari::kameraBilgisiyle(const QString &ad,
                                              const std::optional<KameraBilgisi> &bilgi) const {
    IstasyonAyari a = *this;
    if (bilgi)
        a.kameralar.insert(ad, *bilgi);
    else
        a.kameralar.remove(ad);
    return a;
}

IstasyonAyariNotifier::IstasyonAyariNotifier(Kapsayici &) : IstasyonAyariNotifier(varsayilanDosya()) {}

IstasyonAyariNotifier::IstasyonAyariNotifier(QString dosya, QObject *ust)
    : QObject(ust), dosya_(std::move(dosya)) {
    const DosyaIcerigi icerik = dosyaIcerigiOku(dosya_);
    // A file that does not exist yet is the normal first start: the defaults stay, and nothing is
    // logged.
    if (!icerik.var)
        return;
    const Json j = jsonOku(icerik.icerik.toStdString());
    // A read error or a root that is no object also leaves the defaults in ayar_; the file itself
    // is not touched here.
    if (!icerik.hata.isEmpty() || !j.is_object()) {
        qDebug().noquote() << "[paketleme-istasyon] ayar okunamadı:"
                           << (icerik.hata.isEmpty() ? QStringLiteral("JSON nesnesi değil") : icerik.hata);
        return;
    }
    ayar_ = IstasyonAyari::fromJson(j);
}

QString IstasyonAyariNotifier::varsayilanDosya() {
    return paketlemeKlasoru() + QStringLiteral("/paketleme_istasyon.json");
}

bool IstasyonAyariNotifier::ayarla(const IstasyonAyari &yeni) {
    if (yeni == ayar_)
        return false;
    // Replaced before the signal, so a slot that calls ayar() sees the new settings. The signal
    // comes before the write and is therefore sent even when the write fails.
    ayar_ = yeni;
    Q_EMIT degisti();
    QString hata;
    // Written whole beside the old file and renamed over it: a crash never leaves half a file.
    if (!ozelDosyayaYaz(dosya_, QByteArray::fromStdString(ayar_.toJson().dump()), &hata)) {
        qDebug().noquote() << "[paketleme-istasyon] ayar yazılamadı:" << hata;
        return false;
    }
    return true;
}

// Measuring a camera again with the same result gives equal settings, so ayarla() neither signals
// nor writes.
bool IstasyonAyariNotifier::kameraBilgisiKaydet(const QString &kamera, const KameraBilgisi &bilgi) {
    return ayarla(ayar_.kameraBilgisiyle(kamera, bilgi));
}

} // namespace tarvix
