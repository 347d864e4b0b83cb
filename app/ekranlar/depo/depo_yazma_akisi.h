#pragma once

// The warehouse's instance of the modules' uncertain-write flow: every stock or price write of
// the module (a movement, a hand-out, a transfer's line and steps, a count's posting, a price
// apply) goes through one, with its pending record in the module's private pending file.
#include "app/ekranlar/depo/depo_hata.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/yazma_akisi.h"

#include <memory>

namespace tarvix {

class Kapsayici;

// The flow over one kind of warehouse write: its open outcome's text tells the user where to
// look (the latest movements, the list, the operation history).
template <class T> class DepoYazmaAkisi : public YazmaAkisi<T, DepoHata> {
public:
    using Taban = YazmaAkisi<T, DepoHata>;

    DepoYazmaAkisi(DepoYazma tur, typename Taban::Sonuclandirma geriOku, QObject *ust = nullptr)
        : Taban({}, std::move(geriOku), {}, ust), tur_(tur) {}

protected:
    QString belirsizMetni() const override { return yazmaBelirsizMetni(DepoHata::kurallar(tur_)); }

private:
    DepoYazma tur_;
};

// The pending writes of the signed-in user of the session's company ("bekleyen_depo_…"); none
// while nobody is signed in.
std::shared_ptr<BekleyenYazmalar> depoBekleyenYazmalar(Kapsayici &oturum);

// The texts of a settled or open write, the same on every warehouse screen.
inline const QString kDepoKaydedilmis = QStringLiteral("Kaydedilmiş");
inline const QString kDepoYenidenGonder = QStringLiteral("Kaydedilmemiş — aynı işlemle yeniden gönder");

} // namespace tarvix
