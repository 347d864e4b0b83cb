#pragma once

// The report client (per session, raporIstemciProvider), a thin layer over the one carrier, and
// the cached report reads the tabs watch: one query per period, VAT selection or year, run again
// on every rpTazele and retried by rpYenidenDene.

#include "app/ekranlar/muhasebe/raporlar/rapor_genel.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_kdv.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_vergi.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_tasiyici.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

#include <qcoro/qcorotask.h>

namespace tarvix {

class Kapsayici;

class RaporIstemci {
public:
    static constexpr bool kOturumaAit = true;

    explicit RaporIstemci(Kapsayici &oturum);
    explicit RaporIstemci(RpTasiyici tasiyici);

    QCoro::Task<RpGenel> genel(RpDonemSecimi secim) const;
    QCoro::Task<RpKdv> kdv(RpKdvSecimi secim) const;
    QCoro::Task<RpVergi> vergi(int yil) const;
    // The server's CSV of a report ("genel", "kdv", "vergi" …) for the query.
    QCoro::Task<RpIndirme> disaAktar(QString rapor, Json sorgu) const;

    RpTasiyici tasiyici;
};

RaporIstemci &raporIstemciProvider(Kapsayici &oturum);

class RpGenelSaglayici final : public SaglayiciAilesi<RpDonemSecimi, RpGenel> {
public:
    static constexpr bool kOturumaAit = true;
    explicit RpGenelSaglayici(Kapsayici &oturum);
};

class RpKdvSaglayici final : public SaglayiciAilesi<RpKdvSecimi, RpKdv> {
public:
    static constexpr bool kOturumaAit = true;
    explicit RpKdvSaglayici(Kapsayici &oturum);
};

class RpVergiSaglayici final : public SaglayiciAilesi<int, RpVergi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit RpVergiSaglayici(Kapsayici &oturum);
};

RpGenelSaglayici &rpGenelProvider(Kapsayici &oturum);
RpKdvSaglayici &rpKdvProvider(Kapsayici &oturum);
RpVergiSaglayici &rpVergiProvider(Kapsayici &oturum);

// The keys that grant a report's export in its "izinler" block.
bool rpAktarimIzni(bool kullaniciHakki, const RpIzinler &izinler);

} // namespace tarvix
