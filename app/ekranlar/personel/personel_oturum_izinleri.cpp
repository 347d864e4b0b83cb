/*
 * Keeps the signed-in user's staff rights up to date and picks the block of rights a screen goes
 * by. hesapla derives the rights from the user, takes away those refused in this session, and
 * emits degisti only when the outcome differs. prIzinler then uses this value as the last resort,
 * behind what the server sent with the data.
 */
#include "app/ekranlar/personel/personel_oturum_izinleri.h"

#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"

namespace tarvix {

PersonelOturumIzinleri::PersonelOturumIzinleri(Kapsayici &kapsayici)
    : PersonelOturumIzinleri(kapsayici.al<AuthNotifier>(), kapsayici.al<YetkiReddi>()) {}

PersonelOturumIzinleri::PersonelOturumIzinleri(AuthNotifier &auth, YetkiReddi &ret, QObject *ust)
    : QObject(ust), auth_(auth), ret_(ret) {
    connect(&auth_, &AuthNotifier::degisti, this, &PersonelOturumIzinleri::hesapla);
    connect(&ret_, &YetkiReddi::degisti, this, &PersonelOturumIzinleri::hesapla);
    // The first run fills deger_ before the constructor returns, so a reader never has to wait for
    // a signal.
    hesapla();
}

void PersonelOturumIzinleri::hesapla() {
    const auto &kullanici = auth_.state().user;
    PersonelIzinleri yeni = PersonelIzinleri::oturumdan(kullanici ? &*kullanici : nullptr);
    const auto reddedildi = [this](const char *ad) {
        return ret_.reddedildi(QString::fromLatin1(ad));
    };
    // A refusal can only take a right away, never grant one. nakit and odeme are not tested here
    // and stay as oturumdan gave them.
    yeni.goruntule = yeni.goruntule && !reddedildi("personnel.view");
    yeni.olustur = yeni.olustur && !reddedildi("personnel.create");
    yeni.duzenle = yeni.duzenle && !reddedildi("personnel.edit");
    yeni.sil = yeni.sil && !reddedildi("personnel.delete");
    yeni.onayla = yeni.onayla && !reddedildi("personnel.approve");
    yeni.maas = yeni.maas && !reddedildi("personnel.salary");
    // A right added to PersonelIzinleri has to be added here too, or a change in it alone would go
    // unannounced.
    const auto ayni = [](const PersonelIzinleri &a, const PersonelIzinleri &b) {
        return a.goruntule == b.goruntule && a.olustur == b.olustur && a.duzenle == b.duzenle &&
               a.sil == b.sil && a.onayla == b.onayla && a.maas == b.maas && a.nakit == b.nakit &&
               a.odeme == b.odeme;
    };
    if (ayni(yeni, deger_))
        return;
    // Stored before the signal, so a slot that calls deger() reads the new rights.
    deger_ = yeni;
    Q_EMIT degisti();
}

PersonelOturumIzinleri &personelOturumIzinleriProvider(Kapsayici &kapsayici) {
    return kapsayici.al<PersonelOturumIzinleri>();
}

PersonelIzinleri prIzinler(const std::optional<PersonelIzinleri> &verilen,
                           const std::optional<PersonelSecenekleri> &secenekler,
                           const PersonelIzinleri &oturum) {
    // One block is taken whole; rights from different sources are never mixed.
    if (verilen)
        return *verilen;
    if (secenekler && secenekler->izinler)
        return *secenekler->izinler;
    return oturum;
}

} // namespace tarvix
