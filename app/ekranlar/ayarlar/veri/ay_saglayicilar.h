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
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

namespace tarvix {

class Kapsayici;

class AyarlarTazeleme : public TazelemeSayaci {
    Q_OBJECT
public:
    explicit AyarlarTazeleme(Kapsayici &) {}
    AyarlarTazeleme() = default;
};

class AyFirmaSaglayici final : public SaglayiciAilesi<int, AyFirmaGorunumu> {
public:
    static constexpr bool kOturumaAit = true;
    explicit AyFirmaSaglayici(Kapsayici &oturum, YenidenDenemeKurali kural = {});
};

class AyGruplarSaglayici final : public SaglayiciAilesi<int, QList<AyGrup>> {
public:
    static constexpr bool kOturumaAit = true;
    explicit AyGruplarSaglayici(Kapsayici &oturum, YenidenDenemeKurali kural = {});
};

class AyKullanicilarSaglayici final : public SaglayiciAilesi<int, QList<AyKullanici>> {
public:
    static constexpr bool kOturumaAit = true;
    explicit AyKullanicilarSaglayici(Kapsayici &oturum, YenidenDenemeKurali kural = {});
};

class AySeceneklerSaglayici final : public SaglayiciAilesi<int, AyKullaniciSecenekleri> {
public:
    static constexpr bool kOturumaAit = true;
    explicit AySeceneklerSaglayici(Kapsayici &oturum, YenidenDenemeKurali kural = {});
};

class AyCihazlarSaglayici final : public SaglayiciAilesi<int, AyCihazListesi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit AyCihazlarSaglayici(Kapsayici &oturum, YenidenDenemeKurali kural = {});
};

AyarlarTazeleme &ayarlarTazelemeProvider(Kapsayici &oturum);
AyFirmaSaglayici &ayFirmaProvider(Kapsayici &oturum);
AyGruplarSaglayici &ayGruplarProvider(Kapsayici &oturum);
AyKullanicilarSaglayici &ayKullanicilarProvider(Kapsayici &oturum);
AySeceneklerSaglayici &aySeceneklerProvider(Kapsayici &oturum);
AyCihazlarSaglayici &ayCihazlarProvider(Kapsayici &oturum);

} // namespace tarvix
