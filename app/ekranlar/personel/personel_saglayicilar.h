#pragma once

// The staff module's cached reads: one family per read, keyed by its query, shared by every
// screen that watches the same key, all reloaded by a step of PersonelTazeleme (the old value
// kept while reloading). A failed read is tried again by the module transport's rule (1 s, then
// 2 s; never for an answer below 500); tests hand a rule of their own.

#include "app/ekranlar/personel/personel_istemci.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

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
TARVIX_KURALLI_OTURUM_SAGLAYICISI(PersonelSecenekSaglayici, personelSecenekProvider,
                                  PersonelAilesi<int, PersonelSecenekleri>);
TARVIX_KURALLI_OTURUM_SAGLAYICISI(DepartmanListesiSaglayici, departmanListesiProvider,
                                  PersonelAilesi<int, DepartmanListesi>);
TARVIX_KURALLI_OTURUM_SAGLAYICISI(OdemeHesaplariSaglayici, odemeHesaplariProvider,
                                  PersonelAilesi<int, QList<OdemeHesabi>>);
TARVIX_KURALLI_OTURUM_SAGLAYICISI(PersonelOzetSaglayici, personelOzetProvider,
                                  PersonelAilesi<int, PanelOzeti>);
TARVIX_KURALLI_OTURUM_SAGLAYICISI(PersonelListesiSaglayici, personelListesiProvider,
                                  PersonelAilesi<PersonelSorgusu, PersonelListesi>);
TARVIX_KURALLI_OTURUM_SAGLAYICISI(PersonelKartiSaglayici, personelKartiProvider,
                                  PersonelAilesi<qint64, PersonelKarti>);
TARVIX_KURALLI_OTURUM_SAGLAYICISI(PersonelZimmetSaglayici, personelZimmetProvider,
                                  PersonelAilesi<qint64, PersonelZimmetListesi>);
TARVIX_KURALLI_OTURUM_SAGLAYICISI(KayitListesiSaglayici, kayitListesiProvider,
                                  PersonelAilesi<PrKayitSorgusu, KayitListesi>);
TARVIX_KURALLI_OTURUM_SAGLAYICISI(PersonelTakvimSaglayici, personelTakvimProvider,
                                  PersonelAilesi<TakvimSorgusu, QList<TakvimOlayi>>);
TARVIX_KURALLI_OTURUM_SAGLAYICISI(ZimmetOzetiSaglayici, zimmetOzetiProvider,
                                  PersonelAilesi<PrZimmetAnahtari, ZimmetOzeti>);
TARVIX_KURALLI_OTURUM_SAGLAYICISI(PozisyonListesiSaglayici, pozisyonListesiProvider,
                                  PersonelAilesi<qint64, PozisyonListesi>);
TARVIX_KURALLI_OTURUM_SAGLAYICISI(CihazListesiSaglayici, cihazListesiProvider,
                                  PersonelAilesi<int, CihazListesi>);

} // namespace tarvix
