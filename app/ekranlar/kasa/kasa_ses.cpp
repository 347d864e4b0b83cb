#include "app/ekranlar/kasa/kasa_ses.h"

#include "app/bildirim/bildirim_sesi.h"
#include "app/bildirim/ses_calar.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QApplication>
#include <QResource>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>

namespace tarvix {

namespace {

constexpr int kOrnekHizi = 44100;
constexpr KasaSes kTumu[] = {KasaSes::ekle, KasaSes::uyari, KasaSes::hata, KasaSes::tamam};
const QString kKok = QStringLiteral("/kasa/sesler");

void ekle16(QByteArray &b, quint16 v) {
    char p[2];
    qToLittleEndian(v, p);
    b.append(p, 2);
}
void ekle32(QByteArray &b, quint32 v) {
    char p[4];
    qToLittleEndian(v, p);
    b.append(p, 4);
}
void buyuk16(QByteArray &b, quint16 v) {
    char p[2];
    qToBigEndian(v, p);
    b.append(p, 2);
}
void buyuk32(QByteArray &b, quint32 v) {
    char p[4];
    qToBigEndian(v, p);
    b.append(p, 4);
}

// One step's samples: a sine with 4 ms ramps at both ends, so the steps do not click.
void tonYaz(QByteArray &pcm, const KasaTon &ton) {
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
        ekle16(pcm, quint16(qint16(std::lround(s * 32767))));
    }
}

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

// Made the first time a sound plays and kept for the life of the process, as the resource
// system reads it in place.
void sesleriKaydet() {
    static std::once_flag bir;
    std::call_once(bir, [] {
        QList<std::pair<QString, QByteArray>> dosyalar;
        for (KasaSes s : kTumu)
            dosyalar.append({KasaSesCalar::kod(s) + QStringLiteral(".wav"), KasaSesCalar::wav(s)});
        static const QByteArray imaj = kaynakImaji(dosyalar);
        QResource::registerResource(reinterpret_cast<const uchar *>(imaj.constData()), kKok);
    });
}

} // namespace

KasaSesCalar::KasaSesCalar(SesCalar &calar, std::function<void()> zil) : calar_(calar), zil_(std::move(zil)) {
    if (!zil_)
        zil_ = [] {
            QApplication::beep();
        };
}

std::unique_ptr<KasaSesCalar> KasaSesCalar::olustur(Kapsayici &kapsayici) {
    return std::make_unique<KasaSesCalar>(bildirimSesiProvider(kapsayici).calar());
}

QList<KasaTon> KasaSesCalar::adimlar(KasaSes ses) {
    switch (ses) {
    case KasaSes::ekle:
        return {{1200, 70}};
    case KasaSes::uyari:
        return {{440, 120}, {0, 60}, {440, 120}};
    case KasaSes::hata:
        return {{220, 450}};
    case KasaSes::tamam:
        return {{660, 90}, {0, 30}, {990, 120}};
    }
    return {};
}

int KasaSesCalar::sureMs(KasaSes ses) {
    int toplam = 0;
    for (const KasaTon &t : adimlar(ses))
        toplam += t.ms;
    return toplam;
}

QByteArray KasaSesCalar::wav(KasaSes ses) {
    QByteArray pcm;
    for (const KasaTon &t : adimlar(ses))
        tonYaz(pcm, t);
    QByteArray b("RIFF");
    ekle32(b, quint32(36 + pcm.size()));
    b.append("WAVEfmt ");
    ekle32(b, 16);
    ekle16(b, 1); // PCM
    ekle16(b, 1); // mono
    ekle32(b, kOrnekHizi);
    ekle32(b, kOrnekHizi * 2);
    ekle16(b, 2);
    ekle16(b, 16);
    b.append("data");
    ekle32(b, quint32(pcm.size()));
    return b + pcm;
}

QString KasaSesCalar::kod(KasaSes ses) {
    switch (ses) {
    case KasaSes::ekle:
        return QStringLiteral("kasa_ekle");
    case KasaSes::uyari:
        return QStringLiteral("kasa_uyari");
    case KasaSes::hata:
        return QStringLiteral("kasa_hata");
    case KasaSes::tamam:
        return QStringLiteral("kasa_tamam");
    }
    return {};
}

QString KasaSesCalar::dosya(KasaSes ses) {
    return QStringLiteral(":") + kKok + QLatin1Char('/') + kod(ses) + QStringLiteral(".wav");
}

bool KasaSesCalar::cal(KasaSes ses) {
    if (!sesAcik_ || qEnvironmentVariableIsSet(kSessizDegiskeni))
        return false;
    try {
        sesleriKaydet();
        if (calar_.cal(kod(ses), dosya(ses)))
            return true;
    } catch (...) {
        // A sound is feedback, never a reason for the sale to fail.
    }
    try {
        zil_();
        return true;
    } catch (...) {
        return false;
    }
}

KasaSesCalar &kasaSesCalarProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KasaSesCalar>();
}

} // namespace tarvix
