/*
 * Registers three GET routes that hand out packing videos and reads the build's demo clips from
 * disk. One route checks the viewer's right and returns an address signed over the video id and
 * its expiry second. The signed route recomputes that signature instead of asking for the right,
 * while the direct route checks the right itself. Both streams take their bytes from the shared
 * finder and leave range handling to one helper.
 */
#include "demo_sunucu/moduller/paketleme/paketleme_oynatma.h"

#include "demo_sunucu/derleme_yollari.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"

#include <QFile>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <memory>

namespace tarvix::demo::paketleme {

namespace {

constexpr qint64 kImzaSuresi = 600;

// The '|' keeps the two numbers apart: without it id 1 with son 23 and id 12 with son 3 would sign
// the same text "123".
QByteArray imzala(const QByteArray &anahtar, qint64 id, qint64 son) {
    return QMessageAuthenticationCode::hash(QByteArray::number(id) + '|' + QByteArray::number(son), anahtar,
                                            QCryptographicHash::Sha256)
        .toHex();
}

// The whole video, or the range asked for (one range: "bytes=a-b", "bytes=a-", "bytes=-n").
DemoYanit aralikli(const DemoIstek &istek, const QByteArray &veri) {
    const QByteArray aralik = istek.baslik("Range").trimmed();
    const qint64 toplam = veri.size();
    if (aralik.isEmpty())
        return DemoYanit::ham(veri, "video/mp4").baslikEkle("Accept-Ranges", "bytes");
    static const QRegularExpression kalip(QStringLiteral("^bytes=(\\d*)-(\\d*)$"));
    const QRegularExpressionMatch m = kalip.match(QString::fromLatin1(aralik));
    // bas stays -1 unless a range is read, so an unmatched header or a bare "bytes=-" ends in the
    // 416 below.
    qint64 bas = -1, son = toplam - 1;
    if (m.hasMatch() && !(m.captured(1).isEmpty() && m.captured(2).isEmpty())) {
        if (m.captured(1).isEmpty()) {
            bas = std::max<qint64>(0, toplam - m.captured(2).toLongLong());
        } else {
            bas = m.captured(1).toLongLong();
            if (!m.captured(2).isEmpty())
                son = std::min(son, m.captured(2).toLongLong());
        }
    }
    // With 1000 bytes, "bytes=-200" sends 800-999 and "bytes=990-2000" is cut to 990-999, while
    // "bytes=1000-" starts past the end and gets 416. Both ends are inclusive, hence the + 1 in
    // the length.
    if (bas < 0 || bas >= toplam || son < bas)
        return DemoYanit::ham({}, "video/mp4", 416)
            .baslikEkle("Content-Range", "bytes */" + QByteArray::number(toplam));
    return DemoYanit::ham(veri.mid(bas, son - bas + 1), "video/mp4", 206)
        .baslikEkle("Accept-Ranges", "bytes")
        .baslikEkle("Content-Range", "bytes " + QByteArray::number(bas) + '-' + QByteArray::number(son) +
                                         '/' + QByteArray::number(toplam));
}

} // namespace

QByteArray demoVideosu(const QString &ad) {
    // The build makes them (app/ekranlar/paketleme/kayitli_kamera/demo_video).
    QFile f(derlemeYolu(QStringLiteral("demo_videolar/") + ad));
    if (f.open(QIODevice::ReadOnly))
        return f.readAll();
    return {};
}

void oynatmaYollari(DemoSunucu &sunucu, VideoBulucu bulucu) {
    auto b = std::make_shared<VideoBulucu>(std::move(bulucu));
    // The key is drawn anew on each call, so addresses signed before a restart stop working. Its
    // size must stay a multiple of four, as it is filled as quint32 words.
    auto anahtar = std::make_shared<QByteArray>(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(anahtar->data()),
                                         reinterpret_cast<quint32 *>(anahtar->data() + anahtar->size()));
    // Held as a plain pointer and not owned: the server must outlive the handler that reads its
    // address.
    DemoSunucu *s = &sunucu;

    sunucu.yol("GET", "/paketleme/video-url", [b, anahtar, s](const DemoIstek &istek) {
        if (!b->izleyebilir(istek))
            return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok."));
        const qint64 id = istek.sorguDegeri(QStringLiteral("id")).toLongLong();
        // A missing or non-numeric id reads as 0 and ends here too.
        if (id <= 0 || !b->parca(id))
            return zarfHata(404, QStringLiteral("Video bulunamadı."));
        const qint64 son = demoSimdi().toSecsSinceEpoch() + kImzaSuresi;
        const QString url =
            s->apiAdresi().toString() + QStringLiteral("/paketleme/video-imzali?id=%1&son=%2&imza=%3")
                                            .arg(id)
                                            .arg(son)
                                            .arg(QString::fromLatin1(imzala(*anahtar, id, son)));
        return zarfBasari(Json{{"url", url.toStdString()}, {"gecerlilik_sn", kImzaSuresi}});
    });

    sunucu.yol(
        "GET", "/paketleme/video-imzali",
        [b, anahtar](const DemoIstek &istek) {
            const qint64 id = istek.sorguDegeri(QStringLiteral("id")).toLongLong();
            const qint64 son = istek.sorguDegeri(QStringLiteral("son")).toLongLong();
            const QByteArray imza = istek.sorguDegeri(QStringLiteral("imza")).toLatin1();
            // The signature is checked before the time, so a changed son fails here and cannot
            // extend the address.
            if (imza.isEmpty() || imza != imzala(*anahtar, id, son))
                return DemoYanit::ham("imza gecersiz", "text/plain", 403);
            // The address still works during second son itself.
            if (demoSimdi().toSecsSinceEpoch() > son)
                return DemoYanit::ham("adresin suresi doldu", "text/plain", 403);
            // A good signature only proves the address was issued; the video is looked up again
            // and may be gone by now.
            const std::optional<QByteArray> veri = b->parca(id);
            if (!veri)
                return DemoYanit::ham("yok", "text/plain", 404);
            return aralikli(istek, *veri);
        },
        Yetki::Acik);

    sunucu.yol("GET", "/paketleme/video", [b](const DemoIstek &istek) {
        if (!b->izleyebilir(istek))
            return DemoYanit::ham("yetki yok", "text/plain", 403);
        if (istek.baslik("X-Zelpa-Masaustu").isEmpty())
            return DemoYanit::ham("masaustu surumu yok", "text/plain", 400);
        const qint64 id = istek.sorguDegeri(QStringLiteral("id")).toLongLong();
        const qint64 kayit = istek.sorguDegeri(QStringLiteral("kayit_id")).toLongLong();
        // id wins when both are given; with neither above 0 the answer is 404.
        const std::optional<QByteArray> veri = id > 0      ? b->parca(id)
                                               : kayit > 0 ? b->eski(kayit)
                                                           : std::nullopt;
        if (!veri)
            return DemoYanit::ham("yok", "text/plain", 404);
        return aralikli(istek, *veri);
    });
}

} // namespace tarvix::demo::paketleme
