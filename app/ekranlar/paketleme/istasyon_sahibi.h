#pragma once

// What the station controller asks of the screen it works for. Each operation gives its safe answer
// once the screen is gone: notices and alerts are dropped, a confirmation is refused, the
// cancelled-order screen puts the order back on the shelf, the problem dialog answers nothing.

#include "app/ekranlar/paketleme/pk_bildirim.h"
#include "app/ekranlar/paketleme/pk_diyaloglar.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

struct PaketlemeSiparis;

class IstasyonSahibi {
public:
    virtual ~IstasyonSahibi() = default;

    virtual void bildir(QString baslik, BildirimStili stil, QString alt, std::optional<int> sureMs) = 0;
    virtual QCoro::Task<bool> onay(QString baslik, QString metin, QString onayEtiketi, bool tehlike,
                                   QString vazgecMetni) = 0;
    virtual void yurtDisiUcus(QString ulke) = 0;
    virtual void hediyeKonfeti() = 0;
    virtual QCoro::Task<IptalKarari> iptalEkrani(PaketlemeSiparis siparis) = 0;
    virtual QCoro::Task<std::optional<SorunNedeni>> sorunSor() = 0;
};

} // namespace tarvix
