#pragma once

// The report client (per session, raporIstemciProvider), a thin layer over the one carrier, and
// the cached report reads the tabs watch: one query per period, VAT selection or year, run again
// on every rpTazele and retried by rpYenidenDene.

#include "app/ekranlar/muhasebe/raporlar/rapor_finans.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_genel.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_kdv.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_nakit.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_vade.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_vergi.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_tasiyici.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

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
    QCoro::Task<RpFinans> finans(RpDonemSecimi secim) const;
    // mod: "nakit" or "tahakkuk"; the answer's own "mod" wins.
    QCoro::Task<RpNakit> nakitAkis(RpDonemSecimi secim, QString mod) const;
    QCoro::Task<RpProjeksiyon> nakitProjeksiyon(int gun) const;
    // An empty date means today.
    QCoro::Task<RpVade> vadeAnalizi(QString tarih) const;
    // The server's CSV of a report ("genel", "kdv", "vergi" …) for the query.
    QCoro::Task<RpIndirme> disaAktar(QString rapor, Json sorgu) const;

    RpTasiyici tasiyici;
};

RaporIstemci &raporIstemciProvider(Kapsayici &oturum);

TARVIX_OTURUM_SAGLAYICISI(RpGenelSaglayici, rpGenelProvider, SaglayiciAilesi<RpDonemSecimi, RpGenel>);

TARVIX_OTURUM_SAGLAYICISI(RpKdvSaglayici, rpKdvProvider, SaglayiciAilesi<RpKdvSecimi, RpKdv>);

TARVIX_OTURUM_SAGLAYICISI(RpVergiSaglayici, rpVergiProvider, SaglayiciAilesi<int, RpVergi>);

TARVIX_OTURUM_SAGLAYICISI(RpFinansSaglayici, rpFinansProvider, SaglayiciAilesi<RpDonemSecimi, RpFinans>);

using RpNakitAnahtari = std::pair<RpDonemSecimi, QString>;

TARVIX_OTURUM_SAGLAYICISI(RpNakitSaglayici, rpNakitProvider, SaglayiciAilesi<RpNakitAnahtari, RpNakit>);

TARVIX_OTURUM_SAGLAYICISI(RpProjeksiyonSaglayici, rpProjeksiyonProvider, SaglayiciAilesi<int, RpProjeksiyon>);

TARVIX_OTURUM_SAGLAYICISI(RpVadeSaglayici, rpVadeProvider, SaglayiciAilesi<QString, RpVade>);

// The keys that grant a report's export in its "izinler" block.
bool rpAktarimIzni(bool kullaniciHakki, const RpIzinler &izinler);

} // namespace tarvix
