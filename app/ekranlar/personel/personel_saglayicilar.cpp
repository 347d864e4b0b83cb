/*
 * Builds the staff module's cached reads, each a family that ties one client call to the session's
 * refresh counter and a retry rule. A macro writes each family's constructor and its accessor,
 * which takes the single instance from the session container. Most calls go straight to the
 * client; the payment accounts go through a coroutine with a second source.
 */
#include "app/ekranlar/personel/personel_saglayicilar.h"

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

// The payment accounts: those the staff options carry, even none; else the account module's
// form options. A failure of the options is passed over. The client is a copy: the session's may
// go between the two reads (a sign-out), and this one goes with the frame.
QCoro::Task<QList<OdemeHesabi>> odemeHesaplari(PersonelIstemci istemci) {
    // Filled inside the try and looked at after it: co_await is not allowed in a catch handler, so
    // the fallback read has to stand outside. It stays empty both when the options fail and when
    // they carry no account list.
    std::optional<QList<OdemeHesabi>> secenektekiler;
    try {
        const PersonelSecenekleri s = co_await istemci.secenekler();
        secenektekiler = s.odemeHesaplari;
    } catch (...) {
    }
    // Tests for a list being there, not for its length: an empty list is an answer and stops the
    // second read.
    if (secenektekiler)
        co_return *secenektekiler;
    // Outside the try, so a failure here reaches the family as the failure of the whole read.
    QList<OdemeHesabi> hesaplar = co_await istemci.cariHesaplari();
    co_return hesaplar;
}

} // namespace

// The default of PersonelAilesi when it is handed an empty rule.
std::optional<std::chrono::milliseconds> prYenidenDene(int deneme, std::exception_ptr hata) {
    return ModulAktarim::okumaTekrari(deneme, std::move(hata));
}

// The cagri argument is pasted into the loader's body, so it may name c, the session's client, and
// a, the key of this load. The client's address is taken once, when the family is made. Q_UNUSED
// quiets the compiler for the calls that ignore their key.
#define TARVIX_PERSONEL_AILESI_KUR(Sinif, Anahtar, cagri, saglayici)                                         \
    Sinif::Sinif(Kapsayici &oturum, YenidenDenemeKurali kural)                                               \
        : PersonelAilesi(                                                                                    \
              personelTazelemeProvider(oturum),                                                              \
              [c = &personelIstemciProvider(oturum)](Anahtar a) {                                            \
                  Q_UNUSED(a);                                                                               \
                  return cagri;                                                                              \
              },                                                                                             \
              std::move(kural)) {}                                                                           \
    Sinif &saglayici(Kapsayici &oturum) {                                                                    \
        return oturum.al<Sinif>();                                                                           \
    }

// Calls that take a whole query move it out of a, which is the loader's own by-value parameter.
// The pair key is passed as its two halves.
TARVIX_PERSONEL_AILESI_KUR(PersonelSecenekSaglayici, int, c->secenekler(), personelSecenekProvider)
TARVIX_PERSONEL_AILESI_KUR(DepartmanListesiSaglayici, int, c->departmanlar(), departmanListesiProvider)
TARVIX_PERSONEL_AILESI_KUR(OdemeHesaplariSaglayici, int, odemeHesaplari(*c), odemeHesaplariProvider)
TARVIX_PERSONEL_AILESI_KUR(PersonelOzetSaglayici, int, c->ozet(), personelOzetProvider)
TARVIX_PERSONEL_AILESI_KUR(PersonelListesiSaglayici, PersonelSorgusu, c->personeller(std::move(a)),
                           personelListesiProvider)
TARVIX_PERSONEL_AILESI_KUR(PersonelKartiSaglayici, qint64, c->personel(a), personelKartiProvider)
TARVIX_PERSONEL_AILESI_KUR(PersonelZimmetSaglayici, qint64, c->personelZimmet(a), personelZimmetProvider)
TARVIX_PERSONEL_AILESI_KUR(KayitListesiSaglayici, PrKayitSorgusu, c->kayitlar(std::move(a)),
                           kayitListesiProvider)
TARVIX_PERSONEL_AILESI_KUR(PersonelTakvimSaglayici, TakvimSorgusu, c->takvim(std::move(a)),
                           personelTakvimProvider)
TARVIX_PERSONEL_AILESI_KUR(ZimmetOzetiSaglayici, PrZimmetAnahtari, c->zimmetOzeti(a.first, a.second),
                           zimmetOzetiProvider)
TARVIX_PERSONEL_AILESI_KUR(PozisyonListesiSaglayici, qint64, c->pozisyonlar(a), pozisyonListesiProvider)
TARVIX_PERSONEL_AILESI_KUR(CihazListesiSaglayici, int, c->cihazlar(), cihazListesiProvider)

#undef TARVIX_PERSONEL_AILESI_KUR

} // namespace tarvix
