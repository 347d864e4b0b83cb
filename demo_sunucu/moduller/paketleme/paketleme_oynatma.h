#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace tarvix::demo {
class DemoSunucu;
struct DemoIstek;
} // namespace tarvix::demo

namespace tarvix::demo::paketleme {

// Where the player's routes find a video's bytes: a part by its id, a record's one older
// recording by the record's id; none when there is no such video (or it is not whole yet).
struct VideoBulucu {
    std::function<std::optional<QByteArray>(qint64 videoId)> parca;
    std::function<std::optional<QByteArray>(qint64 kayitId)> eski;
    // The module's own right check ("packing.video", failing closed).
    std::function<bool(const DemoIstek &)> izleyebilir;
};

// "/paketleme/video-url" (a signed address valid 600 s), the signed stream it names (open, its
// signature and time checked on the stand-in's clock), and the direct stream "/paketleme/video"
// ("id" or "kayit_id"; the session, "packing.video" and "X-Zelpa-Masaustu" needed); both streams
// answer "Range" with 206 and "Content-Range".
void oynatmaYollari(DemoSunucu &sunucu, VideoBulucu bulucu);

// A demo video the build made (demo_videolar/<ad>); empty when it is not there.
QByteArray demoVideosu(const QString &ad);

} // namespace tarvix::demo::paketleme
