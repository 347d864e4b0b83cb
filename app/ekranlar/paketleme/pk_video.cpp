/*
 * Makes and checks the client reference of a video upload, and reads the server's opening and
 * closing answers into plain structs. refUret turns arbitrary text into a reference that
 * istemciRefGecerli accepts, since both rely on the same character test. The readers put a default
 * in place of an empty status instead of failing.
 */
#include "app/ekranlar/paketleme/pk_video.h"

#include "app/ekranlar/ortak/gl_okuyucular.h"
#include "app/ekranlar/paketleme/pk_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

namespace {

bool refKarakteri(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' ||
           c == u'-';
}

} // namespace

bool istemciRefGecerli(const QString &ref) {
    if (ref.size() < 8 || ref.size() > 64)
        return false;
    for (QChar c : ref)
        if (!refKarakteri(c))
            return false;
    return true;
}

QString refUret(const QString &temel, const QString &ek) {
    QString t = temel;
    for (QChar &c : t)
        if (!refKarakteri(c))
            c = u'_';
    const QString kuyruk = ek.isEmpty() ? QString() : QStringLiteral("_") + ek;
    // The front of t is cut, so its end and the suffix survive: a 70-character temel with ek "p2"
    // has a suffix of 3, and the last 61 characters of temel stay.
    if (t.size() + kuyruk.size() > 64)
        t = t.right(std::max<qsizetype>(0, 64 - kuyruk.size()));
    // The second cut matters only when the suffix alone passes 64: t is empty by then and the
    // suffix loses its end.
    QString sonuc = (t + kuyruk).left(64);
    while (sonuc.size() < 8)
        sonuc += u'0';
    return sonuc;
}

VideoBaslatSonucu VideoBaslatSonucu::fromJson(const Json &veri) {
    VideoBaslatSonucu s{.videoId = pkI(azAlan(veri, "video_id")),
                        .offset = pkI(azAlan(veri, "offset")),
                        .parcaBayt = pkI(azAlan(veri, "parca_bayt")),
                        .durum = pkMetin(veri, "durum"),
                        .tekrar = glB(azAlan(veri, "tekrar"))};
    if (s.durum.isEmpty())
        s.durum = QStringLiteral("yukleniyor");
    return s;
}

VideoBitirSonucu VideoBitirSonucu::fromJson(const Json &veri) {
    VideoBitirSonucu s{.durum = pkMetin(veri, "durum")};
    if (s.durum.isEmpty())
        s.durum = QStringLiteral("tamam");
    // The presence of the key decides, not its value: boyut is read only when beklenen_offset is
    // absent.
    s.beklenenOffset = pkI(veri.is_object() && veri.contains("beklenen_offset") ? veri["beklenen_offset"]
                                                                                : azAlan(veri, "boyut"),
                           -1);
    return s;
}

} // namespace tarvix
