#pragma once

#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace tarvix {

// What the player shows of a playback, read at every change.
struct OynatmaDegeri {
    bool hazir = false;
    double oran = 0; // width over height; 0 while unknown
    qint64 sureMs = 0;
    qint64 konumMs = 0;
    bool oynuyor = false;
    std::optional<QString> hata{}; // set once the playback failed, with the facility's text
};

// One network playback of the platform's video facility. Addresses that need headers never come
// here: the player hands it the loopback relay's address instead.
class VideoOynatma {
public:
    virtual ~VideoOynatma() = default;
    // Opens the media; a failure is a std::runtime_error with the facility's text.
    virtual QCoro::Task<> hazirla() = 0;
    virtual void oynat() = 0;
    virtual void duraklat() = 0;
    virtual void konumaGit(qint64 ms) = 0;
    virtual void hizAyarla(double hiz) = 0;
    virtual OynatmaDegeri deger() const = 0;
    // The one listener, called on every change of deger(); an empty one detaches it. The
    // listener may detach itself while it is called.
    virtual void dinle(std::function<void()> dinleyici) = 0;
    // The view of the current frame, made once, owned by ust.
    virtual QWidget *gorunum(QWidget *ust) = 0;
};

class VideoOynatmaTesisi {
public:
    virtual ~VideoOynatmaTesisi() = default;
    virtual std::unique_ptr<VideoOynatma> olustur(const QUrl &adres) = 0;
};

// The program's facility on Qt Multimedia, from video_oynatici.so beside app.so (loaded on first
// use, so the multimedia libraries stay out of start-up); without it every playback fails.
std::shared_ptr<VideoOynatmaTesisi> platformVideoOynatmaTesisi();

} // namespace tarvix
