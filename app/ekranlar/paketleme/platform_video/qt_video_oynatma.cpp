/*
 * Plays one video address on a QMediaPlayer and reports changes to a single listener. hazirla
 * starts loading and waits for acilisBitti, which the status and error handlers emit once, for
 * success and failure alike. Play, pause, seek and speed go straight to the player. The listener
 * receives no data; the current state comes from deger.
 */
#include "app/ekranlar/paketleme/platform_video/qt_video_oynatma.h"

#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QVideoWidget>

#include <qcoro/qcorosignal.h>

#include <chrono>
#include <stdexcept>

namespace tarvix {

QtVideoOynatma::QtVideoOynatma(QUrl adres) : adres_(std::move(adres)), oynatici_(new QMediaPlayer(this)) {
    connect(oynatici_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus d) {
        // The first outcome is final: when BufferedMedia follows LoadedMedia, the flag keeps the
        // signal from going out twice.
        if (!acilisBitti_ && (d == QMediaPlayer::LoadedMedia || d == QMediaPlayer::BufferedMedia)) {
            acildi_ = acilisBitti_ = true;
            Q_EMIT acilisBitti();
        } else if (!acilisBitti_ && d == QMediaPlayer::InvalidMedia) {
            acilisBitti_ = true;
            Q_EMIT acilisBitti();
        }
        bildir();
    });
    connect(oynatici_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString &metin) {
        // Kept after a successful opening too, so deger also reports an error during playback.
        hata_ = metin;
        if (!acilisBitti_) {
            acilisBitti_ = true;
            Q_EMIT acilisBitti();
        }
        bildir();
    });
    connect(oynatici_, &QMediaPlayer::positionChanged, this, [this] { bildir(); });
    connect(oynatici_, &QMediaPlayer::durationChanged, this, [this] { bildir(); });
    connect(oynatici_, &QMediaPlayer::playbackStateChanged, this, [this] { bildir(); });
    connect(oynatici_, &QMediaPlayer::metaDataChanged, this, [this] { bildir(); });
}

QtVideoOynatma::~QtVideoOynatma() {
    // The listener and the connections go first, because stop() can emit state changes that would
    // call back into an object being destroyed.
    dinleyici_ = {};
    oynatici_->disconnect(this);
    oynatici_->stop();
    oynatici_->setVideoOutput(nullptr);
    // If the parent widget has already deleted the view, the pointer is null and this does
    // nothing.
    delete gorunum_.data();
}

QCoro::Task<> QtVideoOynatma::hazirla() {
    // The playback can be destroyed during the wait; the guard shows this before a member is read.
    QPointer<QtVideoOynatma> ben(this);
    oynatici_->setSource(adres_);
    // Loading may have ended inside setSource; waiting then would miss the signal and last 30 s.
    if (!acilisBitti_)
        co_await qCoro(this, &QtVideoOynatma::acilisBitti, std::chrono::seconds(30));
    if (!ben)
        throw std::runtime_error("oynatma kapandı");
    // After a timeout there is no error text, so the general message is thrown.
    if (!acildi_ || hata_)
        throw std::runtime_error(hata_.value_or(QStringLiteral("video açılamadı")).toStdString());
}

void QtVideoOynatma::oynat() {
    oynatici_->play();
}

void QtVideoOynatma::duraklat() {
    oynatici_->pause();
}

void QtVideoOynatma::konumaGit(qint64 ms) {
    oynatici_->setPosition(ms);
}

void QtVideoOynatma::hizAyarla(double hiz) {
    oynatici_->setPlaybackRate(hiz);
}

OynatmaDegeri QtVideoOynatma::deger() const {
    const QSize boyut = oynatici_->metaData().value(QMediaMetaData::Resolution).toSize();
    // Without a known resolution the height is not positive and oran is 0; 1920×1080 gives about
    // 1.78.
    return {.hazir = acildi_,
            .oran = boyut.height() > 0 ? double(boyut.width()) / boyut.height() : 0,
            .sureMs = oynatici_->duration(),
            .konumMs = oynatici_->position(),
            .oynuyor = oynatici_->playbackState() == QMediaPlayer::PlayingState,
            .hata = hata_};
}

void QtVideoOynatma::dinle(std::function<void()> dinleyici) {
    // Replaces the earlier listener; an empty function detaches it.
    dinleyici_ = std::move(dinleyici);
}

QWidget *QtVideoOynatma::gorunum(QWidget *ust) {
    // Later calls return the same view and ignore ust, unless the view has been deleted meanwhile;
    // then a new one is made and connected.
    if (!gorunum_) {
        gorunum_ = new QVideoWidget(ust);
        gorunum_->setAspectRatioMode(Qt::KeepAspectRatio);
        oynatici_->setVideoOutput(gorunum_.data());
    }
    return gorunum_.data();
}

void QtVideoOynatma::bildir() {
    // A copy: the listener may detach itself while it runs.
    if (const std::function<void()> d = dinleyici_)
        d();
}

std::unique_ptr<VideoOynatma> QtVideoOynatmaTesisi::olustur(const QUrl &adres) {
    return std::make_unique<QtVideoOynatma>(adres);
}

} // namespace tarvix

extern "C" Q_DECL_EXPORT tarvix::VideoOynatmaTesisi *tarvix_video_oynatma_tesisi_olustur() {
    // One multimedia backend per process, as the camera's library chooses it.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    return new tarvix::QtVideoOynatmaTesisi;
}
