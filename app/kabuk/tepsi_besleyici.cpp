/*
 * Collects the tray shares of one signed-in session and pushes a fresh snapshot to Tepsi whenever
 * a module or the team badge reports a change. The constructor subscribes, registers itself as the
 * session and sends the first snapshot; the destructor takes both back.
 */
#include "app/kabuk/tepsi_besleyici.h"

#include "app/ekranlar/modul_listesi.h"
#include "app/kabuk/teams_tepsi_katkisi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

TepsiBesleyici::TepsiBesleyici(Kapsayici &oturum, Tepsi &tepsi, QObject *ust)
    : QObject(ust), oturum_(oturum), tepsi_(&tepsi) {
    for (const ModulKaydi &modul : modulListesi(oturum).moduller())
        if (modul.tepsi.izle)
            modul.tepsi.izle(oturum, this, [this] { guncelle(); });
    if (const ModulRozeti *teams = modulListesi(oturum).rozet(QStringLiteral("teamsDugmesi"));
        teams && teams->izle)
        teams->izle(oturum, this, [this] { guncelle(); });
    tepsi.oturumAta(this);
    guncelle();
}

TepsiBesleyici::~TepsiBesleyici() {
    // The empty snapshot is applied only after the tray's delay, but the session is cleared at
    // once, so rows still visible in between do nothing.
    if (tepsi_) {
        tepsi_->guncelle(TepsiBilgisi{});
        tepsi_->oturumAta(nullptr);
    }
}

TepsiBilgisi TepsiBesleyici::bilgi() const {
    TepsiBilgisi bilgi{.girisYapildi = true};
    // Shares with nothing to show are dropped here.
    const auto ekle = [&bilgi](TepsiKatkisi katki) {
        if (tepsideGorunur(katki))
            bilgi.katkilar.append(std::move(katki));
    };
    for (const ModulKaydi &modul : modulListesi(oturum_).moduller())
        if (modul.tepsi.katki)
            ekle(modul.tepsi.katki(oturum_));
    ekle(teamsTepsiKatkisi(oturum_));
    return bilgi;
}

void TepsiBesleyici::guncelle() {
    if (tepsi_)
        tepsi_->guncelle(bilgi());
}

} // namespace tarvix
