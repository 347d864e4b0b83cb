#pragma once

// The station's camera on Qt Multimedia: the capture session records H.264 MP4 into the path it
// is given and shows its preview in a video widget. Lives in kamera_surucusu.so, loaded the first
// time the station prepares its camera, so start-up loads none of the multimedia libraries.

#include "app/ekranlar/paketleme/kamera_surucusu.h"

#include <QHash>
#include <QMediaDevices>

#include <map>
#include <memory>

namespace tarvix {

class PlatformKameraSurucusu : public KameraSurucusu {
public:
    PlatformKameraSurucusu();
    ~PlatformKameraSurucusu() override;

    QCoro::Task<QStringList> kameralar() override;
    QCoro::Task<KameraAcilisi> ac(QString ad, KameraAyarlari ayarlar) override;
    int olaylariDinle(int id, Dinleyici dinleyici) override;
    void dinlemeyiBirak(int abonelik) override;
    QCoro::Task<> kayitBaslat(int id, QString yol) override;
    QCoro::Task<QString> kayitDurdur(int id) override;
    QCoro::Task<> kapat(int id) override;
    QWidget *onizleme(int id, QWidget *ust) override;

private:
    struct Kamera;

    Kamera &bul(int id);
    void yay(int id, const QString &metin);
    void aygitlarDegisti();

    QMediaDevices aygitlar_;
    std::map<int, std::unique_ptr<Kamera>> acik_;
    QHash<int, std::pair<int, Dinleyici>> dinleyiciler_;
    int sonId_ = 0;
    int sonAbonelik_ = 0;
};

} // namespace tarvix
