#pragma once

// The staff module's cached reads: one family per read, keyed by its query, shared by every
// screen that watches the same key, all reloaded by a step of PersonelTazeleme (the old value
// kept while reloading). A failed read is tried again by the module transport's rule (1 s, then
// 2 s; never for an answer below 500); tests hand a rule of their own.

#include "app/ekranlar/personel/personel_istemci.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

#include <QString>

#include <utility>

namespace tarvix {

class Kapsayici;

// The retry rule of the staff reads.
std::optional<std::chrono::milliseconds> prYenidenDene(int deneme, std::exception_ptr hata);

template <typename A, typename T> class PersonelAilesi : public SaglayiciAilesi<A, T> {
public:
    using Yukleyici = typename SaglayiciAilesi<A, T>::Yukleyici;
    PersonelAilesi(PersonelTazeleme &tazeleme, Yukleyici yukleyici, YenidenDenemeKurali kural)
        : SaglayiciAilesi<A, T>(std::move(yukleyici),
                                kural ? std::move(kural) : YenidenDenemeKurali(prYenidenDene)) {
        QObject::connect(&tazeleme, &TazelemeSayaci::degisti, this, [this] { this->yenile(); });
    }
};

// The asset summary's key: the search text and whether every person is shown.
using PrZimmetAnahtari = std::pair<QString, bool>;

// Families without a key of their own are keyed by 0.
#define TARVIX_PERSONEL_AILESI(Sinif, Anahtar, Deger)                                                        \
    class Sinif final : public PersonelAilesi<Anahtar, Deger> {                                              \
    public:                                                                                                  \
        static constexpr bool kOturumaAit = true;                                                            \
        explicit Sinif(Kapsayici &oturum, YenidenDenemeKurali kural = {});                                   \
    };

TARVIX_PERSONEL_AILESI(PersonelSecenekSaglayici, int, PersonelSecenekleri)
TARVIX_PERSONEL_AILESI(DepartmanListesiSaglayici, int, DepartmanListesi)
TARVIX_PERSONEL_AILESI(OdemeHesaplariSaglayici, int, QList<OdemeHesabi>)
TARVIX_PERSONEL_AILESI(PersonelOzetSaglayici, int, PanelOzeti)
TARVIX_PERSONEL_AILESI(PersonelListesiSaglayici, PersonelSorgusu, PersonelListesi)
TARVIX_PERSONEL_AILESI(PersonelKartiSaglayici, qint64, PersonelKarti)
TARVIX_PERSONEL_AILESI(PersonelZimmetSaglayici, qint64, PersonelZimmetListesi)
TARVIX_PERSONEL_AILESI(KayitListesiSaglayici, PrKayitSorgusu, KayitListesi)
TARVIX_PERSONEL_AILESI(PersonelTakvimSaglayici, TakvimSorgusu, QList<TakvimOlayi>)
TARVIX_PERSONEL_AILESI(ZimmetOzetiSaglayici, PrZimmetAnahtari, ZimmetOzeti)
TARVIX_PERSONEL_AILESI(PozisyonListesiSaglayici, qint64, PozisyonListesi)
TARVIX_PERSONEL_AILESI(CihazListesiSaglayici, int, CihazListesi)

#undef TARVIX_PERSONEL_AILESI

PersonelSecenekSaglayici &personelSecenekProvider(Kapsayici &oturum);
DepartmanListesiSaglayici &departmanListesiProvider(Kapsayici &oturum);
OdemeHesaplariSaglayici &odemeHesaplariProvider(Kapsayici &oturum);
PersonelOzetSaglayici &personelOzetProvider(Kapsayici &oturum);
PersonelListesiSaglayici &personelListesiProvider(Kapsayici &oturum);
PersonelKartiSaglayici &personelKartiProvider(Kapsayici &oturum);
PersonelZimmetSaglayici &personelZimmetProvider(Kapsayici &oturum);
KayitListesiSaglayici &kayitListesiProvider(Kapsayici &oturum);
PersonelTakvimSaglayici &personelTakvimProvider(Kapsayici &oturum);
ZimmetOzetiSaglayici &zimmetOzetiProvider(Kapsayici &oturum);
PozisyonListesiSaglayici &pozisyonListesiProvider(Kapsayici &oturum);
CihazListesiSaglayici &cihazListesiProvider(Kapsayici &oturum);

} // namespace tarvix
