/*
 * Defines the till's sounds as short tone sequences and hands them to a BellekSesleri set as named
 * WAV images. A kind travels from adimlar() through wav() into the set, and cal() finds it again
 * by the name from kod(). Both sides must therefore use the same code.
 */
#include "app/ekranlar/kasa/kasa_ses.h"

#include "app/bildirim/bildirim_sesi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QApplication>

#include <algorithm>

namespace tarvix {

namespace {

// The set is built from this list, so a new kind has to be added here as well as to the switches.
constexpr KasaSes kTumu[] = {KasaSes::ekle, KasaSes::uyari, KasaSes::hata, KasaSes::tamam};
const QString kKok = QStringLiteral("/kasa/sesler");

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
        // The 0 Hz step is a pause that separates the two beeps.
        return {{440, 120}, {0, 60}, {440, 120}};
    case KasaSes::hata:
        return {{220, 450}};
    case KasaSes::tamam:
        return {{660, 90}, {0, 30}, {990, 120}};
    }
    // Reached only by a value outside the enum, which gives an empty sequence.
    return {};
}

// Pauses count too: uyari lasts 120 + 60 + 120 = 240 ms.
int KasaSesCalar::sureMs(KasaSes ses) {
    int toplam = 0;
    for (const KasaTon &t : adimlar(ses))
        toplam += t.ms;
    return toplam;
}

QByteArray KasaSesCalar::wav(KasaSes ses) {
    QList<SinusTonu> tonlar;
    for (const KasaTon &t : adimlar(ses))
        tonlar.append({t.hz, t.ms});
    return sinusWav(tonlar);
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
    // Uses the root and code the set was built with, so the path matches the registered sound.
    return BellekSesleri::dosya(kKok, kod(ses));
}

bool KasaSesCalar::cal(KasaSes ses) {
    return sesler_.cal(kod(ses));
}

KasaSesCalar &kasaSesCalarProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KasaSesCalar>();
}

} // namespace tarvix
