/*
 * Works out the profit on one sale step by step, then solves the same sum backwards for the
 * break-even and target prices. Any change to a cost or VAT line must therefore be made in c and B
 * as well, or the prices stop matching the profit.
 */
#include "app/asistan/araclar/araclar_kar.h"

#include "app/asistan/araclar/araclar_hesap.h"

namespace tarvix::araclar {

KarSonuc karHesapla(double satis, double maliyet, double urunKdv, double komisyon, double kargo,
                    double ekMasraf, double giderKdv, double stopaj, const QString &komisyonTabani,
                    std::optional<double> hedefMarj) {
    const double S = _n(satis), M = _n(maliyet), K = _n(kargo), E = _n(ekMasraf);
    const double u = _n(urunKdv) / 100, k = _n(komisyon) / 100, g = _n(giderKdv) / 100, s = _n(stopaj) / 100;
    const bool net = komisyonTabani == QLatin1String("net");
    const double L = net ? 1 / (1 + u) : komisyonTabani == QLatin1String("kdv_haric") ? 1 + g : 1;
    // On the "net" base the commission is taken to contain no VAT, so komisyonKdv becomes 0 and
    // nothing of it is offset.
    const double gIc = net ? 0 : g;
    KarSonuc r;
    r.satis = S;
    r.maliyet = M;
    r.kargo = K;
    r.ekMasraf = E;
    r.komisyon = S * k * L;
    r.araKar = S - M - r.komisyon - K - E;
    r.netSatis = S / (1 + u);
    r.satisKdv = S - r.netSatis;
    r.netMaliyet = M / (1 + u);
    r.alisKdv = M - r.netMaliyet;
    r.komisyonKdv = r.komisyon - r.komisyon / (1 + gIc);
    r.kargoKdv = K - K / (1 + g);
    r.ekMasrafKdv = E - E / (1 + g);
    r.kdvFarki = r.satisKdv - (r.alisKdv + r.komisyonKdv + r.kargoKdv + r.ekMasrafKdv);
    r.stopaj = r.netSatis * s;
    r.stopajOrani = s * 100;
    r.netKar = r.araKar - r.kdvFarki - r.stopaj;
    r.marj = r.netSatis > 0 ? r.netKar / r.netSatis * 100 : 0;
    // c is what stays of each lira of the sale price, B the costs without VAT. With 20 % VAT
    // throughout, 1 % withholding, 10 % commission "dahil" and a cost of 89, c is 0.89 / 1.2 and B
    // 89 / 1.2, so minFiyat is 100. If c is not positive, no price is given.
    const double c = (1 - s) / (1 + u) - k * L / (1 + gIc);
    const double B = M / (1 + u) + K / (1 + g) + E / (1 + g);
    if (c > 0)
        r.minFiyat = B / c;
    if (hedefMarj) {
        // The margin is measured on the VAT-exclusive price, so its share of S is also divided by
        // 1 + u before it is taken off c.
        const double cHedef = c - (_n(*hedefMarj) / 100) / (1 + u);
        if (cHedef > 0)
            r.hedefFiyat = B / cHedef;
    }
    return r;
}

} // namespace tarvix::araclar
