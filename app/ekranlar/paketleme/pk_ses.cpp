/*
 * Builds the station's signals from tone lists and plays them by code. The constructor gives
 * BellekSesleri one entry for each PkSes, made of a code and a function that synthesises the WAV
 * image through wavUret. A call such as hata() ends in cal(), which looks the signal up by the
 * same kod() string, so registration and playback must keep using that one function.
 */
#include "app/ekranlar/paketleme/pk_ses.h"

#include "app/bildirim/bildirim_sesi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

constexpr int kOrnekHizi = 22050;
constexpr PkSes kTumu[] = {PkSes::ok,    PkSes::uyari,    PkSes::hata,
                           PkSes::bitti, PkSes::yurtDisi, PkSes::hediye};
const QString kKlasor = QStringLiteral("/paketleme/sesler");

QList<BellekSesleri::Ses> sesler() {
    QList<BellekSesleri::Ses> liste;
    // A signal missing from kTumu would get no entry here, even if tonlar() and ad() know it.
    for (PkSes s : kTumu)
        liste.append({PaketlemeSesi::kod(s), [s] {
                          return wavUret(PaketlemeSesi::tonlar(s));
                      }});
    return liste;
}

} // namespace

// The longest end of a tone sets the length, whatever the list's order. For ok that is 120 + 20 =
// 140 ms, so 3087 samples and 6174 bytes of PCM.
QByteArray wavUret(const QList<PkTon> &tonlar) {
    int toplamMs = 0;
    for (const PkTon &t : tonlar)
        toplamMs = std::max(toplamMs, t.gecikmeMs + t.ms);
    toplamMs += 20;
    // Widened first: as an int the product would overflow beyond about 97 seconds.
    const qint64 n = qint64(toplamMs) * kOrnekHizi / 1000;
    std::vector<double> ornekler(size_t(n), 0.0);
    const double dusus = std::log(0.001);
    for (const PkTon &t : tonlar) {
        const qint64 bas = qint64(t.gecikmeMs) * kOrnekHizi / 1000;
        const qint64 adet = qint64(t.ms) * kOrnekHizi / 1000;
        // A tone of zero length skips this loop, so the division by adet below never meets zero.
        for (qint64 j = 0; j < adet && bas + j < n; ++j) {
            const double x = double(j) * t.hz / kOrnekHizi;
            const double faz = x - std::floor(x);
            const double dalga = faz < 0.5 ? 1.0 : -1.0;
            // 44.1 samples are 2 ms at this rate; starting from zero avoids a click.
            const double yukselis = std::min(1.0, double(j) / 44.1);
            const double sonum = std::exp(dusus * double(j) / double(adet));
            ornekler[size_t(bas + j)] += dalga * 0.12 * sonum * yukselis;
        }
    }
    QByteArray pcm;
    pcm.reserve(qsizetype(n * 2));
    for (double o : ornekler) {
        // Nine overlapping tones at 0.12 could reach 1.08, so the sum is clamped before it is
        // narrowed to 16 bits.
        const auto deger = qint16(std::lround(std::clamp(o, -1.0, 1.0) * 32767.0));
        char p[2];
        qToLittleEndian(deger, p);
        pcm.append(p, 2);
    }
    return wavGoruntusu(pcm, kOrnekHizi);
}

PaketlemeSesi::PaketlemeSesi(SesCalar &calar, bool acik) : sesler_(calar, kKlasor, sesler()) {
    sesler_.sesAcikAyarla(acik);
}

std::unique_ptr<PaketlemeSesi> PaketlemeSesi::olustur(Kapsayici &kapsayici) {
    return std::make_unique<PaketlemeSesi>(bildirimSesiProvider(kapsayici).calar());
}

bool PaketlemeSesi::cal(PkSes ses) {
    return sesler_.cal(kod(ses));
}

// The returned function holds this object's bare pointer and must not be called after the object
// is gone.
std::function<void()> PaketlemeSesi::hataBipi() {
    return [this] {
        hata();
    };
}

QList<PkTon> PaketlemeSesi::tonlar(PkSes ses) {
    switch (ses) {
    case PkSes::ok:
        return {{0, 880, 120}};
    case PkSes::uyari:
        return {{0, 660, 140}, {160, 440, 200}};
    case PkSes::hata:
        return {{0, 220, 160}, {200, 220, 160}};
    case PkSes::bitti:
        return {{0, 880, 110}, {130, 1320, 150}};
    case PkSes::yurtDisi:
        return {{0, 523, 100}, {110, 784, 100}, {220, 1047, 100}, {330, 1568, 260}};
    case PkSes::hediye:
        return {{0, 660, 110}, {120, 880, 110}, {240, 1175, 200}};
    }
    return {};
}

QString PaketlemeSesi::ad(PkSes ses) {
    switch (ses) {
    case PkSes::ok:
        return QStringLiteral("ok");
    case PkSes::uyari:
        return QStringLiteral("uyari");
    case PkSes::hata:
        return QStringLiteral("hata");
    case PkSes::bitti:
        return QStringLiteral("bitti");
    case PkSes::yurtDisi:
        return QStringLiteral("yurt_disi");
    case PkSes::hediye:
        return QStringLiteral("hediye");
    }
    return {};
}

QString PaketlemeSesi::kod(PkSes ses) {
    return QStringLiteral("paketleme_") + ad(ses);
}

QString PaketlemeSesi::dosya(PkSes ses) {
    return BellekSesleri::dosya(kKlasor, kod(ses));
}

} // namespace tarvix
