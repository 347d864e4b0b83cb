#include "app/bildirim/qt_ses_calar.h"

#include <QSoundEffect>
#include <QUrl>

namespace tarvix {

QtSesCalar::QtSesCalar() = default;

QtSesCalar::~QtSesCalar() {
    qDeleteAll(efektler_);
}

bool QtSesCalar::cal(const QString &kod, const QString &dosya) {
    QSoundEffect *&efekt = efektler_[kod];
    if (!efekt) {
        efekt = new QSoundEffect;
        efekt->setSource(dosya.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + dosya)
                                                            : QUrl::fromLocalFile(dosya));
    }
    if (efekt->status() == QSoundEffect::Error)
        return false;
    if (son_ && son_ != efekt)
        son_->stop();
    son_ = efekt;
    // An effect still loading starts as soon as it is loaded.
    efekt->play();
    return true;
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
