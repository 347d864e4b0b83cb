/*
 * Opens cameras through Qt Multimedia, records them to MP4 files and hands out previews, with each
 * open camera held in a map under its own id. A caller opens a camera first and uses the returned
 * id for everything else. Opening, starting and stopping are coroutines that may be suspended
 * while the camera is closed, so after each wait they look the id up again before touching its
 * objects. Failed calls throw, while later device errors reach the listeners as text.
 */
#include "app/ekranlar/paketleme/platform_kamera/platform_kamera_surucusu.h"

#include "app/ekranlar/paketleme/platform_kamera/kamera_onizlemesi.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QPointer>
#include <QUrl>

#include <qcoro/qcorosignal.h>

#include <stdexcept>

namespace tarvix {

namespace {

using namespace std::chrono_literals;

[[noreturn]] void firlat(const QString &metin) {
    throw std::runtime_error(metin.toStdString());
}

// The format of a preset: the largest picture for azami, otherwise the largest picture whose
// height does not pass the preset's lines (the smallest there is when every one passes them).
QCameraFormat bicimSec(const QCameraDevice &aygit, CozunurlukAyari ayar) {
    const QList<QCameraFormat> bicimler = aygit.videoFormats();
    const int satir = ayarSatirlari(ayar);
    QCameraFormat secilen;
    auto alan = [](const QCameraFormat &b) {
        return qint64(b.resolution().width()) * b.resolution().height();
    };
    for (const QCameraFormat &b : bicimler) {
        // Zero lines means no limit. With a limit of 720, a 1280×720 format fits and a 1920×1080
        // one does not.
        const bool uyar = satir == 0 || b.resolution().height() <= satir;
        if (!uyar)
            continue;
        // Equal areas are settled by frame rate: of 1280×720 at 30 and at 60, the one at 60 wins.
        if (secilen.isNull() || alan(b) > alan(secilen) ||
            (alan(b) == alan(secilen) && b.maxFrameRate() > secilen.maxFrameRate()))
            secilen = b;
    }
    // Nothing fitted the limit. If the device lists no formats at all, the result stays null and
    // ac leaves the camera's own format in place.
    if (secilen.isNull())
        for (const QCameraFormat &b : bicimler)
            if (secilen.isNull() || alan(b) < alan(secilen))
                secilen = b;
    return secilen;
}

} // namespace

// What one open camera consists of. Members are destroyed in reverse order, so the session goes
// before the recorder and the camera it points to; keep it declared after them.
struct PlatformKameraSurucusu::Kamera {
    QCameraDevice aygit;
    std::unique_ptr<QCamera> kamera;
    std::unique_ptr<QMediaRecorder> kaydedici;
    QMediaCaptureSession oturum;
    // Not owned: the pointer turns null by itself when the widget is deleted first.
    QPointer<KameraOnizlemesi> onizleme;
    QSize boyut;
};

PlatformKameraSurucusu::PlatformKameraSurucusu() {
    QObject::connect(&aygitlar_, &QMediaDevices::videoInputsChanged, &aygitlar_,
                     [this] { aygitlarDegisti(); });
}

PlatformKameraSurucusu::~PlatformKameraSurucusu() = default;

PlatformKameraSurucusu::Kamera &PlatformKameraSurucusu::bul(int id) {
    const auto i = acik_.find(id);
    if (i == acik_.end())
        firlat(QStringLiteral("kamera açık değil"));
    return *i->second;
}

void PlatformKameraSurucusu::yay(int id, const QString &metin) {
    // A copy, because a listener may add or drop subscriptions while it runs. One dropped during
    // the round can still be called in that round.
    const auto kopya = dinleyiciler_;
    for (const auto &[kamera, dinleyici] : kopya)
        if (kamera == id)
            dinleyici(metin);
}

void PlatformKameraSurucusu::aygitlarDegisti() {
    const QList<QCameraDevice> varolan = QMediaDevices::videoInputs();
    // The ids are collected before anyone is told, since a listener that closes its camera would
    // change acik_ under the loop. A lost camera stays in the map until kapat.
    QList<int> giden;
    for (const auto &[id, k] : acik_)
        if (!varolan.contains(k->aygit))
            giden << id;
    for (int id : giden)
        yay(id, QStringLiteral("Kamera bağlantısı kesildi."));
}

QCoro::Task<QStringList> PlatformKameraSurucusu::kameralar() {
    QStringList adlar;
    for (const QCameraDevice &a : QMediaDevices::videoInputs())
        adlar << a.description();
    co_return adlar;
}

QCoro::Task<KameraAcilisi> PlatformKameraSurucusu::ac(QString ad, KameraAyarlari ayarlar) {
    // Devices are matched by description; when two share one, the first is taken.
    QCameraDevice aygit;
    for (const QCameraDevice &a : QMediaDevices::videoInputs())
        if (a.description() == ad) {
            aygit = a;
            break;
        }
    if (aygit.isNull())
        firlat(QStringLiteral("kamera bulunamadı: ") + ad);

    auto k = std::make_unique<Kamera>();
    k->aygit = aygit;
    k->kamera = std::make_unique<QCamera>(aygit);
    const QCameraFormat bicim = bicimSec(aygit, ayarlar.ayar);
    if (!bicim.isNull())
        k->kamera->setCameraFormat(bicim);
    k->kaydedici = std::make_unique<QMediaRecorder>();
    QMediaFormat dosya(QMediaFormat::MPEG4);
    dosya.setVideoCodec(QMediaFormat::VideoCodec::H264);
    k->kaydedici->setMediaFormat(dosya);
    // The recorder takes an int, so a larger rate is capped instead of wrapping round.
    k->kaydedici->setVideoBitRate(int(std::min<qint64>(ayarlar.bitHizi, std::numeric_limits<int>::max())));
    k->kaydedici->setEncodingMode(QMediaRecorder::AverageBitRateEncoding);
    if (!bicim.isNull())
        k->kaydedici->setVideoResolution(bicim.resolution());
    k->oturum.setCamera(k->kamera.get());
    k->oturum.setRecorder(k->kaydedici.get());

    // Ids only count up and are not reused, so a lookup after a wait cannot find a different
    // camera under the old id.
    const int id = ++sonId_;
    QCamera *kamera = k->kamera.get();
    QMediaRecorder *kaydedici = k->kaydedici.get();
    QObject::connect(kamera, &QCamera::errorOccurred, kamera,
                     [this, id](QCamera::Error, const QString &metin) {
                         yay(id, QStringLiteral("Kamera hatası: ") + metin);
                     });
    QObject::connect(kaydedici, &QMediaRecorder::errorOccurred, kaydedici,
                     [this, id](QMediaRecorder::Error, const QString &metin) {
                         yay(id, QStringLiteral("Kamera hatası: ") + metin);
                     });
    // Kept from here, so a close always finds what was made; a failed opening lets it go.
    acik_.emplace(id, std::move(k));
    kamera->start();
    // Waiting makes sense only while the outcome is open: if start() already activated the camera
    // or failed, the signal has passed and the wait would last the full 12 s.
    if (!kamera->isActive() && kamera->error() == QCamera::NoError)
        co_await qCoro(kamera, &QCamera::activeChanged, 12s);
    // kapat may have destroyed the camera during the wait, so this test comes before the raw
    // pointer is used again.
    if (!acik_.count(id))
        firlat(QStringLiteral("kamera kapandı"));
    if (!kamera->isActive()) {
        // The text is taken before the erase below, which destroys the camera it comes from.
        const QString neden = kamera->error() != QCamera::NoError
                                  ? kamera->errorString()
                                  : QStringLiteral("kamera 12 saniyede açılmadı");
        acik_.erase(id);
        firlat(neden);
    }
    // An empty QSize holds -1 in both directions, so an opening without a known format reports -1
    // as width and height.
    const QSize boy = kamera->cameraFormat().isNull() ? QSize() : kamera->cameraFormat().resolution();
    acik_[id]->boyut = boy;
    co_return KameraAcilisi{boy.width(), id, boy.height()};
}

int PlatformKameraSurucusu::olaylariDinle(int id, Dinleyici dinleyici) {
    // The id is not checked here. A subscription outlives its camera and stays until
    // dinlemeyiBirak is called with the returned number.
    const int a = ++sonAbonelik_;
    dinleyiciler_.insert(a, {id, std::move(dinleyici)});
    return a;
}

void PlatformKameraSurucusu::dinlemeyiBirak(int abonelik) {
    dinleyiciler_.remove(abonelik);
}

QCoro::Task<> PlatformKameraSurucusu::kayitBaslat(int id, QString yol) {
    QMediaRecorder *r = bul(id).kaydedici.get();
    // Set before every start: a recorder without a location writes into the user's video folder.
    r->setOutputLocation(QUrl::fromLocalFile(yol));
    r->record();
    // As in ac, the wait is skipped when the state is already decided; after 5 s without a change
    // the last test below throws.
    if (r->recorderState() != QMediaRecorder::RecordingState && r->error() == QMediaRecorder::NoError)
        co_await qCoro(r, &QMediaRecorder::recorderStateChanged, 5s);
    if (!acik_.count(id))
        firlat(QStringLiteral("kamera kapandı"));
    if (r->recorderState() != QMediaRecorder::RecordingState)
        firlat(r->error() != QMediaRecorder::NoError ? r->errorString() : QStringLiteral("kayıt başlamadı"));
}

QCoro::Task<QString> PlatformKameraSurucusu::kayitDurdur(int id) {
    QMediaRecorder *r = bul(id).kaydedici.get();
    r->stop();
    // The limit of 10 s applies to each state change, not to the whole stop. A recorder that is
    // already stopped skips the loop.
    while (r->recorderState() != QMediaRecorder::StoppedState) {
        const auto durum = co_await qCoro(r, &QMediaRecorder::recorderStateChanged, 10s);
        if (!acik_.count(id))
            firlat(QStringLiteral("kamera kapandı"));
        if (!durum)
            firlat(QStringLiteral("kayıt 10 saniyede durmadı"));
    }
    // The recorder may settle on a name other than the requested one, so the path it really used
    // is returned.
    co_return r->actualLocation().toLocalFile();
}

QCoro::Task<> PlatformKameraSurucusu::kapat(int id) {
    // An unknown id ends quietly, so closing the same camera twice does nothing the second time.
    const auto i = acik_.find(id);
    if (i == acik_.end())
        co_return;
    // The sink belongs to the preview widget, which may live on after the camera, so the session
    // lets go of it first.
    if (i->second->onizleme)
        i->second->oturum.setVideoSink(nullptr);
    i->second->kamera->stop();
    acik_.erase(i);
}

QWidget *PlatformKameraSurucusu::onizleme(int id, QWidget *ust) {
    const auto i = acik_.find(id);
    if (i == acik_.end())
        return nullptr;
    auto *w = new KameraOnizlemesi(ust);
    i->second->onizleme = w;
    // The session feeds one sink: a second preview of the same camera takes the picture away from
    // the first.
    i->second->oturum.setVideoSink(w->alici());
    return w;
}

} // namespace tarvix

// The entry point of kamera_surucusu.so. One media backend serves a process, whichever multimedia
// object comes first: the FFmpeg one records H.264 MP4 and plays video here, where the default
// one has no plugins installed.
extern "C" Q_DECL_EXPORT tarvix::KameraSurucusu *tarvix_kamera_surucusu_olustur() {
    // A value already in the environment wins. This runs before the driver is built, because its
    // QMediaDevices member would already settle the backend.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    return new tarvix::PlatformKameraSurucusu;
}
