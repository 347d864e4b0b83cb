#pragma once

// One day of a channel's finance ledger: the finance line of each order delivered that day, read
// through the hub client and cached per (channel, day) for the finance tab's day drawer.

#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_saglayicilar.h"

#include <QList>
#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

namespace tarvix {

// One order's finance line of the day.
struct PzmFinansSiparisi {
    QString siparisNo{}, musteri{};
    double netSatis = 0, komisyon = 0, kargo = 0, hizmet = 0, ceza = 0, maliyet = 0, iadeKargo = 0;
    qint64 iadeAdet = 0, toplamAdet = 0;
    // "ara_kar" when the object carries it, else "net_kar".
    double araKar = 0;
    // "net_kar" only beside an "ara_kar": an answer with "net_kar" alone has one profit figure.
    std::optional<double> netKar{};
    static PzmFinansSiparisi json(const Json &o);
};

struct PzmFinansGunDetayi {
    QList<PzmFinansSiparisi> siparisler{};
    static PzmFinansGunDetayi json(const Json &veri);
};

// GET "/pazaryeri/<kanal>/finans/gun" with "tarih" always sent (the ledger's day key unchanged).
QCoro::Task<PzmFinansGunDetayi> finansGun(PzmIstemci istemci, QString kanal, QString gun);

// Keyed by (channel, day); reloads on PzmTazeleme, retried by pzmYenidenDene.
class PzmFinansGunSaglayici final : public PzmSaglayici<PzmAyAnahtari, PzmFinansGunDetayi> {
public:
    explicit PzmFinansGunSaglayici(Kapsayici &kapsayici);
};
PzmFinansGunSaglayici &pzmFinansGunProvider(Kapsayici &kapsayici);

} // namespace tarvix
