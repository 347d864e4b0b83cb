#pragma once

// The packing screen as the station controller's host: notices, dialogs and alerts over the
// screen while it is shown, the safe answers once it is gone.

#include "app/ekranlar/paketleme/istasyon_sahibi.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace tarvix {

class TokensizIstemci;

class PkEkranSahibi final : public IstasyonSahibi {
public:
    PkEkranSahibi(QWidget *ekran, std::function<void()> hataBipi, TokensizIstemci *gorseller);

    void bildir(QString baslik, BildirimStili stil, QString alt, std::optional<int> sureMs) override;
    QCoro::Task<bool> onay(QString baslik, QString metin, QString onayEtiketi, bool tehlike,
                           QString vazgecMetni) override;
    void yurtDisiUcus(QString ulke) override;
    void hediyeKonfeti() override;
    QCoro::Task<IptalKarari> iptalEkrani(PaketlemeSiparis siparis) override;
    QCoro::Task<std::optional<SorunNedeni>> sorunSor() override;

private:
    QWidget *gorunen() const;

    QPointer<QWidget> ekran_;
    std::function<void()> hataBipi_;
    TokensizIstemci *gorseller_;
};

} // namespace tarvix
