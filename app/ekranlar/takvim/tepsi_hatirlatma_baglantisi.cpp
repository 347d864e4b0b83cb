/*
 * Joins the reminder inbox and the reminder service to the tray's TepsiHatirlatmalari. The actions
 * are stored first, then the inbox, the sign-in state and the calendar right are connected to one
 * shared refresh. Each refresh builds a whole new Durum from the session and hands it to ayarla,
 * which drops it when nothing changed. The lambdas hold the session by raw pointer, so it must
 * outlive them.
 */
#include "app/ekranlar/takvim/tepsi_hatirlatma_baglantisi.h"

#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/takvim/hatirlatma_kutusu.h"
#include "app/ekranlar/takvim/hatirlatma_servisi.h"
#include "app/ekranlar/takvim/tepsi_hatirlatmalari.h"
#include "app/ekranlar/takvim/tk_bildirim.h"
#include "app/ekranlar/takvim/tk_yetki.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

namespace tarvix {

namespace {

TepsiHatirlatmalari::Durum durum(Kapsayici &oturum) {
    const HatirlatmaKutusuDurumu &kutu = hatirlatmaKutusuProvider(oturum).durum();
    // sayi is the inbox's own count, not the length of the list below, so the two need not agree.
    TepsiHatirlatmalari::Durum d{.servisVar = hatirlatmaServisiProvider(oturum) != nullptr,
                                 .sayi = kutu.okunmamis};
    for (const TkBildirim &item : kutu.okunmamislar)
        d.liste.append({.id = item.id(),
                        .zaman = hatirlatmaZamanMetni(item),
                        .baslik = item.baslik(),
                        .etkinlikId = item.etkinlikId(),
                        .gun = hatirlatmaGunu(item)});
    return d;
}

// The reminder's event on its day; the calendar itself when no reminder service runs.
QCoro::Task<> hatirlatmayiAc(Kapsayici &oturum, TepsiHatirlatmasi hatirlatma) {
    // The service is looked up when a row is clicked instead of being kept, because it may have
    // stopped since the menu was built.
    if (HatirlatmaServisi *servis = hatirlatmaServisiProvider(oturum)) {
        co_await servis->etkinligiAc(hatirlatma.etkinlikId, hatirlatma.gun);
        co_return;
    }
    // The window is awaited before the route changes, so the calendar is opened only after that
    // step has finished.
    co_await hatirlatmaPenceresiniOneGetir(oturum);
    ekranaGit(oturum, QStringLiteral("/takvim"));
}

QCoro::Task<> tumunuOku(Kapsayici &oturum) {
    co_await hatirlatmaKutusuProvider(oturum).tumunuOku();
}

} // namespace

void tepsiHatirlatmalariniBagla(Kapsayici &oturum, QObject *kabuk) {
    TepsiHatirlatmalari &tepsi = oturum.al<TepsiHatirlatmalari>();
    Kapsayici *k = &oturum;
    tepsi.eylemleriAyarla({.ac = [k](TepsiHatirlatmasi h) { return hatirlatmayiAc(*k, std::move(h)); },
                           .tumunuOku = [k] { return tumunuOku(*k); },
                           .zilAc =
                               [k] {
                                   zilAcIstegiProvider(*k).istek();
                               }});
    const auto yenile = [k, &tepsi] {
        tepsi.ayarla(durum(*k));
    };
    // With kabuk as the context object, Qt drops the connection when kabuk is destroyed, and the
    // plain lambda needs no disconnect of its own.
    QObject::connect(&hatirlatmaKutusuProvider(oturum), &HatirlatmaKutusu::degisti, kabuk, yenile);
    // The service comes and goes with the user and the calendar right; its source reacts first.
    if (AuthNotifier *auth = oturum.bul<AuthNotifier>())
        QObject::connect(auth, &AuthNotifier::degisti, kabuk, yenile);
    QObject::connect(&takvimYetkiProvider(oturum), &TkYetkiNotifier::degisti, kabuk, yenile);
    // The signals report later changes only, so the state that already stands is read once here.
    yenile();
}

} // namespace tarvix
