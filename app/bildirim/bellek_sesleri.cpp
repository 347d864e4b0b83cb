#include "app/bildirim/bellek_sesleri.h"

#include "app/bildirim/ses_calar.h"

#include <QResource>
#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <list>
#include <mutex>
#include <numbers>

namespace tarvix {

namespace {

// v appended in the byte order asked: a WAV's numbers are little-endian, a resource image's big.
template <typename T, bool buyukUc> void sayiEkle(QByteArray &b, T v) {
    char p[sizeof(T)];
    if constexpr (buyukUc)
        qToBigEndian(v, p);
    else
        qToLittleEndian(v, p);
    b.append(p, sizeof(T));
}
constexpr auto ekle16 = sayiEkle<quint16, false>;
constexpr auto ekle32 = sayiEkle<quint32, false>;
constexpr auto buyuk16 = sayiEkle<quint16, true>;
constexpr auto buyuk32 = sayiEkle<quint32, true>;

// A resource image (the format Qt's resource compiler writes, version 1) holding one folder of
// files, so the in-memory sounds have a path the player can open like the compiled-in ones.
QByteArray kaynakImaji(const QList<std::pair<QString, QByteArray>> &dosyalar) {
    QList<std::pair<QString, QByteArray>> sirali = dosyalar;
    // A folder's children are looked up by a binary search over their names' hashes.
    std::sort(sirali.begin(), sirali.end(),
              [](const auto &a, const auto &b) { return qt_hash(a.first) < qt_hash(b.first); });
    QByteArray agac, adlar, veri;
    // The root folder, its children from node 1 on.
    buyuk32(agac, 0);
    buyuk16(agac, 2);
    buyuk32(agac, quint32(sirali.size()));
    buyuk32(agac, 1);
    for (const auto &[ad, icerik] : sirali) {
        buyuk32(agac, quint32(adlar.size()));
        buyuk16(agac, 0); // a plain file, not compressed
        buyuk16(agac, 0); // any territory
        buyuk16(agac, 1); // the C locale: found whatever the user's language
        buyuk32(agac, quint32(veri.size()));
        buyuk16(adlar, quint16(ad.size()));
        buyuk32(adlar, qt_hash(ad));
        for (QChar c : ad)
            buyuk16(adlar, c.unicode());
        buyuk32(veri, quint32(icerik.size()));
        veri.append(icerik);
    }
    QByteArray imaj("qres");
    const quint32 agacYeri = 20;
    buyuk32(imaj, 1);
    buyuk32(imaj, agacYeri);
    buyuk32(imaj, agacYeri + quint32(agac.size()));
    buyuk32(imaj, agacYeri + quint32(agac.size() + veri.size()));
    return imaj + agac + veri + adlar;
}

// Made the first time a set's sound plays, once per folder in the process, and kept for the
// life of the process, as the resource system reads it in place.
void klasoruKaydet(const QString &klasor, const QList<BellekSesleri::Ses> &sesler) {
    static std::mutex kilit;
    static QSet<QString> kayitli;
    static std::list<QByteArray> imajlar;
    const std::lock_guard<std::mutex> tut(kilit);
    if (kayitli.contains(klasor))
        return;
    QList<std::pair<QString, QByteArray>> dosyalar;
    for (const BellekSesleri::Ses &s : sesler)
        dosyalar.append({s.kod + QStringLiteral(".wav"), s.wav()});
    const QByteArray &imaj = imajlar.emplace_back(kaynakImaji(dosyalar));
    QResource::registerResource(reinterpret_cast<const uchar *>(imaj.constData()), klasor);
    kayitli.insert(klasor);
}

} // namespace

BellekSesleri::BellekSesleri(SesCalar &calar, QString klasor, QList<Ses> sesler, std::function<void()> yedek)
    : calar_(calar), klasor_(std::move(klasor)), sesler_(std::move(sesler)), yedek_(std::move(yedek)) {}

QString BellekSesleri::dosya(const QString &klasor, const QString &kod) {
    return QStringLiteral(":") + klasor + QLatin1Char('/') + kod + QStringLiteral(".wav");
}

bool BellekSesleri::cal(const QString &kod) {
    if (!sesAcik_ || qEnvironmentVariableIsSet(kSessizDegiskeni))
        return false;
    try {
        klasoruKaydet(klasor_, sesler_);
        if (calar_.cal(kod, dosya(klasor_, kod)))
            return true;
    } catch (...) {
        // A sound is feedback, never a reason for the work to fail.
    }
    if (!yedek_)
        return false;
    try {
        yedek_();
        return true;
    } catch (...) {
        return false;
    }
}

QByteArray wavGoruntusu(const QByteArray &pcm, int ornekHizi) {
    QByteArray b("RIFF");
    ekle32(b, quint32(36 + pcm.size()));
    b.append("WAVEfmt ");
    ekle32(b, 16);
    ekle16(b, 1); // PCM
    ekle16(b, 1); // mono
    ekle32(b, quint32(ornekHizi));
    ekle32(b, quint32(ornekHizi * 2));
    ekle16(b, 2);
    ekle16(b, 16);
    b.append("data");
    ekle32(b, quint32(pcm.size()));
    return b + pcm;
}

QByteArray sinusWav(const QList<SinusTonu> &adimlar) {
    constexpr int kOrnekHizi = 44100;
    QByteArray pcm;
    for (const SinusTonu &ton : adimlar) {
        const int adet = int(std::lround(double(ton.ms) * kOrnekHizi / 1000.0));
        const int rampa = std::min(adet / 2, kOrnekHizi * 4 / 1000);
        for (int i = 0; i < adet; ++i) {
            double s = 0;
            if (ton.hz > 0) {
                double zarf = 1.0;
                if (i < rampa)
                    zarf = double(i) / rampa;
                else if (i >= adet - rampa)
                    zarf = double(adet - 1 - i) / rampa;
                s = 0.45 * zarf * std::sin(2 * std::numbers::pi * ton.hz * i / kOrnekHizi);
            }
            const qint16 ornek = qint16(std::lround(s * 32767));
            char b[2];
            qToLittleEndian(ornek, b);
            pcm.append(b, 2);
        }
    }
    return wavGoruntusu(pcm, kOrnekHizi);
}

} // namespace tarvix
