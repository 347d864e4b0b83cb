// The three calls that upload a recorded part: open (or find again by client reference), one
// chunk at an offset, close with size and checksum.
#include "app/ekranlar/paketleme/paketleme_istemci.h"

#include "app/ekranlar/paketleme/pk_hata.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QRegularExpression>

namespace tarvix {

namespace {

using namespace std::chrono_literals;

// Expects 64 lowercase hex digits; a digest in capitals does not match, so callers must supply it
// in lowercase.
bool ozetGecerli(const QString &s) {
    static const QRegularExpression desen(QStringLiteral("^[a-f0-9]{64}$"));
    return desen.match(s).hasMatch();
}

} // namespace

// Optional fields are left out instead of being sent empty. An invalid ref does not stop the
// upload, but the video is then opened without a client reference to find it by again.
Json PaketlemeIstemci::videoBaslatGovdesi(qint64 kayitId, const QString &cozunurluk, const QString &ref,
                                          const QString &kamera) {
    Json g{{"kayit_id", kayitId}, {"uzanti", "mp4"}};
    if (istemciRefGecerli(ref))
        g["istemci_ref"] = ref.toStdString();
    if (!kamera.isEmpty())
        g["kamera_adi"] = pkKes(kamera, 100).toStdString();
    if (!cozunurluk.isEmpty())
        g["cozunurluk"] = pkKes(cozunurluk, 20).toStdString();
    return g;
}

QCoro::Task<VideoBaslatSonucu> PaketlemeIstemci::videoBaslat(qint64 kayitId, QString cozunurluk, QString ref,
                                                             QString kamera) {
    Json govde = videoBaslatGovdesi(kayitId, cozunurluk, ref, kamera);
    const HttpYanit y = co_await yaz(QStringLiteral("video-baslat"), std::move(govde), 30000ms);
    VideoBaslatSonucu s = VideoBaslatSonucu::fromJson(veri(y, true));
    // videoParca and videoBitir both need this id, so a missing or zero one stops the upload here,
    // before any chunk is sent.
    if (s.videoId <= 0)
        throw PaketlemeHata(PaketlemeHata::kVideoAcilmadi, ApiErrorKind::invalidResponse);
    co_return s;
}

// Sends one chunk and turns the refusals an uploader can act on into a ParcaDurumu; the rest are
// thrown by veri. The chunk's bytes are moved into the form, so a caller that may have to send
// them again must keep its own copy.
QCoro::Task<ParcaSonucu> PaketlemeIstemci::videoParca(qint64 videoId, qint64 offset, QByteArray bayt) {
    HttpCokParca form{.parcalar = {HttpParca::alan(QStringLiteral("video_id"), QString::number(videoId)),
                                   HttpParca::alan(QStringLiteral("offset"), QString::number(offset)),
                                   HttpParca::dosya(QStringLiteral("parca"), QStringLiteral("parca.mp4"),
                                                    std::move(bayt), QByteArrayLiteral("video/mp4"))}};
    const HttpYanit y = co_await yaz(QStringLiteral("video-parca"), std::move(form), 90000ms);
    const Json &g = y.govde;
    const Json &d = azAlan(g, "data");
    const QString kod = pkMetin(d, "kod");
    // The expected offset is looked for in data first, then beside it. -1 means the server named
    // none, which keeps it apart from 0, a valid order to start over.
    const qint64 beklenen = pkI(d.is_object() && d.contains("beklenen_offset") ? d["beklenen_offset"]
                                                                               : azAlan(g, "beklenen_offset"),
                                -1);
    // A failed video is tested first, since its answer may carry an offset too. Otherwise an
    // offset means the two sides disagree on position: sending at 4096 when the server expects
    // 1024 gives kayma with 1024. A 409 with neither falls through to veri, which throws.
    if (y.durum == 409) {
        if (kod == QLatin1String("video_hata"))
            co_return ParcaSonucu{.durum = ParcaDurumu::videoHata, .beklenenOffset = beklenen};
        if (beklenen >= 0)
            co_return ParcaSonucu{.durum = ParcaDurumu::kayma, .beklenenOffset = beklenen};
    } else if (y.durum == 413) {
        // A 413 whose body is no JSON object cannot name a reason, so it is taken as the chunk
        // being too large. With an object, "kota" is told apart and every other code becomes
        // tavan.
        if (!g.is_object() || kod == QLatin1String("parca_buyuk"))
            co_return ParcaSonucu{.durum = ParcaDurumu::parcaBuyuk};
        if (kod == QLatin1String("kota"))
            co_return ParcaSonucu{.durum = ParcaDurumu::kota, .beklenenOffset = beklenen};
        co_return ParcaSonucu{.durum = ParcaDurumu::tavan, .beklenenOffset = beklenen};
    }
    const Json v = veri(y, true);
    // The new size comes from boyut, or from beklenen_offset when that is absent; -1 tells the
    // caller that the chunk was accepted without a size being reported.
    co_return ParcaSonucu{.yeniBoyut =
                              pkI(v.contains("boyut") ? v["boyut"] : azAlan(v, "beklenen_offset"), -1)};
}

Json PaketlemeIstemci::videoBitirGovdesi(qint64 videoId, const QString &cozunurluk, const QString &sha256,
                                         qint64 sureSn, qint64 toplamBoyut) {
    // The total size and duration are always sent, but a checksum that fails ozetGecerli is
    // silently left out, so the close request still goes, without a digest.
    Json g{{"video_id", videoId}, {"toplam_boyut", toplamBoyut}, {"sure_sn", sureSn}};
    if (ozetGecerli(sha256))
        g["sha256"] = sha256.toStdString();
    if (!cozunurluk.isEmpty())
        g["cozunurluk"] = pkKes(cozunurluk, 20).toStdString();
    return g;
}

QCoro::Task<VideoBitirSonucu> PaketlemeIstemci::videoBitir(qint64 videoId, QString cozunurluk, QString sha256,
                                                           qint64 sureSn, qint64 toplamBoyut) {
    Json govde = videoBitirGovdesi(videoId, cozunurluk, sha256, sureSn, toplamBoyut);
    const HttpYanit y = co_await yaz(QStringLiteral("video-bitir"), std::move(govde), 30000ms);
    co_return VideoBitirSonucu::fromJson(veri(y, true));
}

} // namespace tarvix
