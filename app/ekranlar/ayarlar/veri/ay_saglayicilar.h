#pragma once

// The settings area's cached reads, shared by every view that watches them and let go with the
// last one: the company view, the user list, the user groups, the user form's lookups and the device
// connections (one entry each, key 0). A step of
// AyarlarTazeleme reloads them, the old value kept while reloading; a failed read is tried again
// by the module transport's rule, or by the rule a test hands.

#include "app/ekranlar/ayarlar/veri/ay_kayitlari.h"
#include "app/ekranlar/ayarlar/veri/ay_cihaz.h"
#include "app/ekranlar/ayarlar/veri/ay_kullanici.h"
#include "app/ekranlar/ayarlar/veri/ay_yetkiler.h"
#include "app/ekranlar/ortak/tazeleme_sayaci.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

namespace tarvix {

class Kapsayici;

class AyarlarTazeleme : public TazelemeSayaci {
    Q_OBJECT
public:
    explicit AyarlarTazeleme(Kapsayici &) {}
    AyarlarTazeleme() = default;
};

TARVIX_KURALLI_OTURUM_SAGLAYICISI(AyFirmaSaglayici, ayFirmaProvider, SaglayiciAilesi<int, AyFirmaGorunumu>);

TARVIX_KURALLI_OTURUM_SAGLAYICISI(AyGruplarSaglayici, ayGruplarProvider, SaglayiciAilesi<int, QList<AyGrup>>);

TARVIX_KURALLI_OTURUM_SAGLAYICISI(AySeceneklerSaglayici, aySeceneklerProvider,
                                  SaglayiciAilesi<int, AyKullaniciSecenekleri>);

TARVIX_KURALLI_OTURUM_SAGLAYICISI(AyCihazlarSaglayici, ayCihazlarProvider,
                                  SaglayiciAilesi<int, AyCihazListesi>);

AyarlarTazeleme &ayarlarTazelemeProvider(Kapsayici &oturum);

} // namespace tarvix
