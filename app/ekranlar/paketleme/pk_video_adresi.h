#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QUrl>

#include <utility>

namespace tarvix {

// A playable address of one video part. A time-limited address the server signed carries no
// headers and may be opened elsewhere; the direct stream of the API needs the session's headers
// and plays only inside the program (through VideoAktarici).
struct VideoAdresi {
    using Basliklar = QList<std::pair<QByteArray, QByteArray>>;

    QUrl url{};
    qint64 gecerlilikSn = 600;
    QDateTime alinma{};
    Basliklar basliklar{};

    // Counted as expired 10 s before the validity ends, so a request never goes out on its edge.
    bool gecti(const QDateTime &simdi) const { return simdi > alinma.addSecs(gecerlilikSn - 10); }
    bool basliksiz() const { return basliklar.isEmpty(); }
};

// "gecerlilik_sn" as read: 600 when missing or unreadable, kept within 30 s to a day.
qint64 videoGecerliligi(const Json &deger);

// Whether an address the server gave may be played or opened: https to any host, or http only to
// the API's own host or a loopback test host; never with a user part.
bool videoAdresiKabul(const QUrl &adres, const QUrl &apiTaban);

// The API's direct stream of a part (video id 1 or more) or of a record's one older recording.
QUrl dogrudanVideoAdresi(const QUrl &apiTaban, qint64 kayitId, qint64 videoId);

} // namespace tarvix
