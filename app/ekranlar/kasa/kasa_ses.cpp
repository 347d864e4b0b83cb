#include "app/ekranlar/kasa/kasa_ses.h"

#include "app/bildirim/bildirim_sesi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QApplication>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvix {

namespace {

constexpr int kOrnekHizi = 44100;
constexpr KasaSes kTumu[] = {KasaSes::ekle, KasaSes::uyari, KasaSes::hata, KasaSes::tamam};
const QString kKok = QStringLiteral("/kasa/sesler");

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
        const qint16 ornek = qint16(std::lround(s * 32767));
        char p[2];
        qToLittleEndian(ornek, p);
        pcm.append(p, 2);
    }
}

QList<BellekSesleri::Ses> sesler() {
    QList<BellekSesleri::Ses> liste;
    for (KasaSes s : kTumu)
        liste.append({KasaSesCalar::kod(s), [s] {
                          return KasaSesCalar::wav(s);
                      }});
    return liste;
}

std::function<void()> masaustuZili() {
    return [] {
        QApplication::beep();
    };
}

} // namespace

KasaSesCalar::KasaSesCalar(SesCalar &calar, std::function<void()> zil)
    : sesler_(calar, kKok, sesler(), zil ? std::move(zil) : masaustuZili()) {}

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
    return wavGoruntusu(pcm, kOrnekHizi);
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
    return BellekSesleri::dosya(kKok, kod(ses));
}

bool KasaSesCalar::cal(KasaSes ses) {
    return sesler_.cal(kod(ses));
}

KasaSesCalar &kasaSesCalarProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KasaSesCalar>();
}

} // namespace tarvix
