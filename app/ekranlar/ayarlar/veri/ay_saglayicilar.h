#pragma once

// The settings area's cached reads, shared by every view that watches them and let go with the
// last one: the company view, the user list and the user groups (one entry each, key 0). A step of
// AyarlarTazeleme reloads them, the old value kept while reloading; a failed read is tried again
// by the module transport's rule, or by the rule a test hands.

#include "app/ekranlar/ayarlar/veri/ay_kayitlari.h"
#include "app/ekranlar/ayarlar/veri/ay_kullanici.h"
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

AyarlarTazeleme &ayarlarTazelemeProvider(Kapsayici &oturum);
AyFirmaSaglayici &ayFirmaProvider(Kapsayici &oturum);
AyGruplarSaglayici &ayGruplarProvider(Kapsayici &oturum);
AyKullanicilarSaglayici &ayKullanicilarProvider(Kapsayici &oturum);

} // namespace tarvix
