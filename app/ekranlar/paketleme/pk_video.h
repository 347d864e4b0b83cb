#pragma once

// The answers of the three calls that upload a recorded part in chunks, and the client reference
// that makes the opening call repeatable.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>

namespace tarvix {

// "^[A-Za-z0-9_-]{8,64}$"
bool istemciRefGecerli(const QString &ref);
// temel with every other character as "_", "_" + ek after it when ek is not empty, cut from the
// front to 64 characters and padded with "0" to 8.
QString refUret(const QString &temel, const QString &ek = {});

struct VideoBaslatSonucu {
    qint64 videoId = 0;
    qint64 offset = 0;
    qint64 parcaBayt = 0; // the server's largest chunk; 0 or less: no hint
    QString durum = QStringLiteral("yukleniyor");
    bool tekrar = false; // the reference was known: this is the video the server already has

    static VideoBaslatSonucu fromJson(const Json &veri);
};

enum class ParcaDurumu { eklendi, kayma, videoHata, tavan, kota, parcaBuyuk };

struct ParcaSonucu {
    ParcaDurumu durum = ParcaDurumu::eklendi;
    qint64 yeniBoyut = -1;      // eklendi only
    qint64 beklenenOffset = -1; // kayma, videoHata, tavan and kota only
};

struct VideoBitirSonucu {
    QString durum = QStringLiteral("tamam");
    qint64 beklenenOffset = -1;

    static VideoBitirSonucu fromJson(const Json &veri);
    bool tamam() const { return durum == QLatin1String("tamam"); }
};

} // namespace tarvix
