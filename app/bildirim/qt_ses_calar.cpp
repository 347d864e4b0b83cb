#include "app/bildirim/qt_ses_calar.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace tarvix {

namespace {

bool cikisVar() {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

} // namespace

QtSesCalar::QtSesCalar() {
    sessizlik_.setSingleShot(true);
    sessizlik_.setInterval(kSessizlikMs);
    QObject::connect(&sessizlik_, &QTimer::timeout, &sessizlik_, [this] { sessizlikDoldu(); });
}

QtSesCalar::~QtSesCalar() {
    for (QSoundEffect *efekt : std::as_const(efektler_))
        QObject::disconnect(efekt, nullptr, nullptr, nullptr);
    qDeleteAll(efektler_);
}

void QtSesCalar::sustugunda(std::function<void()> geriCagirim) {
    sustu_ = std::move(geriCagirim);
}

bool QtSesCalar::cal(const QString &kod, const QString &dosya) {
    sessizlik_.stop();
    QSoundEffect *&efekt = efektler_[kod];
    if (!efekt) {
        efekt = new QSoundEffect;
        QSoundEffect *yeni = efekt;
        QObject::connect(yeni, &QSoundEffect::playingChanged, yeni, [this] { bitti(); });
        // Without an audio output a sound never starts, so it never ends either: it is over once
        // it is loaded (or could not be).
        QObject::connect(yeni, &QSoundEffect::statusChanged, yeni, [this, yeni] {
            if (yeni->status() == QSoundEffect::Error || yeni->status() == QSoundEffect::Ready)
                bitti();
        });
        efekt->setSource(dosya.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + dosya)
                                                            : QUrl::fromLocalFile(dosya));
    }
    if (efekt->status() == QSoundEffect::Error) {
        bitti();
        return false;
    }
    if (son_ && son_ != efekt)
        son_->stop();
    son_ = efekt;
    // An effect still loading starts as soon as it is loaded.
    efekt->play();
    return true;
}

bool QtSesCalar::caliyor() const {
    if (!cikisVar())
        return false;
    for (const QSoundEffect *efekt : efektler_)
        if (efekt->isPlaying() || efekt->status() == QSoundEffect::Loading)
            return true;
    return false;
}

void QtSesCalar::bitti() {
    if (!efektler_.isEmpty() && !caliyor())
        sessizlik_.start();
}

// Run by the timer, never inside an effect's own signal, so the effects may go at once.
void QtSesCalar::sessizlikDoldu() {
    if (caliyor())
        return;
    for (QSoundEffect *efekt : std::as_const(efektler_))
        QObject::disconnect(efekt, nullptr, nullptr, nullptr);
    qDeleteAll(efektler_);
    efektler_.clear();
    if (sustu_)
        sustu_();
}

} // namespace tarvix

// The entry point of ses_calar.so, which TembelSesCalar loads on the first sound. One media
// backend serves a process, whichever multimedia object comes first: the FFmpeg one, since the
// default one has no plugins installed here and the station's camera needs FFmpeg's.
extern "C" Q_DECL_EXPORT tarvix::SesCalar *tarvix_ses_calar_olustur() {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    return new tarvix::QtSesCalar;
}
