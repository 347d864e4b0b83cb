/*
 * Shows the station controller's notices, dialogs and effects over the packing screen, as long as
 * that screen is visible. Each request first asks gorunen() for the widget; without one, notices
 * and effects are dropped, and questions end at once with the answer that changes least. The
 * dialogs are coroutines, so the controller stays suspended until the packer has answered.
 */
#include "app/ekranlar/paketleme/ekran_sahibi.h"

#include "app/ekranlar/paketleme/pk_iptal_ekrani.h"
#include "app/ekranlar/paketleme/pk_kayitlar.h"
#include "app/ekranlar/paketleme/pk_uyarilar.h"

namespace tarvix {

PkEkranSahibi::PkEkranSahibi(QWidget *ekran, std::function<void()> hataBipi, TokensizIstemci *gorseller)
    : ekran_(ekran), hataBipi_(std::move(hataBipi)), gorseller_(gorseller) {}

// The QPointer turns null when the screen is destroyed, so a late request finds no widget instead
// of a dangling pointer.
QWidget *PkEkranSahibi::gorunen() const {
    return ekran_ && ekran_->isVisible() ? ekran_.data() : nullptr;
}

void PkEkranSahibi::bildir(QString baslik, BildirimStili stil, QString alt, std::optional<int> sureMs) {
    if (QWidget *e = gorunen())
        pkBildir(e, baslik, alt, stil, sureMs);
}

QCoro::Task<bool> PkEkranSahibi::onay(QString baslik, QString metin, QString onayEtiketi, bool tehlike,
                                      QString vazgecMetni) {
    QWidget *e = gorunen();
    if (!e)
        co_return false;
    // Title and settings live in this coroutine's frame, so they last until the dialog has been
    // answered.
    PkOnayAyari ayar{.metin = std::move(metin),
                     .onayEtiketi = std::move(onayEtiketi),
                     .tehlike = tehlike,
                     .vazgecMetni = std::move(vazgecMetni),
                     .hataBipi = hataBipi_};
    const bool evet = co_await pkOnay(e, baslik, ayar);
    co_return evet;
}

void PkEkranSahibi::yurtDisiUcus(QString ulke) {
    if (QWidget *e = gorunen())
        yurtDisiUcusGoster(e, ulke);
}

void PkEkranSahibi::hediyeKonfeti() {
    if (QWidget *e = gorunen())
        hediyeKonfetiGoster(e);
}

QCoro::Task<IptalKarari> PkEkranSahibi::iptalEkrani(PaketlemeSiparis siparis) {
    QWidget *e = gorunen();
    // Without a screen nobody can approve packing a cancelled order, so it counts as put back on
    // the shelf.
    if (!e)
        co_return IptalKarari::rafaKoy;
    const IptalKarari karar = co_await iptalEkraniGoster(e, std::move(siparis), gorseller_);
    co_return karar;
}

QCoro::Task<std::optional<SorunNedeni>> PkEkranSahibi::sorunSor() {
    QWidget *e = gorunen();
    if (!e)
        co_return std::nullopt;
    std::optional<SorunNedeni> neden = co_await sorunNedeniSor(e, hataBipi_);
    co_return neden;
}

} // namespace tarvix
